// Reading and writing the settings file: damaged files kept aside, the webhook address protected
// with the system's per-user data protection and stored as a marked base64 text.
#include "app/settings/settings_file.h"

#include <QByteArray>
#include <QStringDecoder>

#include <system_error>
#include <vector>

#include "app/settings/settings_parse.h"
#include "app/settings/settings_text.h"
#include "foundation/file_io.h"
#include "os/protect.h"

namespace app::settings {
namespace {

namespace fs = std::filesystem;
using json = foundation::ordered_json;

constexpr std::string_view kProtectedMark = "protected:";
constexpr const char* kWebhookKey = "discord_webhook";

bool is_utf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    return !decoder.hasError();
}

// Replaces an earlier damaged copy, or an empty folder, but never a folder's contents; false when
// the file stays where it is.
bool set_aside(const fs::path& path) {
    std::error_code error;
    const fs::path bad = damaged_settings_path(path);
    fs::remove(bad, error);
    fs::rename(path, bad, error);
    return !error;
}

// The whole file when it is no larger than the program could have written.
std::optional<foundation::files::Bytes> read_if_plausible(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > kLargestSettingsFile) return std::nullopt;
    return foundation::files::read_all(path);
}

std::optional<json> parse_object(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t kBom[] = {0xEF, 0xBB, 0xBF};
    std::size_t start = 0;
    if (bytes.size() >= 3 && std::equal(kBom, kBom + 3, bytes.begin())) start = 3;
    return parse_settings_object(
        std::string_view(reinterpret_cast<const char*>(bytes.data()) + start, bytes.size() - start));
}

}  // namespace

fs::path damaged_settings_path(const fs::path& path) {
    fs::path bad = path;
    bad += ".bad";
    return bad;
}

std::string protect_webhook(const std::string& address) {
    if (address.empty()) return address;
    const std::optional<std::vector<std::uint8_t>> sealed =
        os::crypt_protect_data(std::vector<std::uint8_t>(address.begin(), address.end()));
    if (!sealed) throw SettingsWriteError("ปกป้องลิงก์ Discord webhook ไม่ได้");
    const QByteArray raw(reinterpret_cast<const char*>(sealed->data()), static_cast<qsizetype>(sealed->size()));
    return std::string(kProtectedMark) + raw.toBase64().toStdString();
}

std::string open_webhook(const std::string& stored) {
    if (!stored.starts_with(kProtectedMark)) return stored;
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(stored.substr(kProtectedMark.size())),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return stored;
    const std::optional<std::vector<std::uint8_t>> opened =
        os::crypt_unprotect_data(std::vector<std::uint8_t>((*decoded).begin(), (*decoded).end()));
    if (!opened) return stored;
    const QByteArray plain(reinterpret_cast<const char*>(opened->data()), static_cast<qsizetype>(opened->size()));
    return is_utf8(plain) ? plain.toStdString() : stored;
}

LoadedSettings read_settings_file(const fs::path& path) {
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) return {};
    std::optional<json> parsed;
    if (std::optional<foundation::files::Bytes> bytes = read_if_plausible(path)) parsed = parse_object(*bytes);
    if (!parsed)
        return {json::object(), set_aside(path) ? SettingsDamage::kept_aside : SettingsDamage::not_kept};
    auto hook = parsed->find(kWebhookKey);
    if (hook != parsed->end() && hook->is_string()) *hook = open_webhook(hook->get<std::string>());
    return {std::move(*parsed), SettingsDamage::none};
}

void write_settings_file(const fs::path& path, const json& data) {
    json stored = data;
    auto hook = stored.find(kWebhookKey);
    if (hook != stored.end() && hook->is_string()) *hook = protect_webhook(hook->get<std::string>());
    const std::string text = settings_text(stored, platform_line_end());
    if (!foundation::files::write_all(path, foundation::files::Bytes(text.begin(), text.end())))
        throw SettingsWriteError("เขียนไฟล์ " + foundation::files::to_utf8(path) + " ไม่ได้");
}

}  // namespace app::settings
