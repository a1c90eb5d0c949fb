// The main window: the pump on the event loop, the close protocol, destroy, sizes and services.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "face_test_support.h"
#include "qt_face/main_window.h"

namespace qt_face {
namespace {

using testing_support::Block;
using testing_support::rect_in;
using testing_support::turn_event_loop;

TEST(MainWindow, PumpRunsWorkPostedFromWorkerThreadsOnTheInterfaceThread) {
    CTk window;
    constexpr int threads = 3;
    constexpr int per_thread = 200;
    std::vector<int> ran_per_thread(threads, 0);
    bool always_on_ui_thread = true;
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                for (int i = 0; i < per_thread; ++i) {
                    window.after(0, [&, t] {
                        always_on_ui_thread = always_on_ui_thread && QThread::currentThread() == window.thread();
                        ++ran_per_thread[t];
                    });
                }
            });
        }
    }
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(ran_per_thread.begin(), ran_per_thread.end(), [](int n) { return n == per_thread; });
    }));
    EXPECT_TRUE(always_on_ui_thread);
}

TEST(MainWindow, DelayIsHonouredToThePumpsGranularity) {
    CTk window;
    QElapsedTimer clock;
    clock.start();
    qint64 ran_after_ms = -1;
    window.after(100, [&] { ran_after_ms = clock.elapsed(); });
    window.after_idle([] {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran_after_ms >= 0; }));
    EXPECT_GE(ran_after_ms, 100);
}

TEST(MainWindow, NothingQueuedRunsAfterThePassInWhichDestroyRuns) {
    CTk window;
    std::vector<std::string> ran;
    window.after(0, [&] { ran.push_back("before"); });
    window.after(0, [&] { window.destroy(); });
    window.after(0, [&] {
        ran.push_back("same pass");
        window.after(0, [&] { ran.push_back("posted later"); });
    });
    window.after(60000, [&] { ran.push_back("due later"); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() >= 2; }));
    EXPECT_EQ(window.later_queue()->size(), 0u);  // nothing left that could ever run
    window.after(0, [&] { ran.push_back("posted after destroy"); });
    QTest::qWait(50);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "same pass"}));
}

TEST(MainWindow, AWorkerPostingAfterTheWindowIsGoneIsHarmless) {
    auto window = std::make_unique<CTk>();
    std::shared_ptr<DeferredQueue> queue = window->later_queue();
    window.reset();
    auto captured = std::make_shared<int>(0);
    std::jthread worker([queue, captured] { queue->post(0, [captured] {}); });
    worker.join();
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(MainWindow, MainloopReturnsOnceDestroyRuns) {
    CTk window;
    window.after(0, [&] { window.destroy(); });
    QTimer safety;
    safety.singleShot(5000, qApp, [] { qApp->quit(); });
    window.mainloop();
    EXPECT_FALSE(window.isVisible());
}

TEST(MainWindow, CloseButtonRunsTheNewestCloseCallbackOnceDestroyNever) {
    CTk window;
    int f_runs = 0, g_runs = 0;
    window.protocol("WM_DELETE_WINDOW", [&] { ++f_runs; });
    window.protocol("WM_DELETE_WINDOW", [&] { ++g_runs; });
    window.protocol("WM_TAKE_FOCUS", [&] { ++f_runs; });
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(f_runs, 0);
    EXPECT_EQ(g_runs, 1);

    window.show();
    window.destroy();
    window.destroy();
    EXPECT_EQ(g_runs, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST(MainWindow, ShutdownCallbackThatDestroysRunsOnce) {
    CTk window;
    int runs = 0;
    window.protocol("WM_DELETE_WINDOW", [&] {
        ++runs;
        window.destroy();
    });
    window.show();
    window.close();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST(MainWindow, AFailingCloseCallbackIsReportedAndTheCloseStands) {
    CTk window;
    window.protocol("WM_DELETE_WINDOW", [] { throw std::runtime_error("save failed"); });
    window.show();
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(window.close());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("save failed"), std::string::npos);
    EXPECT_FALSE(window.isVisible());
}

TEST(MainWindow, GeometryAcceptsOnlyWidthXHeight) {
    CTk window;
    window.geometry("460x800");
    EXPECT_EQ(window.size(), QSize(460, 800));
    window.geometry(" 300 x 200 ");
    EXPECT_EQ(window.size(), QSize(300, 200));
    for (const char* bad : {"460X800", "460x800+10+20", "460", "x800", "4a0x800", "1x2x3", ""}) {
        EXPECT_THROW(window.geometry(bad), std::invalid_argument) << bad;
        EXPECT_EQ(window.size(), QSize(300, 200)) << bad;
    }
}

TEST(MainWindow, PackedChildrenStackWithTheLatestMargins) {
    CTk window;
    window.resize(300, 200);
    auto* first = new Block(&window);
    auto* second = new Block(&window);
    first->pack({.padx = 10, .pady = {4, 0}});
    second->pack({.fill = Fill::both, .expand = true, .padx = 6, .pady = 6});
    window.show();
    turn_event_loop();
    const QRect a = rect_in(first, window.centralWidget());
    const QRect b = rect_in(second, window.centralWidget());
    EXPECT_EQ(a.topLeft(), QPoint(6, 6));
    EXPECT_EQ(a.width(), 300 - 12);
    EXPECT_EQ(b.top(), a.bottom() + 1);
    EXPECT_EQ(b.bottom(), 200 - 6 - 1);  // the growing child takes the free height
}

TEST(MainWindow, ConfigureSetsTheBackgroundUnlessTransparent) {
    CTk window;
    window.configure({.fg_color = "#0A0E16"});
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor("#0A0E16"));
    EXPECT_EQ(window.centralWidget()->palette().color(QPalette::Window), QColor("#0A0E16"));
    window.configure({.fg_color = "transparent"});
    window.configure({});
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor("#0A0E16"));
}

TEST(MainWindow, ClipboardHoldsOnlyTheLastAppendedText) {
    CTk window;
    window.clipboard_clear();
    window.clipboard_append("first");
    window.clipboard_append("ข้อมูลเครื่อง");
    EXPECT_EQ(QApplication::clipboard()->text(), QString("ข้อมูลเครื่อง"));
    window.clipboard_clear();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST(MainWindow, TopmostAttributeShowsTheWindowAndLowerClearsIt) {
    CTk window;
    window.attributes("-alpha", true);
    EXPECT_FALSE(window.isVisible());
    window.attributes("-topmost", true);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window.lower();
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
}

TEST(MainWindow, BindAllRunsOnTheKeyWhileTheApplicationIsActive) {
    CTk window;
    int presses = 0;
    window.bind_all("<F9>", [&] { ++presses; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F9);
    QTest::keyClick(&window, Qt::Key_F8);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace qt_face
