// The main window tests' fixture: the whole main window on the process's own data folder and a
// simulated desktop in real time, since its run control and hotkeys run threads of their own.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/palette.h"
#include "app/support/data_paths.h"
#include "app/window/bot_app.h"
#include "data_folder_fixture.h"
#include "event_waits.h"

namespace app_test {

using app::window::BotApp;

class MainWindowTest : public DataFolderTest {
protected:
    MainWindowTest() : DataFolderTest(Clock::real_time) {}
    ~MainWindowTest() override {
        if (app) app->destroy();
        app.reset();
    }

    // The main window, built, shown and active, once the start/stop key has reported in the log.
    void open() {
        if (!app) app = std::make_unique<BotApp>();
        app->show();
        app->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
        ASSERT_TRUE(pump_until([&] { return view_lines().size() == 2; })) << app->_log_text();
        opening_rows_ = 2;
    }

    // The log view's rows since open(), as view_lines() gives them.
    std::vector<std::string> logged() const {
        std::vector<std::string> rows = view_lines();
        rows.erase(rows.begin(), rows.begin() + opening_rows_);
        return rows;
    }
    // Every row of the log view without its time stamp (rows that carry none stay whole).
    std::vector<std::string> view_lines() const {
        std::vector<std::string> lines;
        const std::string text = app->_log_text();
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            const std::string row = text.substr(start, end - start);
            lines.push_back(stamped(row) ? row.substr(10) : row);
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return lines;
    }
    // "HH:MM:SS" and two blanks.
    static bool stamped(const std::string& row) {
        return row.size() >= 10 && row[2] == ':' && row[5] == ':' && row.compare(8, 2, "  ") == 0;
    }

    static std::string clipboard() { return QApplication::clipboard()->text().toStdString(); }
    static fs::path settings_path() { return app::support::SETTINGS_PATH(); }
    static fs::path log_path() { return app::support::LOG_PATH(); }

    std::unique_ptr<BotApp> app;

private:
    std::ptrdiff_t opening_rows_ = 0;
};

}  // namespace app_test
