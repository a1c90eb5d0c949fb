// How the client's pictures come out under its look: a scene that scrolls, dims or lies flat,
// capture noise, windows with or without their outline, the game's cursor, and drifted windows.
#include <gtest/gtest.h>

#include "game_client_support.h"
#include "game_client_recognition.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_templates.h"

namespace {

namespace L = sim::client_layout;
using client_test::Player;
using sim::ClientWindow;

// A patch of open field, clear of the heads-up display and of every window.
const cv::Rect kField{430, 440, 120, 60};

sim::GameClientSetup looking(const sim::Look& look, std::vector<ClientWindow> windows = {}) {
    sim::GameClientSetup s;
    s.look = look;
    s.open_windows = std::move(windows);
    return s;
}

double largest_difference(const cv::Mat& a, const cv::Mat& b) { return cv::norm(a, b, cv::NORM_INF); }

TEST(ClientLook, TheSceneScrollsWithEveryFrame) {
    sim::Look look;
    look.scene.scroll_per_frame = {8, -4};
    sim::GameClient c(looking(look));
    const cv::Mat first = c.frame(), second = c.frame();
    EXPECT_EQ(largest_difference(second(kField), first(kField + cv::Point(8, -4))), 0);
    EXPECT_GT(largest_difference(second(kField), first(kField)), 0);
    // The interface stays put.
    EXPECT_EQ(largest_difference(second(L::kAutoAttack), first(L::kAutoAttack)), 0);
    sim::GameClient still;
    EXPECT_EQ(largest_difference(still.frame(), still.frame()), 0);
}

TEST(ClientLook, NightDimsTheGameViewButNotTheInterface) {
    sim::Look night;
    night.scene.brightness = 0.35;
    const cv::Mat clean = sim::GameClient(looking({}, {ClientWindow::Inventory})).frame();
    const cv::Mat dark = sim::GameClient(looking(night, {ClientWindow::Inventory})).frame();
    cv::Mat expected;
    clean(kField).convertTo(expected, -1, 0.35);
    EXPECT_LE(largest_difference(dark(kField), expected), 1);
    EXPECT_EQ(largest_difference(dark(L::kInventory), clean(L::kInventory)), 0);
    EXPECT_EQ(largest_difference(dark(L::kAutoAttack), clean(L::kAutoAttack)), 0);
}

// The ground is lit once, not each view: every sample of a lit, scrolled frame is the clean
// field's sample moved and scaled, and a new brightness is taken up from the next frame.
TEST(ClientLook, ALitSceneScrollsAsTheCleanFieldScaled) {
    sim::Look bright;
    bright.scene.brightness = 1.3;
    bright.scene.scroll_per_frame = {8, -4};
    sim::GameClient c(looking(bright));
    const cv::Mat clean = sim::GameClient(looking({})).frame();
    c.frame();
    const cv::Mat second = c.frame();
    cv::Mat expected;
    clean(kField + cv::Point(8, -4)).convertTo(expected, -1, 1.3);
    EXPECT_EQ(largest_difference(second(kField), expected), 0);

    sim::Look night = bright;
    night.scene.brightness = 0.35;
    c.set_look(night);
    const cv::Mat third = c.frame();
    clean(kField + cv::Point(16, -8)).convertTo(expected, -1, 0.35);
    EXPECT_EQ(largest_difference(third(kField), expected), 0);
}

TEST(ClientLook, FlatAndCoarseGrounds) {
    sim::Look flat;
    flat.scene.ground = sim::Ground::Flat;
    flat.scene.grey = 235;
    const cv::Mat grey = sim::GameClient(looking(flat)).frame();
    EXPECT_EQ(largest_difference(grey(kField), cv::Mat(kField.size(), CV_8UC3, cv::Scalar::all(235))), 0);

    sim::Look coarse;
    coarse.scene.ground = sim::Ground::Coarse;
    coarse.seed = 7;
    const cv::Mat a = sim::GameClient(looking(coarse)).frame(), b = sim::GameClient(looking(coarse)).frame();
    EXPECT_EQ(largest_difference(a, b), 0);
    // One colour within each 32 by 32 block, another in the next.
    const cv::Rect block{448, 448, 32, 32};
    cv::Scalar mean, spread;
    cv::meanStdDev(a(block), mean, spread);
    EXPECT_EQ(spread, cv::Scalar::all(0));
    EXPECT_GT(largest_difference(a(block), a(block + cv::Point(32, 0))), 0);
    coarse.seed = 8;
    EXPECT_GT(largest_difference(a(kField), sim::GameClient(looking(coarse)).frame()(kField)), 0);
}

TEST(ClientLook, JitterIsBoundedSeededAndFreshInEveryFrame) {
    sim::Look noisy;
    noisy.jitter = 3;
    const sim::GameClientSetup setup = looking(noisy, {ClientWindow::Inventory});
    const cv::Mat clean = sim::GameClient(looking({}, {ClientWindow::Inventory})).frame();
    sim::GameClient c(setup), twin(setup);
    const cv::Mat first = c.frame(), second = c.frame();
    EXPECT_EQ(largest_difference(first, clean), 3);
    EXPECT_GT(largest_difference(first, second), 0);
    EXPECT_EQ(largest_difference(first, twin.frame()), 0);
}

TEST(ClientLook, WindowsWithoutTheirOutlineShowTheGroundAroundThem) {
    sim::Look bare;
    bare.outlines = false;
    bare.scene.ground = sim::Ground::Flat;
    bare.scene.grey = 200;
    const cv::Mat frame = sim::GameClient(looking(bare, {ClientWindow::Inventory})).frame();
    const cv::Vec3b ground{200, 200, 200};
    EXPECT_EQ(frame.at<cv::Vec3b>(L::kInventory.y + 50, L::kInventory.x - 1), ground);
    EXPECT_EQ(frame.at<cv::Vec3b>(L::kInventory.y - 1, L::kInventory.x + 50), ground);
    const cv::Mat outlined = sim::GameClient(looking({}, {ClientWindow::Inventory})).frame();
    EXPECT_EQ(outlined.at<cv::Vec3b>(L::kInventory.y + 50, L::kInventory.x - 1), cv::Vec3b(92, 80, 70));
    EXPECT_EQ(largest_difference(frame(L::kInventory), outlined(L::kInventory)), 0);
}

TEST(ClientLook, TheGamesCursorIsDrawnWhereThePointerIs) {
    sim::Look with_cursor;
    with_cursor.cursor = true;
    sim::GameClient c(looking(with_cursor, {ClientWindow::Inventory}));
    const cv::Mat before = c.frame();  // no move seen yet: no cursor
    const cv::Point tip = L::inventory_cell(2).tl() + cv::Point(10, 8);
    c.on_mouse({sim::MouseButton::None, false, {tip.x, tip.y}});
    const cv::Mat after = c.frame();
    const cv::Rect sprite{tip, cv::Size(12, 19)};
    EXPECT_EQ(largest_difference(before, after), largest_difference(before(sprite), after(sprite)));
    EXPECT_EQ(after.at<cv::Vec3b>(tip + cv::Point(2, 6)), cv::Vec3b(255, 255, 255));
    EXPECT_EQ(after.at<cv::Vec3b>(tip), cv::Vec3b(10, 10, 10));

    sim::GameClient hidden(looking({}, {ClientWindow::Inventory}));
    hidden.on_mouse({sim::MouseButton::None, false, {tip.x, tip.y}});
    EXPECT_EQ(largest_difference(hidden.frame(), before), 0);
}

// The drifted inventory title against the template cut from the clean client.
double inventory_score(const cv::Mat& frame) {
    cv::Mat templ;
    for (const sim::TemplateImage& t : sim::render_default_templates())
        if (t.path == "inventory.png") templ = t.image;
    return client_test::find_element(frame, client_test::element("inventory"), templ).score;
}

TEST(ClientLook, DriftedWindowsScoreBelowTheirCleanArt) {
    const cv::Mat clean = sim::GameClient(looking({}, {ClientWindow::Inventory, ClientWindow::Storage})).frame();
    ASSERT_GE(inventory_score(clean), 0.999);
    const auto drifted = [&](sim::Drift drift) {
        sim::Look look;
        look.drift[ClientWindow::Inventory] = drift;
        return sim::GameClient(looking(look, {ClientWindow::Inventory, ClientWindow::Storage})).frame();
    };
    sim::Drift tint;
    tint.tint = cv::Scalar(40, 160, 220);
    sim::Drift shifted;
    shifted.text_shift = {0, 1};
    sim::Drift heavy;
    heavy.heavy_text = true;
    for (const sim::Drift& drift : {tint, shifted, heavy}) {
        const cv::Mat frame = drifted(drift);
        EXPECT_GT(largest_difference(frame(L::kInventoryTitle), clean(L::kInventoryTitle)), 0);
        EXPECT_EQ(largest_difference(frame(L::kStorage), clean(L::kStorage)), 0);  // not drifted
    }
    // A uniform tint keeps the correlation; the texts' drift lowers it.
    EXPECT_GE(inventory_score(drifted(tint)), 0.99);
    EXPECT_LT(inventory_score(drifted(shifted)), 0.99);
    EXPECT_LT(inventory_score(drifted(heavy)), inventory_score(drifted(shifted)));
}

TEST(ClientLook, AnOpeningWindowFadesInOverItsFrames) {
    sim::Look look;
    look.drift[ClientWindow::Inventory].fade_frames = 4;
    sim::GameClient c(looking(look, {ClientWindow::Storage}));
    Player p(c);
    const cv::Mat ground = c.frame();
    p.alt('e');
    const cv::Mat open = sim::GameClient(looking({}, {ClientWindow::Storage, ClientWindow::Inventory})).frame();
    for (int k = 1; k <= 5; ++k) {
        const cv::Mat frame = c.frame();
        cv::Mat expected;
        const double alpha = std::min(1.0, k / 4.0);
        cv::addWeighted(open(L::kInventory), alpha, ground(L::kInventory), 1.0 - alpha, 0.0, expected);
        EXPECT_LE(largest_difference(frame(L::kInventory), expected), 1) << "frame " << k;
        EXPECT_EQ(largest_difference(frame(L::kStorage), open(L::kStorage)), 0) << "frame " << k;
    }
    p.alt('e');
    c.frame();
    p.alt('e');  // opened again: fades in again
    EXPECT_GT(largest_difference(c.frame()(L::kInventory), open(L::kInventory)), 1);
}

}  // namespace
