// The main window's log view and its actions: the stamped line in the view and the file, the
// copies with and without the machine report, the snapshot (none of a window while a run is
// busy), the status line, and the webhook address kept out of all of them.
#include <QKeySequence>
#include <QTextCursor>

#include <atomic>

#include "../flows/https_server.h"
#include "app/run/visit.h"
#include "flows/notify.h"
#include "flows/webhook_transport.h"
#include "foundation/control.h"
#include "foundation/file_io.h"
#include "main_window_fixture.h"

namespace app_test {
namespace {

class LogView : public MainWindowTest {
protected:
    // Every file under `folder`, read whole.
    static std::vector<std::string> every_file(const fs::path& folder) {
        std::vector<std::string> contents;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) contents.push_back(read_text(entry.path()));
        return contents;
    }
};

TEST_F(LogView, ALineIsStampedOnceInTheViewAndEndsWithCrLfInTheFile) {
    open();
    app->_append("  two blanks first\t \n");
    app->_append("first row\nsecond row  ");
    EXPECT_EQ(logged(), (std::vector<std::string>{"  two blanks first", "first row", "second row"}));
    EXPECT_FALSE(stamped(app->_log_text().substr(app->_log_text().find("second row"))));
    const std::string file = read_text(log_path());
    EXPECT_NE(file.find("    two blanks first\r\n"), std::string::npos);
    EXPECT_TRUE(file.ends_with("  first row\r\nsecond row\r\n"));
}

TEST_F(LogView, AnUnwritableLogFileStillShowsEveryLine) {
    fs::create_directories(log_path());  // a folder where the file belongs
    open();
    app->_append("shown all the same");
    EXPECT_EQ(logged(), std::vector<std::string>{"shown all the same"});
    EXPECT_TRUE(fs::is_directory(log_path()));
}

TEST_F(LogView, CopyingTheSelectionTheWholeLogAndTheReport) {
    open();
    app->_append("alpha line");
    app->_append("beta line");
    app->log->moveCursor(QTextCursor::Start);
    ASSERT_TRUE(app->log->find("alpha line"));
    app->copy_selected();
    EXPECT_EQ(clipboard(), "alpha line");
    EXPECT_EQ(logged().size(), 2u);  // nothing logged

    // nothing selected: the Copy key copies the whole log, then says so below it
    app->log->moveCursor(QTextCursor::End);
    const std::string before = app->_log_text();
    app->log->setFocus();
    QTest::keySequence(app->log, QKeySequence::Copy);
    EXPECT_EQ(clipboard(), before);
    EXPECT_EQ(logged().at(2), "คัดลอกข้อความแล้ว แปะมาได้");

    app->_copy_log();
    const std::string pack = clipboard();
    EXPECT_NE(pack.find("----- ข้อความทำงาน -----"), std::string::npos);
    EXPECT_NE(pack.find("ตั้งค่า\n{"), std::string::npos);  // the report's settings
    EXPECT_NE(pack.find("alpha line"), std::string::npos);
    EXPECT_EQ(logged().at(3), "คัดลอกข้อความแล้ว แปะในแชทมาได้");
    EXPECT_TRUE(fs::exists(settings_path()));  // saved first
}

TEST_F(LogView, ASnapshotIsCopiedAndOpenedAndAFailedOneLeavesTheClipboard) {
    open();
    app->_save_snapshot();
    const std::string line = logged().at(0);
    const std::string prefix = "เซฟข้อมูลเครื่องแล้วที่ ";
    const std::string suffix = " คัดลอกข้อความไว้แล้ว แปะมาได้";
    ASSERT_TRUE(line.starts_with(prefix) && line.ends_with(suffix)) << line;
    const std::string zip = line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
    EXPECT_TRUE(fs::is_regular_file(foundation::files::from_utf8(zip)));
    EXPECT_NE(clipboard().find("ไฟล์ข้อมูลเครื่อง " + zip), std::string::npos);
    EXPECT_EQ(desktop.recording_host()->opened_paths(), std::vector<std::string>{zip});

    fs::remove_all(app::support::SNAPSHOT_DIR());
    write_text(app::support::SNAPSHOT_DIR(), "a file where the folder belongs");
    QApplication::clipboard()->setText("kept");
    app->_save_snapshot();
    const std::vector<std::string> rows = logged();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[1].starts_with("เซฟข้อมูลเครื่องไม่สำเร็จ — ")) << rows[1];
    EXPECT_EQ(clipboard(), "kept");
    EXPECT_EQ(desktop.recording_host()->opened_paths().size(), 1u);
}

