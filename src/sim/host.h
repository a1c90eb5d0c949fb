// What the simulated desktop hands to the machine it runs on: the clipboard, message boxes and
// the open action. Tests keep the recording host; the program installs one that shows them.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "os/types.h"

namespace sim {

class HostServices {
public:
    virtual ~HostServices() = default;
    virtual bool set_clipboard_text(const std::string& text) = 0;
    virtual std::optional<std::string> get_clipboard_text() = 0;
    virtual int message_box(os::Hwnd owner, const std::string& text, const std::string& caption, unsigned type) = 0;
    virtual bool open_path(const std::string& path) = 0;
};

// Keeps the clipboard in memory, records message boxes and opened paths, and answers each
// message box with `message_box_answer`.
class RecordingHost : public HostServices {
public:
    struct MessageBox {
        os::Hwnd owner = 0;
        std::string text;
        std::string caption;
        unsigned type = 0;
    };

    bool set_clipboard_text(const std::string& text) override;
    std::optional<std::string> get_clipboard_text() override;
    int message_box(os::Hwnd owner, const std::string& text, const std::string& caption, unsigned type) override;
    bool open_path(const std::string& path) override;

    void set_message_box_answer(int answer);
    std::vector<MessageBox> message_boxes() const;
    std::vector<std::string> opened_paths() const;

private:
    mutable std::mutex lock_;
    std::optional<std::string> clipboard_;
    int answer_ = 1;  // IDOK
    std::vector<MessageBox> boxes_;
    std::vector<std::string> opened_;
};

}  // namespace sim
