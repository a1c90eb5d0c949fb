// Driver readiness at start-up: the state table, the installer run and the dialogs it shows.
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <chrono>

#include "input/driver_setup.h"
#include "input/setup_dialog.h"
#include "input_fixture.h"
#include "os/clock.h"

namespace input_test {
namespace {

using namespace input::setup;

constexpr const char* kMemoryIntegrity =
    "SYSTEM\\CurrentControlSet\\Control\\DeviceGuard\\Scenarios\\HypervisorEnforcedCodeIntegrity";

struct ShownDialog {
    std::string title;
    std::string body;
    std::string button;
    int height = 0;
};

class DriverSetup : public InputTest {
protected:
    DriverSetup() {
        previous_ = set_dialog_observer([this](QDialog& dialog) {
            auto* button = dialog.findChild<QPushButton*>("button");
            shown.push_back({dialog.windowTitle().toStdString(), dialog.findChild<QLabel*>("body")->text().toStdString(),
                             button->text().toStdString(), dialog.height()});
            if (inspect) inspect(dialog);
            QTimer::singleShot(0, button, &QPushButton::click);
        });
        desktop.runner().script_result("powershell.exe", {0, "", ""});
        desktop.set_uptime(3600);
    }
    ~DriverSetup() override { set_dialog_observer(previous_); }

    fs::path installer(const fs::path& root, const std::string& folder = "installer") {
        const fs::path file = root / "vendor" / "interception" / folder / "install-interception.exe";
        write_text(file, "installer");
        return file;
    }
    // The state file as the installation left it `ago` seconds before now on the desktop's clock.
    void write_state_file(const std::string& text, double ago) {
        write_text(state_path(), text);
        const std::chrono::duration<double> written_at(os::now().epoch_seconds - ago);
        const std::chrono::sys_time<std::chrono::nanoseconds> written(
            std::chrono::duration_cast<std::chrono::nanoseconds>(written_at));
        fs::last_write_time(state_path(), std::chrono::file_clock::from_sys(written));
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> all;
        for (const auto& dialog : shown) all.push_back(dialog.title);
        return all;
    }

    std::vector<ShownDialog> shown;
    std::function<void(QDialog&)> inspect;

private:
    DialogObserver previous_;
};

TEST_F(DriverSetup, ALoadedDriverClearsThePendingRestart) {
    install_library();
    EXPECT_TRUE(ensure_ready());
    EXPECT_FALSE(fs::exists(state_path()));
    EXPECT_TRUE(fs::exists(data / "interception.dll"));  // the library's copy in the data folder
    EXPECT_TRUE(shown.empty());

    write_text(state_path(), R"({"note": "ไทย", "needs_reboot": true, "uptime_ms": 5})");
    EXPECT_TRUE(ensure_ready());
    EXPECT_EQ(read_text(state_path()),
              "{\n  \"note\": \"\\u0e44\\u0e17\\u0e22\",\n  \"needs_reboot\": false,\n  \"uptime_ms\": 5\n}");
    EXPECT_TRUE(shown.empty());
}

TEST_F(DriverSetup, TheDevicesCacheCountsOnlyWhenTheLibraryLoads) {
    write_text(data / "interception_devices.json", R"({"mouse": 11})");
    installer(bundle);
    EXPECT_FALSE(driver_loaded());

    install_library();
    driver.set_running(false);
    EXPECT_TRUE(driver_loaded());  // the cache proves that the driver once worked here
    fs::remove(data / "interception_devices.json");
    EXPECT_FALSE(driver_loaded());
}

TEST_F(DriverSetup, InstallingAndTheTwoDialogsAroundIt) {
    const fs::path file = installer(bundle);
    EXPECT_FALSE(ensure_ready());
    EXPECT_EQ(titles(), (std::vector<std::string>{"กำลังเตรียมโปรแกรม", "รีสตาร์ทเครื่องหนึ่งครั้ง"}));
    EXPECT_EQ(shown[0].button, "ดำเนินการต่อ");
    EXPECT_EQ(shown[1].body, "ติดตั้งส่วนที่มากับโปรแกรมแล้ว ปิดเครื่องแล้วเปิดใหม่ จากนั้นเปิดบอทได้เลย");
    EXPECT_EQ(read_text(state_path()), "{\n  \"needs_reboot\": true,\n  \"uptime_ms\": 3600000\n}");

    const auto calls = desktop.runner().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].program, "C:\\Windows\\system32\\WindowsPowerShell\\v1.0\\powershell.exe");
    EXPECT_EQ(calls[0].creation_flags, os::CREATE_NO_WINDOW);
    EXPECT_EQ(calls[0].args.back(),
              "Start-Process -FilePath '" + file.string() + "' -ArgumentList '/install' -Verb RunAs -Wait");
}