TEST_F(LogView, ASnapshotDuringARunCapturesNoWindow) {
    client({16, 40});
    open();
    std::atomic<bool> released = false;
    app->run.visit = [&](const foundation::window::GameWindow&, bool, int) {
        while (!released && !foundation::control::stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return app::run::VisitOutcome{.success = true, .message = "", .cancelled = false};
    };
    app->panel._select_all_windows();
    QTest::mouseClick(app->once_btn, Qt::LeftButton);
    ASSERT_TRUE(pump_until([&] { return app->busy(); }));
    app->_save_snapshot();
    released = true;
    ASSERT_TRUE(pump_until([&] { return !app->busy(); }));
    std::vector<std::string> notes;
    for (const auto& entry : fs::recursive_directory_iterator(app::support::SNAPSHOT_DIR()))
        if (entry.path().filename() == "game1.txt") notes.push_back(read_text(entry.path()));
        else EXPECT_NE(entry.path().filename(), "game1.png");
    EXPECT_EQ(notes, std::vector<std::string>{"ไม่ได้จับภาพ กำลังเก็บของอยู่"});
}

TEST_F(LogView, TheStatusLineChangesItsTextAndItsDotOnly) {
    open();
    const QString text_style = app->status_label->styleSheet();
    app->_set_status("กำลังเก็บของ", app::palette::gold);
    EXPECT_EQ(app->status_label->cget("text").toStdString(), "กำลังเก็บของ");
    EXPECT_TRUE(app->status_dot->styleSheet().contains(app::palette::gold));
    app->_set_status("กำลังเก็บของ", app::palette::red);
    EXPECT_TRUE(app->status_dot->styleSheet().contains(app::palette::red));
    EXPECT_EQ(app->status_label->styleSheet(), text_style);
    EXPECT_EQ(app->status_dot->cget("text").toStdString(), "●");
}

TEST_F(LogView, TheWebhookAddressReachesNoLineClipboardOrSnapshot) {
    constexpr const char* kToken = "T0KEN-seen-nowhere_42";
    const std::string address = std::string("https://discord.com/api/webhooks/77/") + kToken;
    write_text(settings_path(), R"({"discord_webhook": ")" + address + R"("})");
    flows_test::TestAuthority authority;
    flows_test::HttpsServer server(authority.issue("discord.com"),
                                   [](const flows_test::ReceivedRequest&) { return flows_test::Reply::with(500); });
    const auto authority_file = authority.write_certificate(data());
    namespace transport = flows::notify::transport;
    transport::set_seam(transport::Seam{authority_file.string(),
                                        {"discord.com:443:127.0.0.1:" + std::to_string(server.port())}, 2.0});
    open();
    QTest::mouseClick(app->test_btn, Qt::LeftButton);
    transport::set_seam(std::nullopt);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(logged(), std::vector<std::string>{"ส่งทดสอบไม่สำเร็จ (HTTP Error 500)"});
    app->_copy_log();
    const std::string copied = clipboard();
    app->_save_snapshot();

    EXPECT_EQ(app->_log_text().find(kToken), std::string::npos);
    EXPECT_EQ(read_text(log_path()).find(kToken), std::string::npos);
    EXPECT_EQ(copied.find(kToken), std::string::npos);
    EXPECT_EQ(clipboard().find(kToken), std::string::npos);
    for (const std::string& content : every_file(app::support::SNAPSHOT_DIR()))
        EXPECT_EQ(content.find(kToken), std::string::npos);
    EXPECT_NE(read_text(settings_path()).find("protected:"), std::string::npos);
}

}  // namespace
}  // namespace app_test
