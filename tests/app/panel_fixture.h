// The app tests' fixture: a data folder and a protection key of the test's own, a simulated
// desktop in virtual time with game clients, and the panel's window shown and active.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

#include "../support/scoped_env.h"
#include "foundation/file_io.h"
#include "foundation/progress.h"
#include "panel_window.h"
#include "sim/desktop.h"
#include "sim/game_client_restart.h"
#include "sim/game_client_window.h"

namespace app_test {

using app::settings::json;
using os::Hwnd;

// Runs pending events, deferred deletions included.
inline void turn() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Keys as typed; text outside ASCII arrives as key events carrying the text, as from an input method.
inline void type_text(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(widget, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}
// A user's edit: click into the entry, type, then Return.
inline void type_into(qt_face::CTkEntry* entry, const QString& text, bool press_return = true) {
    QTest::mouseClick(entry, Qt::LeftButton);
    entry->selectAll();
    type_text(entry, text);
    if (press_return) QTest::keyClick(entry, Qt::Key_Return);
    turn();
}
inline void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    turn();
}
// The "-" or "+" button beside a stepper's entry.
inline qt_face::CTkButton* stepper_button(qt_face::CTkEntry* entry, const QString& text) {
    QWidget* box = entry->parentWidget();
    while (box && !dynamic_cast<qt_face::PackHost*>(box)) box = box->parentWidget();
    for (auto* button : box->findChildren<qt_face::CTkButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// A row card's border is drawn gold when its window is under edit.
inline bool marked(qt_face::CTkFrame* card) {
    const QImage image = card->grab().toImage();
    return QColor(image.pixel(image.width() / 2, 0)).red() > 90;
}

class PanelTest : public ::testing::Test {
protected:
    PanelTest() { desktop.use_virtual_time(); }

    std::filesystem::path settings_path() const { return data.path() / "ui_settings.json"; }

    // A game client whose client area starts at (x, y).
    sim::GameClientWindow client(int x, int y = 40) { return sim::add_game_client(desktop, {x, y}); }

    // The main window, built and started as the program builds it, shown and active (tests that
    // move no focus may leave it hidden).
    void open(bool show = true) {
        ui = std::make_unique<PanelWindow>(settings_path());
        ui->start();
        if (!show) return;
        ui->window->show();
        ui->window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui->window.get()));
        turn();
    }

    SettingsPanel& panel() { return *ui->panel; }
    RecordingHost& host() { return ui->host; }

    void rescan() {
        panel()._refresh_game();
        turn();
    }

    bool file_exists() const { return std::filesystem::exists(settings_path()); }
    std::string file_text() const {
        const auto bytes = foundation::files::read_all(settings_path());
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    json file() const { return json::parse(file_text()); }
    void write_file(const std::string& text) const {
        foundation::files::write_all(settings_path(), foundation::files::Bytes(text.begin(), text.end()));
    }

    sim_test::TempFolder data;
    sim_test::ScopedEnv key_folder{"XDG_CONFIG_HOME", data.path().string()};
    sim::Desktop desktop;
    sim::DesktopScope scope{desktop};
    std::unique_ptr<PanelWindow> ui;
};

// Collects progress lines while it lives.
class ProgressLines {
public:
    ProgressLines() : sink_([this](const std::string& text) { lines.push_back(text); }) {}
    std::vector<std::string> lines;

private:
    foundation::progress::ScopedSink sink_;
};

}  // namespace app_test
