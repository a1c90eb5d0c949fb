// The two prepare buttons: teach the program this machine's look of the game from the first
// ticked window, and report the outcome in the log and an alert.
#include "app/settings/settings_panel.h"
#include "foundation/text.h"

namespace app::settings {

struct SettingsPanel::CaptureTexts {
    const char* no_window_line;
    const char* no_window_title;
    const char* no_window_message;
    const char* error_line;
    const char* error_title;
    const char* success_line;  // none for the weight notice
    const char* success_title;
    const char* incomplete_title;
    bool path_advice;   // a missing path or drive is shown as advice
    bool folder_line;   // the templates folder gets a line of its own
};

namespace {

const char* const kPathAdvice =
    "เครื่องนี้ไม่มีไดร์ที่บอทจะเขียนไฟล์ได้ จะเก็บรูปที่โฟลเดอร์โปรแกรม หรือที่ AppData แทน ลองกดเตรียมเครื่องอีกครั้ง";

bool names_missing_path(const std::string& text) {
    const std::string upper = foundation::text::upper(text);
    for (const char* marker : {"D:\\", "WINERROR 3", "WINERROR 21", "ไม่พบพาธ", "SYSTEM CANNOT FIND"})
        if (upper.find(marker) != std::string::npos) return true;
    return false;
}

}  // namespace

void SettingsPanel::_capture_templates() {
    static const CaptureTexts texts{"ติ๊กจอเกม เปิดคลังกับกระเป๋าไว้ แล้วกดเตรียมเครื่อง",
                                    "ยังเตรียมเครื่องไม่ได้",
                                    "ติ๊กจอเกม เปิดคลังกับกระเป๋าให้เห็น แล้วกดเตรียมเครื่องอีกครั้ง",
                                    "เตรียมเครื่องไม่สำเร็จ — ",
                                    "เตรียมเครื่องไม่สำเร็จ",
                                    "จำรูปจากเครื่องนี้แล้ว ครั้งหน้าบอทจะใช้รูปนี้",
                                    "เตรียมเครื่องแล้ว",
                                    "เตรียมเครื่องยังไม่ครบ",
                                    true,
                                    true};
    _run_capture(texts, &SettingsHost::capture_machine_templates);
}

void SettingsPanel::_capture_weight_notice() {
    static const CaptureTexts texts{"ติ๊กจอเกม เปิดกล่องน้ำหนักเกินไว้ แล้วกดเตรียมน้ำหนัก",
                                    "ยังเตรียมน้ำหนักไม่ได้",
                                    "ติ๊กจอเกม เปิดกล่องน้ำหนักเกินให้เห็น แล้วกดเตรียมน้ำหนักอีกครั้ง",
                                    "เตรียมน้ำหนักไม่สำเร็จ — ",
                                    "เตรียมน้ำหนักไม่สำเร็จ",
                                    nullptr,
                                    "เตรียมน้ำหนักแล้ว",
                                    "ยังไม่เจอกล่องน้ำหนักเกิน",
                                    false,
                                    false};
    _run_capture(texts, &SettingsHost::capture_weight_notice);
}

void SettingsPanel::_run_capture(const CaptureTexts& texts, Teach teach) {
    const WindowList selected = _selected_windows();
    if (selected.empty()) {
        _host._append(texts.no_window_line);
        _host._show_alert(texts.no_window_title, texts.no_window_message, false);
        return;
    }
    const GameWindow& window = selected.front();
    template_capture_result result;
    try {
        result = (_host.*teach)(window);
    } catch (const std::exception& error) {
        std::string text = error.what();
        if (texts.path_advice && names_missing_path(text)) text = kPathAdvice;
        _host._append(texts.error_line + text);
        _host._show_alert(texts.error_title, text, false);
        return;
    }
    const std::string label = _window_label(window);
    _host._append(label + ": " + result.message);
    if (texts.folder_line && !result.folder.empty()) _host._append("เก็บรูปไว้ที่ " + result.folder);
    if (!result.success) {
        _host._show_alert(texts.incomplete_title, result.message, false);
        return;
    }
    if (texts.success_line != nullptr) _host._append(texts.success_line);
    _host._show_alert(texts.success_title, label + ": " + result.message + "\nเก็บไว้ที่ " + result.folder, true);
}

}  // namespace app::settings