TEST_F(DriverSetup, AStateFileThatCannotBeWrittenIsToldInTheResultDialog) {
    installer(bundle);
    fs::create_directories(state_path());  // a folder in its place
    EXPECT_FALSE(ensure_ready());
    ASSERT_EQ(titles(), (std::vector<std::string>{"กำลังเตรียมโปรแกรม", "รีสตาร์ทเครื่องหนึ่งครั้ง"}));
    EXPECT_EQ(shown[1].body, "ติดตั้งส่วนที่มากับโปรแกรมแล้ว ปิดเครื่องแล้วเปิดใหม่ จากนั้นเปิดบอทได้เลย\n\nเขียน " +
                                 state_path().string() + " ไม่ได้");
}

// A full disk, say: what cannot be written on the way ends the start with one dialog that says so,
// never unseen.
TEST_F(DriverSetup, AFileThatCannotBeWrittenOnTheWayIsToldInOneDialog) {
    install_library();
    installer(bundle);
    const fs::path copy = data / "interception.dll";
    desktop.set_disk_free(0);
    EXPECT_FALSE(ensure_ready());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "ยังเปิดบอทไม่ได้");
    EXPECT_EQ(shown[0].body, "คัดลอก interception.dll ไปที่ " + copy.string() + " ไม่ได้");

    // Restarted without the driver, room for the library's copy only: the cleared flag cannot be
    // written.
    shown.clear();
    desktop.set_disk_free(fs::file_size(install_library()));
    driver.set_running(false);
    write_state_file(R"({"needs_reboot": true})", 0);
    EXPECT_FALSE(ensure_ready());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "ยังเปิดบอทไม่ได้");
    EXPECT_EQ(shown[0].body, "เขียน " + state_path().string() + " ไม่ได้");
    EXPECT_EQ(read_text(state_path()), R"({"needs_reboot": true})");
}

TEST_F(DriverSetup, ALibraryMissingAFunctionIsNoLoadedDriver) {
    library_without_exports(data / "interception.dll");
    installer(bundle);
    EXPECT_FALSE(driver_loaded());
    EXPECT_FALSE(ensure_ready());
    EXPECT_EQ(titles(), (std::vector<std::string>{"กำลังเตรียมโปรแกรม", "รีสตาร์ทเครื่องหนึ่งครั้ง"}));
}

TEST_F(DriverSetup, ARefusedInstallationChangesNothing) {
    installer(bundle);
    desktop.runner().script_result("powershell.exe", {1, "", ""});
    EXPECT_FALSE(ensure_ready());
    EXPECT_EQ(titles(), (std::vector<std::string>{"กำลังเตรียมโปรแกรม", "ยังติดตั้งไม่ครบ"}));
    EXPECT_FALSE(fs::exists(state_path()));
}

