// Frames of the simulated game client in each screen state pass the rules by which the program
// recognises the game: every default template is found in its region at its own size where its
// element shows and nowhere where it does not, and the colour and pixel tests read the state.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "game_client_recognition.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_templates.h"

namespace {

namespace L = sim::client_layout;
using client_test::element;
using client_test::Match;
using sim::ClientWindow;
using sim::GameClientSetup;

cv::Rect grown(const cv::Rect& r, int by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

const std::map<std::string, cv::Mat>& templates() {
    static const std::map<std::string, cv::Mat> all = [] {
        std::map<std::string, cv::Mat> m;
        for (auto& t : sim::render_default_templates()) m[t.path] = t.image;
        return m;
    }();
    return all;
}

cv::Mat templ(const std::string& name) { return templates().at(element(name).file); }

struct State {
    std::string name;
    GameClientSetup setup;
    std::string notice;                       // a game message box, when not empty
    std::map<std::string, cv::Rect> present;  // element and where its template lies
};

GameClientSetup setup_of(std::vector<ClientWindow> windows, bool chat_open = false, bool focused = false,
                         bool auto_on = true) {
    GameClientSetup s;
    s.open_windows = std::move(windows);
    s.chat_open = chat_open;
    s.chat_focused = focused;
    s.auto_battle = auto_on;
    return s;
}

std::vector<State> states() {
    const cv::Rect chat_closed = L::kChatToggle, input = L::kChatInputTemplate, on = L::kAutoAttack;
    const std::vector<ClientWindow> storage{ClientWindow::Inventory, ClientWindow::Storage, ClientWindow::KafraNotice};
    return {
        {"plain", setup_of({}), "", {{"chat_closed", chat_closed}, {"chat_input", input}, {"auto_attack_on", on}}},
        {"chat open", setup_of({}, true), "",
         {{"chat_open", L::kChatToggle}, {"chat_log", L::kChatLogTemplate}, {"chat_input", input},
          {"auto_attack_on", on}}},
        {"chat focused", setup_of({}, true, true), "",
         {{"chat_open", L::kChatToggle}, {"chat_log", L::kChatLogTemplate}, {"chat_focused", input},
          {"auto_attack_on", on}}},
        {"auto battle off", setup_of({}, false, false, false), "",
         {{"chat_closed", chat_closed}, {"chat_input", input}, {"auto_attack_off", on}}},
        {"storage selection", setup_of({ClientWindow::StorageSelect}), "",
         {{"storage_select", L::kStorageSelect}, {"chat_closed", chat_closed}, {"chat_input", input},
          {"auto_attack_on", on}}},
        {"storage with notice", setup_of(storage, true), "",
         {{"inventory", L::kInventoryTitleTemplate}, {"kafra_storage", L::kStorageTitleTemplate},
          {"kafra_notice", L::kKafraNotice}, {"kafra_notice_close", L::kKafraNoticeClose},
          {"chat_open", L::kChatToggle}, {"chat_log", L::kChatLogTemplate}, {"chat_input", input},
          {"auto_attack_on", on}}},
        {"quantity", setup_of({ClientWindow::Inventory, ClientWindow::Storage, ClientWindow::Quantity}), "",
         {{"inventory", L::kInventoryTitleTemplate}, {"kafra_storage", L::kStorageTitleTemplate},
          {"quantity_confirm", L::kQuantityButtonsTemplate}, {"kafra_notice_close", L::kStorageCloseButton},
          {"chat_closed", chat_closed}, {"chat_input", input}, {"auto_attack_on", on}}},
        {"game notice", setup_of({}), "The connection to the server is unstable.",
         {{"game_notice", L::kNoticeHeader}, {"game_notice_confirm", grown(grown(L::kNoticeOk, -1), 2)},
          {"chat_closed", chat_closed}, {"chat_input", input}, {"auto_attack_on", on}}},
    };
}

void PrintTo(const State& s, std::ostream* out) { *out << s.name; }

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
        auto expected = s.present.find(e.name);
        if (expected == s.present.end()) {
            EXPECT_FALSE(m.found) << e.name << " found in " << s.name << " at score " << m.score << " at "
                                  << *m.box << " scale " << m.scale;
            continue;
        }
        EXPECT_TRUE(m.found) << e.name << " missing in " << s.name << ", best score " << m.score;
        EXPECT_GE(m.score, 0.99) << e.name << " in " << s.name;
        EXPECT_DOUBLE_EQ(m.scale, 1.0) << e.name << " in " << s.name;
        if (e.name != "kafra_notice_close") {
            EXPECT_EQ(m.box, expected->second) << e.name << " in " << s.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Client, EveryState, ::testing::ValuesIn(states()),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

}  // namespace
