// The two prepare buttons: which window they teach from and what they tell the user.
#include <stdexcept>

#include "panel_fixture.h"

namespace app_test {
namespace {

class Capture : public PanelTest {
protected:
    void SetUp() override {
        one = client(16);
        two = client(1072);
        three = client(2128);
        open(false);
        click(*panel()._window_checks.find(one.hwnd));  // windows 2 and 3 stay ticked
        type_into(*panel()._window_names.find(two.hwnd), "farm");
        host().log.clear();
    }

    sim::GameClientWindow one, two, three;
};

TEST_F(Capture, TheFirstTickedWindowIsTaughtAndTheOutcomeNamesIt) {
    host().teach = [](const GameWindow&) { return template_capture_result{true, "จำรูปแล้ว: คลัง · กระเป๋า", "/data/user_templates"}; };
    panel()._capture_templates();
    EXPECT_EQ(host().taught, std::vector<Hwnd>{two.hwnd});
    EXPECT_EQ(host().log, (std::vector<std::string>{"จอ 2 · farm: จำรูปแล้ว: คลัง · กระเป๋า", "เก็บรูปไว้ที่ /data/user_templates",
                                                    "จำรูปจากเครื่องนี้แล้ว ครั้งหน้าบอทจะใช้รูปนี้"}));
    EXPECT_EQ(host().alerts, (std::vector<Alert>{{"เตรียมเครื่องแล้ว",
                                                  "จอ 2 · farm: จำรูปแล้ว: คลัง · กระเป๋า\nเก็บไว้ที่ /data/user_templates", true}}));

    host().log.clear();
    host().alerts.clear();
    host().teach = [](const GameWindow&) { return template_capture_result{true, "จำรูปน้ำหนักเกินแล้ว", "/t"}; };
    panel()._capture_weight_notice();
    EXPECT_EQ(host().log, std::vector<std::string>{"จอ 2 · farm: จำรูปน้ำหนักเกินแล้ว"});
    EXPECT_EQ(host().alerts, (std::vector<Alert>{{"เตรียมน้ำหนักแล้ว", "จอ 2 · farm: จำรูปน้ำหนักเกินแล้ว\nเก็บไว้ที่ /t", true}}));
}

TEST_F(Capture, AnIncompleteCaptureSaysWhatIsMissing) {
    host().teach = [](const GameWindow&) { return template_capture_result{false, "ยังไม่เจอ กระเป๋า", "/t"}; };
    panel()._capture_templates();
    EXPECT_EQ(host().log, (std::vector<std::string>{"จอ 2 · farm: ยังไม่เจอ กระเป๋า", "เก็บรูปไว้ที่ /t"}));
    EXPECT_EQ(host().alerts, (std::vector<Alert>{{"เตรียมเครื่องยังไม่ครบ", "ยังไม่เจอ กระเป๋า", false}}));
    host().alerts.clear();
    panel()._capture_weight_notice();
    EXPECT_EQ(host().alerts, (std::vector<Alert>{{"ยังไม่เจอกล่องน้ำหนักเกิน", "ยังไม่เจอ กระเป๋า", false}}));
}

TEST_F(Capture, AMissingPathIsShownAsAdviceOnlyByThePrepareMachineButton) {
    host().teach = [](const GameWindow&) -> template_capture_result {
        throw std::runtime_error("[WinError 3] The system cannot find the path specified");
    };
    panel()._capture_templates();
    const std::string advice =
        "เครื่องนี้ไม่มีไดร์ที่บอทจะเขียนไฟล์ได้ จะเก็บรูปที่โฟลเดอร์โปรแกรม หรือที่ AppData แทน ลองกดเตรียมเครื่องอีกครั้ง";
    EXPECT_EQ(host().log, std::vector<std::string>{"เตรียมเครื่องไม่สำเร็จ — " + advice});
    EXPECT_EQ(host().alerts, (std::vector<Alert>{{"เตรียมเครื่องไม่สำเร็จ", advice, false}}));
    host().log.clear();
    host().alerts.clear();
    panel()._capture_weight_notice();
    const std::string own = "[WinError 3] The system cannot find the path specified";
    EXPECT_EQ(host().log, std::vector<std::string>{"เตรียมน้ำหนักไม่สำเร็จ — " + own});
    EXPECT_EQ(host().alerts, (std::vector<Alert>{{"เตรียมน้ำหนักไม่สำเร็จ", own, false}}));
}

TEST_F(Capture, WithoutATickedWindowNothingIsCaptured) {
    click(*panel()._window_checks.find(two.hwnd));
    click(*panel()._window_checks.find(three.hwnd));
    panel()._capture_templates();
    panel()._capture_weight_notice();
    EXPECT_TRUE(host().taught.empty());
    EXPECT_EQ(host().log, (std::vector<std::string>{"ติ๊กจอเกม เปิดคลังกับกระเป๋าไว้ แล้วกดเตรียมเครื่อง",
                                                    "ติ๊กจอเกม เปิดกล่องน้ำหนักเกินไว้ แล้วกดเตรียมน้ำหนัก"}));
    EXPECT_EQ(host().alerts,
              (std::vector<Alert>{
                  {"ยังเตรียมเครื่องไม่ได้", "ติ๊กจอเกม เปิดคลังกับกระเป๋าให้เห็น แล้วกดเตรียมเครื่องอีกครั้ง", false},
                  {"ยังเตรียมน้ำหนักไม่ได้", "ติ๊กจอเกม เปิดกล่องน้ำหนักเกินให้เห็น แล้วกดเตรียมน้ำหนักอีกครั้ง", false}}));
}

}  // namespace
}  // namespace app_test
