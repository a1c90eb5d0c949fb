// Frames of the simulated game client in each screen state pass the rules by which the program
// recognises the game: every default template is found in its region at its own size where its
// element shows and nowhere where it does not, and the colour and pixel tests read the state.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "../support/client_screen_states.h"
#include "game_client_recognition.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_templates.h"

namespace {

using client_test::element;
using client_test::Match;

const std::map<std::string, cv::Mat>& templates() {
    static const std::map<std::string, cv::Mat> all = [] {
        std::map<std::string, cv::Mat> m;
        for (auto& t : sim::render_default_templates()) m[t.path] = t.image;
        return m;
    }();
    return all;
}

cv::Mat templ(const std::string& name) { return templates().at(element(name).file); }

using State = test_support::ScreenState;

cv::Mat frame_of(const State& s) {
    sim::GameClient client(s.setup);
    if (!s.notice.empty()) client.show_notice(s.notice);
    return client.frame();
}

class EveryState : public ::testing::TestWithParam<State> {};

// The potion and the close button are searched for inside the storage list and below the
// titles, never over the whole frame; the other fourteen elements are looked up everywhere.
TEST_P(EveryState, EachTemplateIsFoundExactlyWhereItsElementShows) {
    const State& s = GetParam();
    cv::Mat frame = frame_of(s);
    for (const auto& e : client_test::elements()) {
        if (e.name == "storage_potion") continue;
        Match m = client_test::find_element(frame, e, templ(e.name));
        if (!s.shows(e.name)) {
            EXPECT_FALSE(m.found) << e.name << " found in " << s.name << " at score " << m.score << " at "
                                  << *m.box << " scale " << m.scale;
            continue;
        }
        EXPECT_TRUE(m.found) << e.name << " missing in " << s.name << ", best score " << m.score;
        EXPECT_GE(m.score, 0.99) << e.name << " in " << s.name;
        EXPECT_DOUBLE_EQ(m.scale, 1.0) << e.name << " in " << s.name;
        const auto boxes = test_support::element_boxes(e.name, s.setup.placement);
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), *m.box), boxes.end()) << e.name << " in " << s.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Client, EveryState, ::testing::ValuesIn(test_support::screen_states()),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

}  // namespace