TEST_F(DriverSetup, AfterTheInstallation) {
    installer(bundle);
    // The computer has run for an hour (the fixture's uptime). Each state was written `ago`
    // seconds before now: the boot then is the write less the stored uptime.
    struct Case {
        const char* state;
        double ago;
        std::optional<std::uint64_t> memory_integrity;
        const char* dialog;
        bool flag_cleared;
    };
    for (const Case& c : {
             // Installed 50 minutes into this boot, ten minutes ago; just now; 30 s of clock drift.
             Case{R"({"needs_reboot": true, "uptime_ms": 3000000})", 600, {}, "รีสตาร์ทเครื่องหนึ่งครั้ง", false},
             Case{R"({"needs_reboot": true, "uptime_ms": 3600000})", 0, {}, "รีสตาร์ทเครื่องหนึ่งครั้ง", false},
             Case{R"({"needs_reboot": true, "uptime_ms": 3000000})", 630, {}, "รีสตาร์ทเครื่องหนึ่งครั้ง", false},
             // Installed two minutes after a boot two hours ago, then restarted: a longer uptime now
             // than then, yet another boot.
             Case{R"({"needs_reboot": true, "uptime_ms": 120000})", 7200, 1, "ไดรเวอร์ยังไม่พร้อม", true},
             Case{R"({"needs_reboot": true, "uptime_ms": 3000000})", 690, 0, "ไดรเวอร์ยังไม่พร้อม", true},
             Case{R"({"needs_reboot": true, "uptime_ms": 9000000})", 0, 1, "ไดรเวอร์ยังไม่พร้อม", true},
             Case{R"({"needs_reboot": true})", 0, 0, "ไดรเวอร์ยังไม่พร้อม", true},
             // A stored uptime that cannot tell the boot apart counts as restarted, never as the same boot.
             Case{R"({"needs_reboot": 1, "uptime_ms": 0})", 0, {}, "ไดรเวอร์ยังไม่พร้อม", true},
             Case{R"({"needs_reboot": "yes", "uptime_ms": null})", 0, {}, "ไดรเวอร์ยังไม่พร้อม", true},
             Case{R"({"needs_reboot": true, "uptime_ms": "abc"})", 0, {}, "ไดรเวอร์ยังไม่พร้อม", true},
         }) {
        shown.clear();
        write_state_file(c.state, c.ago);
        desktop.set_registry_number(os::RegistryRoot::LocalMachine, kMemoryIntegrity, "Enabled", c.memory_integrity);
        EXPECT_FALSE(ensure_ready()) << c.state << " " << c.ago;
        ASSERT_EQ(shown.size(), 1u) << c.state;
        EXPECT_EQ(shown[0].title, c.dialog) << c.state << " " << c.ago;
        EXPECT_EQ(read_state()["needs_reboot"] == false, c.flag_cleared) << c.state << " " << c.ago;
        if (c.flag_cleared) {
            const bool blocked = c.memory_integrity == std::uint64_t{1};
            EXPECT_EQ(shown[0].body.find("Windows บล็อกไดรเวอร์") != std::string::npos, blocked) << c.state;
        }
    }
    EXPECT_TRUE(desktop.runner().calls().empty());
}

TEST_F(DriverSetup, UnreadableStateMeansInstalling) {
    installer(bundle);
    for (const char* state : {"[1, 2]", "{broken", R"({"needs_reboot": false})", R"({"needs_reboot": 0})"}) {
        shown.clear();
        write_text(state_path(), state);
        EXPECT_FALSE(ensure_ready());
        EXPECT_EQ(shown.front().title, "กำลังเตรียมโปรแกรม") << state;
    }
}

TEST_F(DriverSetup, TheMissingInstallerIsExplained) {
    write_text(state_path(), R"({"needs_reboot": true})");
    EXPECT_FALSE(ensure_ready());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "ยังเปิดบอทไม่ได้");
    EXPECT_EQ(shown[0].height, 460);
    EXPECT_EQ(read_text(state_path()), R"({"needs_reboot": true})");
    EXPECT_EQ(shown[0].body, missing_installer_message());
    EXPECT_EQ(shown[0].body,
              "หาไฟล์ไดรเวอร์ในโฟลเดอร์บอทไม่เจอ\nโฟลเดอร์ที่บอทอยู่: " + install.string() +
                  "\n\nสาเหตุที่พบบ่อย\n1) แตกไฟล์ไม่ครบ — แตกทั้งโฟลเดอร์ ไม่ใช่ก๊อปเฉพาะ VostraniBot.exe\n2) "
                  "โปรแกรมป้องกันไวรัส (รวม Windows Security) ลบไฟล์ install-interception.exe — เปิด Windows Security → "
                  "Virus & threat protection → Protection history ดูว่าถูกบล็อกไหม ให้กดอนุญาต หรือเพิ่มโฟลเดอร์บอทใน "
                  "Exclusions แล้วแตกไฟล์ใหม่อีกครั้ง\n\nถ้าทำแล้วยังไม่ได้ ส่งภาพหน้าต่างนี้ให้ร้าน");
}

