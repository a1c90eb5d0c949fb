// The recording host that tests keep, and the clipboard, message box and open action of the
// boundary, which go to the current desktop's host.
#include "sim/host.h"

#include "os/shell.h"
#include "os/system.h"
#include "sim/desktop.h"

namespace sim {

bool RecordingHost::set_clipboard_text(const std::string& text) {
    std::lock_guard guard(lock_);
    clipboard_ = text;
    return true;
}

std::optional<std::string> RecordingHost::get_clipboard_text() {
    std::lock_guard guard(lock_);
    return clipboard_;
}

int RecordingHost::message_box(os::Hwnd owner, const std::string& text, const std::string& caption, unsigned type) {
    std::lock_guard guard(lock_);
    boxes_.push_back({owner, text, caption, type});
    return answer_;
}

bool RecordingHost::open_path(const std::string& path) {
    std::lock_guard guard(lock_);
    opened_.push_back(path);
    return true;
}

void RecordingHost::set_message_box_answer(int answer) {
    std::lock_guard guard(lock_);
    answer_ = answer;
}

std::vector<RecordingHost::MessageBox> RecordingHost::message_boxes() const {
    std::lock_guard guard(lock_);
    return boxes_;
}

std::vector<std::string> RecordingHost::opened_paths() const {
    std::lock_guard guard(lock_);
    return opened_;
}

}  // namespace sim

namespace os {

bool set_clipboard_text(const std::string& text) { return sim::current_desktop().host().set_clipboard_text(text); }

std::optional<std::string> get_clipboard_text() { return sim::current_desktop().host().get_clipboard_text(); }

bool shell_open(const std::string& path) { return sim::current_desktop().host().open_path(path); }

int message_box(Hwnd owner, const std::string& text, const std::string& caption, unsigned type) {
    return sim::current_desktop().host().message_box(owner, text, caption, type);
}

}  // namespace os
