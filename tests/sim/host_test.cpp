// Host services: the recording host keeps the clipboard and records boxes and opened paths;
// the boundary's calls reach the current desktop's host.
#include <gtest/gtest.h>

#include "os/shell.h"
#include "os/system.h"
#include "sim/desktop.h"

TEST(RecordingHost, ClipboardBoxesAndOpenedPaths) {
    sim::RecordingHost host;
    EXPECT_EQ(host.get_clipboard_text(), std::nullopt);
    EXPECT_TRUE(host.set_clipboard_text("\xE0\xB8\x81"));
    EXPECT_EQ(host.get_clipboard_text(), "\xE0\xB8\x81");

    EXPECT_EQ(host.message_box(7, "text", "caption", os::MB_OK | os::MB_ICONWARNING), os::IDOK);
    host.set_message_box_answer(2);
    EXPECT_EQ(host.message_box(0, "again", "", os::MB_OK), 2);
    ASSERT_EQ(host.message_boxes().size(), 2u);
    EXPECT_EQ(host.message_boxes()[0].owner, 7u);
    EXPECT_EQ(host.message_boxes()[0].text, "text");
    EXPECT_EQ(host.message_boxes()[0].caption, "caption");
    EXPECT_EQ(host.message_boxes()[0].type, os::MB_OK | os::MB_ICONWARNING);

    EXPECT_TRUE(host.open_path("/data/folder"));
    EXPECT_EQ(host.opened_paths(), std::vector<std::string>{"/data/folder"});
}

TEST(RecordingHost, BoundaryCallsReachTheCurrentDesktop) {
    sim::Desktop desktop;
    sim::DesktopScope scope(desktop);
    sim::RecordingHost* host = desktop.recording_host();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(os::set_clipboard_text("copied"));
    EXPECT_EQ(host->get_clipboard_text(), "copied");
    EXPECT_EQ(os::get_clipboard_text(), "copied");
    EXPECT_EQ(os::message_box(0, "warning", "Vostrani", os::MB_ICONWARNING), os::IDOK);
    ASSERT_EQ(host->message_boxes().size(), 1u);
    EXPECT_EQ(host->message_boxes()[0].text, "warning");
    EXPECT_TRUE(os::shell_open("/tmp/log.txt"));
    EXPECT_EQ(host->opened_paths(), std::vector<std::string>{"/tmp/log.txt"});
}
