// The log view and its actions: one stamped line to the view and the log file, the copy menu,
// the copy with the machine report, the snapshot, and the status line.
#include <exception>

#include "app/support/log_file.h"
#include "app/support/log_line.h"
#include "app/support/machine_report.h"
#include "app/support/open_in_explorer.h"
#include "app/support/snapshot.h"
#include "app/window/bot_app.h"
#include "foundation/errors.h"
#include "foundation/file_io.h"

namespace app::window {

void BotApp::_append(const std::string& text) {
    const std::string line = support::log_line(text);
    log->configure({.state = "normal"});
    log->insert("end", QString::fromStdString(line + "\n"));
    log->see("end");
    log->configure({.state = "disabled"});
    support::append_log_line(line);
}

std::string BotApp::_log_text() const { return log->get("1.0", "end").toStdString(); }

void BotApp::_copy_to_clipboard(const std::string& text) {
    clipboard_clear();
    clipboard_append(QString::fromStdString(text));
    update_idletasks();
}

void BotApp::_bind_log_copy() {
    log->install_log_menu([this] { copy_selected(); }, [this] { _copy_log(); }, [this] { _save_snapshot(); });
}

void BotApp::copy_selected() {
    const QString selected = log->selected_text();
    if (!selected.isEmpty()) {
        _copy_to_clipboard(selected.toStdString());
        return;
    }
    _copy_to_clipboard(_log_text());
    _append("คัดลอกข้อความแล้ว แปะมาได้");
}

void BotApp::_copy_log() {
    panel._persist();
    _copy_to_clipboard(support::clipboard_pack(_log_text(), panel._saved));
    _append("คัดลอกข้อความแล้ว แปะในแชทมาได้");
}

void BotApp::_save_snapshot() {
    panel._persist();
    std::filesystem::path zip;
    try {
        zip = support::write_snapshot(_log_text(), panel._saved, nullptr, [this] { return run.busy(); });
    } catch (const std::exception& error) {
        _append(std::string("เซฟข้อมูลเครื่องไม่สำเร็จ — ") + error.what());
        return;
    }
    _copy_to_clipboard(support::clipboard_pack(_log_text(), panel._saved, zip));
    try {
        support::open_in_explorer(zip);
    } catch (const foundation::BotError&) {
        // the zip is written and its path copied; not opening it is no failure
    }
    _append("เซฟข้อมูลเครื่องแล้วที่ " + foundation::files::to_utf8(zip) + " คัดลอกข้อความไว้แล้ว แปะมาได้");
}

void BotApp::_set_status(const std::string& text, const QString& color) {
    status_label->configure({.text = QString::fromStdString(text)});
    status_dot->configure({.text_color = color});
}

}  // namespace app::window
