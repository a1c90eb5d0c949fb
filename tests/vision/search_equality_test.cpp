// Every element found through the scheduled searches (the whole scan at one thread and at eight,
// and each element alone) equals the plain search: OpenCV's TM_CCOEFF_NORMED at every scale, the
// choice among all of them, then the gates and the text boxes' blurred look. Frames: each screen
// state of the simulated client, at 1.0 or scaled to 0.9, 1.1 or 1.25 in turn, with noise added
// so that scores spread below 1.0. One frame per state: the plain search costs a whole scan's
// worth of correlations at every scale. Last, the busiest state as a real client shows it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "sim/game_client.h"
#include "sim/game_client_templates.h"
#include "vision/events.h"
#include "vision/matcher.h"
#include "vision/search_memo.h"
#include "vision/template_store.h"

namespace {

using namespace vision;
using W = sim::ClientWindow;

// The plain search of one element, every scale scored by OpenCV itself, over its region and every
// place its gates allow.
Hit plain_find_event(const cv::Mat& frame, const EventEntry& entry) {
    const std::filesystem::path path = spec_path(entry);
    const cv::Mat templ = *grey_template(path);
    cv::Rect area = region_rect(entry.region, frame.cols, frame.rows);
    if (const auto corners = gated_corners(entry, frame.size()))
        area = area_holding_corners(area, *corners, templ.size(), entry.scales, frame.size());
    cv::Mat grey;
    cv::cvtColor(frame(area), grey, cv::COLOR_BGR2GRAY);
    std::vector<ScaleCandidate> tried;
    for (const ScaleTrial& trial : scale_trials(templ.size(), area.size(), entry.min_width.value_or(24),
                                                entry.min_height.value_or(12), entry.scales)) {
        cv::Mat sized, scores;
        cv::resize(templ, sized, trial.size, 0, 0, cv::INTER_AREA);
        cv::matchTemplate(grey, sized, scores, cv::TM_CCOEFF_NORMED);
        double top = 0.0;
        cv::Point at;
        cv::minMaxLoc(scores, nullptr, &top, nullptr, &at);
        tried.push_back({trial.scale, top, Box{at.x + area.x, at.y + area.y, sized.cols, sized.rows}});
    }
    Hit hit;
    hit.template_name = path.filename().string();
    if (const auto chosen = choose_scale(tried, entry.min_score)) {
        hit.found = chosen->score >= entry.min_score;
        hit.score = round_score(chosen->score);
        hit.box = chosen->box;
    }
    hit.event = std::string(entry.name);
    hit.label = std::string(entry.label);
    hit.min_score = entry.min_score;
    hit = apply_gates(hit, entry);
    hit.confirmed = hit.found;
    return with_text_drift_look(frame, hit, entry);
}

class ScopedThreads {
public:
    explicit ScopedThreads(int threads) : saved_(cv::getNumThreads()) { cv::setNumThreads(threads); }
    ~ScopedThreads() { cv::setNumThreads(saved_); }

private:
    int saved_;
};

struct ScreenState {
    const char* name;
    sim::GameClientSetup setup;
    const char* notice = nullptr;  // a game message box over it
    bool drifted = false;          // the client's own drifted, noisy rendering instead
    double scale = 1.0;            // of the whole frame
    double noise = 3.0;            // spread of the noise on every sample
    std::size_t index = 0;         // in the table
};

void PrintTo(const ScreenState& state, std::ostream* out) { *out << state.name << " at " << state.scale; }

sim::GameClientSetup with(std::vector<W> windows) {
    sim::GameClientSetup setup;
    setup.open_windows = std::move(windows);
    return setup;
}

// Six states in which every element is shown somewhere and missing elsewhere, then the drifted one.
std::vector<ScreenState> screen_states() {
    sim::GameClientSetup chat_focused_battle_off;
    chat_focused_battle_off.auto_battle = false;
    chat_focused_battle_off.chat_open = chat_focused_battle_off.chat_focused = true;
    auto busiest = with({W::Storage, W::KafraNotice, W::Inventory});
    busiest.chat_open = true;
    std::vector<ScreenState> states{
        {"HudOnly", {}},
        {"ChatFocusedBattleOff", chat_focused_battle_off},
        {"StorageSelection", with({W::StorageSelect})},
        {"Busiest", busiest},
        {"QuantityDialog", with({W::Storage, W::Inventory, W::Quantity})},
        {"GameNotice", {}, "The connection to the server is unstable."},
    };
    // Light noise keeps scale 1.0 near 1.0, where it settles; heavy noise brings scores near the
    // margin and the thresholds.
    const double scales[] = {1.0, 0.9, 1.1, 1.25};
    for (std::size_t i = 0; i < states.size(); ++i) {
        states[i].scale = scales[i % 4];
        states[i].noise = i % 2 ? 12.0 : 3.0;
        states[i].index = i;
    }
    ScreenState drifted{"Drifted", {}};
    drifted.drifted = true;
    drifted.noise = 0.0;
    drifted.index = states.size();
    states.push_back(drifted);
    return states;
}

cv::Mat frame_of(const ScreenState& state) {
    if (state.drifted) return sim::render_hard_frame();
    sim::GameClient client(state.setup);
    if (state.notice) client.show_notice(state.notice);
    cv::Mat frame = client.frame();
    if (state.scale != 1.0) cv::resize(frame, frame, cv::Size(), state.scale, state.scale, cv::INTER_AREA);
    cv::Mat jitter(frame.size(), CV_16SC3);
    cv::RNG(static_cast<unsigned>(std::hash<std::string>{}(state.name))).fill(jitter, cv::RNG::NORMAL, 0, state.noise);
    cv::Mat noisy;
    cv::add(frame, jitter, noisy, cv::noArray(), CV_8UC3);
    return noisy;
}

// Under the sanitizers each frame costs minutes: there every third state is compared (one at 1.0,
// the busiest at 1.25 and the drifted frame); the plain build compares every state.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kStateStride = 3;
#else
constexpr std::size_t kStateStride = 1;
#endif

class SearchEquality : public ::testing::TestWithParam<ScreenState> {};

TEST_P(SearchEquality, ScheduledSearchesEqualThePlainSearch) {
    if (GetParam().index % kStateStride != 0) GTEST_SKIP() << "every state runs in the plain build";
    const cv::Mat frame = frame_of(GetParam());
    std::vector<Hit> expected;
    for (const EventEntry& entry : EVENTS) expected.push_back(plain_find_event(frame, entry));
    for (const int threads : {1, 8}) {
        const ScopedThreads use(threads);
        forget_searches();
        const EventScan scan = scan_events(frame);
        for (std::size_t i = 0; i < EVENTS.size(); ++i)
            EXPECT_EQ(scan.hits[i].second.to_json(), expected[i].to_json()) << threads << " threads";
    }
    // A quarter of the elements alone, a queue of one search each; every element is among them
    // on some state.
    forget_searches();
    for (std::size_t i = GetParam().index % 4; i < EVENTS.size(); i += 4)
        EXPECT_EQ(find_event(frame, EVENTS[i].name).to_json(), expected[i].to_json()) << "alone";
}

INSTANTIATE_TEST_SUITE_P(ClientStates, SearchEquality, ::testing::ValuesIn(screen_states()),
                         [](const ::testing::TestParamInfo<ScreenState>& info) { return std::string(info.param.name); });

// A wait's frames one after another: the same frame again, then frames changed only in part (an
// area of another state pasted in, the inventory's title covered, one sample moved), then fresh
// capture noise everywhere. Searches answered from an earlier frame equal the plain search on
// each frame, and so do those whose area changed by a single sample.
TEST(SearchMemo, AnswersOnLaterFramesEqualThePlainSearch) {
    ScreenState open_windows{"Busiest", with({W::Storage, W::Inventory})};
    open_windows.setup.chat_open = true;
    const cv::Mat first = frame_of(open_windows);
    ScreenState battle_off = open_windows;
    battle_off.setup.auto_battle = false;
    const cv::Rect top_right = region_rect("top-right", first.cols, first.rows);

    cv::Mat pasted = first.clone();
    frame_of(battle_off)(top_right).copyTo(pasted(top_right));
    cv::Mat covered = first.clone();
    const Hit inventory = find_event(first, "inventory");
    ASSERT_TRUE(inventory.found && inventory.box);
    const cv::Rect title(inventory.box->x, inventory.box->y, inventory.box->w, inventory.box->h);
    covered(title).setTo(cv::Scalar(40, 40, 40));
    cv::Mat one_sample = first.clone();
    one_sample.at<cv::Vec3b>(title.y + 5, title.x + 40) = cv::Vec3b(255, 255, 255);
    ScreenState renoised = open_windows;
    renoised.name = "Renoised";
    const cv::Mat noisy_again = frame_of(renoised);

    std::vector<std::pair<const char*, cv::Mat>> frames{
        {"first", first}, {"first again", first}, {"top-right of another state", pasted},
        {"inventory title covered", covered}, {"one sample changed", one_sample}, {"fresh noise", noisy_again},
        {"first once more", first},
    };
    // Under the sanitizers each plain search of a frame costs minutes: there the first four frames.
    if (kStateStride > 1) frames.resize(4);
    forget_searches();
    std::map<const uchar*, std::vector<Hit>> plain;  // by frame buffer
    for (const auto& [name, frame] : frames) {
        std::vector<Hit>& expected = plain[frame.data];
        if (expected.empty())
            for (const EventEntry& entry : EVENTS) expected.push_back(plain_find_event(frame, entry));
        const EventScan scan = scan_events(frame);
        for (std::size_t i = 0; i < EVENTS.size(); ++i)
            EXPECT_EQ(scan.hits[i].second.to_json(), expected[i].to_json()) << name << ": " << EVENTS[i].name;
    }
    // The covered title is no longer found: the change was seen, not answered from the first frame.
    EXPECT_FALSE(plain[covered.data][&event_entry("inventory") - EVENTS.data()].found);
}

}  // namespace