TEST_F(DriverSetup, ATemporaryFolderGetsTheExtractHint) {
    for (const auto& [folder, hinted] : std::vector<std::pair<std::string, bool>>{
             {"Downloads/TEMP/VostraniBot", true}, {"Downloads/Rar$EXa1.234/VostraniBot", true},
             {"Downloads/bot.zip/VostraniBot", true}, {"Downloads/Temporary/VostraniBot", false},
             {"Games/VostraniBot", false}}) {
        input::ScopedDriverFolders placed({data, bundle, temp.path() / folder});
        const std::string body = missing_installer_message();
        EXPECT_EQ(body.find("\nดูเหมือนเปิดบอทจากในไฟล์บีบอัดหรือโฟลเดอร์ชั่วคราว") != std::string::npos, hinted) << folder;
        EXPECT_EQ(body.find("แล้วเปิดบอทจากโฟลเดอร์ที่แตกแล้ว\n\nสาเหตุที่พบบ่อย") != std::string::npos, hinted) << folder;
    }
}

TEST_F(DriverSetup, InstallerChoice) {
    // The installer runs elevated: one that any process of the user could have put into the data
    // folder is taken only when the program's own folder has none.
    const fs::path in_data = installer(data, "z");
    EXPECT_EQ(find_installer(), in_data);
    installer(bundle, "b");
    EXPECT_EQ(find_installer(), bundle / "vendor" / "interception" / "b" / "install-interception.exe");
    installer(bundle, "A");
    EXPECT_EQ(find_installer(), bundle / "vendor" / "interception" / "A" / "install-interception.exe");

    const fs::path quoted = installer(temp.path() / "it's here");
    input::ScopedDriverFolders placed({data, temp.path() / "it's here", install});
    EXPECT_EQ(run_installer(), 0);
    const std::string command = desktop.runner().calls().back().args.back();
    EXPECT_NE(command.find("'" + temp.path().string() + "/it''s here/"), std::string::npos);

    // An installer that went away before the run: status 2, nothing started.
    fs::remove_all(temp.path() / "it's here" / "vendor");
    fs::remove_all(data / "vendor");
    const auto started = desktop.runner().calls().size();
    EXPECT_EQ(run_installer(), 2);
    EXPECT_EQ(desktop.runner().calls().size(), started);
}

TEST_F(DriverSetup, TheDialogLooksAsDesigned) {
    inspect = [](QDialog& dialog) {
        dialog.show();
        const QImage image = dialog.grab().toImage();
        EXPECT_EQ(dialog.width(), 480);
        EXPECT_EQ(image.pixelColor(2, 2).name(), "#0a0e16");
        auto* button = dialog.findChild<QPushButton*>("button");
        EXPECT_EQ(button->geometry().left(), 24);
        EXPECT_EQ(button->width(), 432);
        EXPECT_EQ(button->height(), 38);
        EXPECT_EQ(image.pixelColor(button->geometry().center().x(), button->geometry().top() + 3).name(), "#e8b86d");
        auto* heading = dialog.findChild<QLabel*>("heading");
        EXPECT_EQ(heading->geometry().left(), 24);
        EXPECT_EQ(heading->geometry().top(), 22);
        EXPECT_EQ(heading->font().pixelSize(), 18);
        EXPECT_TRUE(heading->font().bold());
        auto* body = dialog.findChild<QLabel*>("body");
        EXPECT_TRUE(body->wordWrap());
        EXPECT_EQ(body->width(), 420);
        EXPECT_EQ(button->geometry().top() - body->geometry().bottom() - 1, 22);
    };
    dialog("ไดรเวอร์ยังไม่พร้อม", "บรรทัดแรก\n\nบรรทัดที่สอง");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "ไดรเวอร์ยังไม่พร้อม");
    EXPECT_EQ(shown[0].button, "ตกลง");
    EXPECT_EQ(shown[0].height, 320);
    EXPECT_EQ(shown[0].body, "บรรทัดแรก\n\nบรรทัดที่สอง");
}

}  // namespace
}  // namespace input_test
