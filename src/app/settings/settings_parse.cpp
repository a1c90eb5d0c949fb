// Parsing the settings text. The library's own reader looks up every key among its object's
// members as it inserts it, which is quadratic in the members of one object, and keeps any
// nesting; this one builds each container whole before handing it to its parent.
#include "app/settings/settings_parse.h"

#include <charconv>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/settings/raw_values.h"

namespace app::settings {
namespace {

using json = foundation::ordered_json;

bool is_number_char(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }
bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// Whether `token` is exactly one number as JSON writes it.
bool is_json_number(std::string_view token) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < token.size() && is_decimal_digit(token[i])) ++i;
        return i > start;
    };
    if (i < token.size() && token[i] == '-') ++i;
    if (i < token.size() && token[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < token.size() && token[i] == '.' && (++i, !digits())) return false;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
        if (!digits()) return false;
    }
    return i == token.size();
}

bool beyond_double(std::string_view token) {
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc::result_out_of_range &&
           read_decimal(std::string(token)).kind == DecimalText::Kind::bad;  // too small reads as zero
}

// The text with every number beyond a double's range written as null; none when there is none.
std::optional<std::string> without_huge_numbers(std::string_view text) {
    std::optional<std::string> rewritten;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            ++i;
            continue;
        }
        if (!is_number_char(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && is_number_char(text[i])) ++i;
        const std::string_view token = text.substr(start, i - start);
        if (!is_json_number(token) || !beyond_double(token)) continue;
        if (!rewritten) rewritten.emplace();
        rewritten->append(text.substr(copied, start - copied)).append("null");
        copied = i;
    }
    if (rewritten) rewritten->append(text.substr(copied));
    return rewritten;
}

// Builds the settings object from the parser's events. A container is held on a stack of open
// ones until it ends, then moved into its parent: an object's members are gathered in a list and
// their repeated keys resolved once, when it ends.
class SettingsObjectBuilder final : public nlohmann::json_sax<json> {
public:
    std::optional<json> take() { return std::move(root_); }

    bool null() override { return add(json(nullptr)); }
    bool boolean(bool value) override { return add(json(value)); }
    bool number_integer(number_integer_t value) override { return add(json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return add(json(value)); }
    bool string(string_t& value) override { return add(json(std::move(value))); }
    bool binary(binary_t&) override { return false; }  // JSON text has none

    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool key(string_t& name) override {
        if (skipped_ == 0) open_.back().key = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Open {
        bool object = true;
        std::vector<std::pair<std::string, json>> members;
        json::array_t elements;
        std::string key;  // of the member whose value comes next
    };

    // Only an object is settings: any other text ends the reading at its first value.
    bool open(bool object) {
        if (skipped_ > 0) {
            ++skipped_;
            return true;
        }
        if (open_.empty() && !object) return false;
        if (open_.size() >= static_cast<std::size_t>(kSettingsDepthLimit)) {
            // The member of the settings object that this value lies in is left out whole.
            skipped_ = open_.size();
            open_.resize(1);
            return true;
        }
        open_.emplace_back().object = object;
        return true;
    }

    bool close() {
        if (skipped_ > 0) {
            --skipped_;
            return true;
        }
        Open done = std::move(open_.back());
        open_.pop_back();
        json value = done.object ? object_of(std::move(done.members)) : json(std::move(done.elements));
        if (!open_.empty()) return add(std::move(value));
        root_ = std::move(value);
        return true;
    }

    bool add(json value) {
        if (skipped_ > 0) return true;
        if (open_.empty()) return false;
        Open& parent = open_.back();
        if (parent.object) {
            parent.members.emplace_back(std::move(parent.key), std::move(value));
        } else {
            parent.elements.push_back(std::move(value));
        }
        return true;
    }

    // A repeated key keeps its first place and takes the last value, as the library's reader does.
    static json object_of(std::vector<std::pair<std::string, json>> members) {
        std::unordered_map<std::string_view, std::size_t> first_place;
        std::vector<bool> repeated(members.size(), false);
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto [place, added] = first_place.try_emplace(members[i].first, i);
            if (added) continue;
            members[place->second].second = std::move(members[i].second);
            repeated[i] = true;
        }
        json object = json::object();
        auto& map = object.get_ref<json::object_t&>();
        map.reserve(first_place.size());
        // The map is a list of members: appending keeps each insert constant, the keys being unique.
        for (std::size_t i = 0; i < members.size(); ++i)
            if (!repeated[i]) map.emplace_back(std::move(members[i].first), std::move(members[i].second));
        return object;
    }

    std::vector<Open> open_;
    std::size_t skipped_ = 0;  // containers open inside a member that is left out
    std::optional<json> root_;
};

}  // namespace

std::optional<json> parse_settings_object(std::string_view text) {
    const std::optional<std::string> rewritten = without_huge_numbers(text);
    const std::string_view readable = rewritten ? std::string_view(*rewritten) : text;
    SettingsObjectBuilder builder;
    if (!json::sax_parse(readable.begin(), readable.end(), &builder)) return std::nullopt;
    return builder.take();
}

}  // namespace app::settings
