// Writes the settings object exactly as the file has always looked, whatever JSON library reads it.
#include "app/settings/settings_text.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "app/settings/option_parsers.h"
#include "app/settings/raw_values.h"

namespace app::settings {
namespace {

using json = foundation::ordered_json;

constexpr std::array<std::string_view, 4> kMinuteMaps{"window_intervals", "window_intervals_by_index",
                                                      "window_intervals_max", "window_intervals_max_by_index"};

bool is_minute_map(const std::string& key) {
    for (const std::string_view name : kMinuteMaps)
        if (key == name) return true;
    return false;
}

void write_string(std::string& out, const std::string& text) {
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

class Writer {
public:
    explicit Writer(const std::string& line_end) : line_end_(line_end) {}

    void value(const json& node, int depth, bool minutes) {
        switch (node.type()) {
            case json::value_t::object: object(node, depth, minutes); break;
            case json::value_t::array: array(node, depth, minutes); break;
            case json::value_t::string: write_string(out_, node.get<std::string>()); break;
            case json::value_t::boolean: out_ += node.get<bool>() ? "true" : "false"; break;
            case json::value_t::number_float:
                out_ += minutes ? minutes_text(node.get<double>()) : float_text(node.get<double>());
                break;
            case json::value_t::number_integer:
            case json::value_t::number_unsigned: out_ += node.dump(); break;
            default: out_ += "null"; break;
        }
    }

    std::string text() && { return std::move(out_); }

private:
    void object(const json& node, int depth, bool minutes) {
        container(node, depth, "{", "}", [&](const std::string& key, const json& member) {
            write_string(out_, key);
            out_ += ": ";
            value(member, depth + 1, minutes || (depth == 0 && is_minute_map(key)));
        });
    }

    void array(const json& node, int depth, bool minutes) {
        container(node, depth, "[", "]", [&](const std::string&, const json& element) {
            value(element, depth + 1, minutes);
        });
    }

    // An empty container on one line; else one member a line, a comma after all but the last.
    template <class Member>
    void container(const json& node, int depth, const char* open, const char* close, Member member) {
        out_ += open;
        bool first = true;
        for (const auto& item : node.items()) {
            out_ += first ? "" : ",";
            first = false;
            newline(depth + 1);
            member(node.is_object() ? item.key() : std::string(), item.value());
        }
        if (!first) newline(depth);
        out_ += close;
    }

    void newline(int depth) {
        out_ += line_end_;
        out_.append(static_cast<std::size_t>(depth) * 2, ' ');
    }

    const std::string& line_end_;
    std::string out_;
};

}  // namespace

std::string settings_text(const json& data, const std::string& line_end) {
    Writer writer(line_end);
    writer.value(data, 0, false);
    return std::move(writer).text();
}

const std::string& platform_line_end() {
#ifdef _WIN32
    static const std::string line_end = "\r\n";
#else
    static const std::string line_end = "\n";
#endif
    return line_end;
}

}  // namespace app::settings
