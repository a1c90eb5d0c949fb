// The scroll page: content as wide as the view and as tall as it needs, refitted after repacks.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <vector>

#include "face_test_support.h"
#include "qt_face/label.h"
#include "qt_face/page_scroll.h"

namespace qt_face {
namespace {

using testing_support::Block;
using testing_support::turn_event_loop;

class ScrollPage : public ::testing::Test {
protected:
    void show_at(int width, int height) {
        page.resize(width, height);
        page.show();
        turn_event_loop();
    }
    PageScroll page;
};

TEST_F(ScrollPage, ContentTakesTheViewportWidthFromEightyPixelsOn) {
    show_at(80, 200);
    EXPECT_EQ(page.viewport()->width(), 80);
    EXPECT_EQ(page.content->width(), 80);
    show_at(300, 200);
    EXPECT_EQ(page.content->width(), 300);
    EXPECT_FALSE(page.horizontalScrollBar()->isVisible());

    page.resize(79, 200);
    turn_event_loop();
    EXPECT_EQ(page.content->width(), 300);
}

TEST_F(ScrollPage, EmptyPageHasContentAtLeastOnePixelHigh) {
    show_at(300, 200);
    EXPECT_GE(page.content->height(), 1);
    EXPECT_LE(page.content->height(), 20);
}

TEST_F(ScrollPage, RepackInsideThePageRefitsItsHeightOnTheNextTurn) {
    show_at(300, 200);
    for (int i = 0; i < 3; ++i) (new Block(page.content))->pack();
    turn_event_loop();
    EXPECT_EQ(page.content->height(), 3 * 20 + 2 * 6);
    EXPECT_FALSE(page.verticalScrollBar()->isVisible());

    auto* frame = new CTkFrame(page.content);
    frame->pack();
    for (int i = 0; i < 10; ++i) (new Block(frame))->pack();  // a repack in a nested frame
    turn_event_loop();
    EXPECT_EQ(page.content->height(), 3 * 20 + 2 * 6 + 6 + 10 * 20 + 9 * 6);
    EXPECT_TRUE(page.verticalScrollBar()->isVisible());
    EXPECT_EQ(page.content->width(), page.viewport()->width());

    frame->destroy();
    turn_event_loop();
    EXPECT_EQ(page.content->height(), 3 * 20 + 2 * 6);
}

TEST_F(ScrollPage, WrappedLabelsReflowWhenThePageNarrows) {
    show_at(600, 300);
    auto* label = new CTkLabel(page.content, {.text = QString("ข้อความยาว ").repeated(40)});
    label->pack({.fill = Fill::x});
    turn_event_loop();
    const int wide = page.content->height();
    page.resize(200, 300);
    turn_event_loop();
    EXPECT_GT(page.content->height(), 2 * wide);
    EXPECT_EQ(page.content->width(), page.viewport()->width());
    EXPECT_EQ(label->width(), page.viewport()->width());
}

TEST_F(ScrollPage, WrappedLabelsAreAsTallAsTheirLinesAtThePageWidth) {
    show_at(400, 300);
    std::vector<CTkLabel*> labels;
    // short texts, whose own size hints take more lines than the page's width needs
    for (const int words : {3, 7, 10}) {
        labels.push_back(new CTkLabel(page.content, {.text = QString("ข้อความยาว ").repeated(words)}));
        labels.back()->pack({.fill = Fill::x});
    }
    turn_event_loop();
    int needed = 0;
    for (const CTkLabel* label : labels) needed += label->heightForWidth(page.viewport()->width());
    EXPECT_EQ(page.content->height(), needed + 2 * 6);
    for (const CTkLabel* label : labels)
        EXPECT_EQ(label->height(), label->heightForWidth(label->width())) << label->text().size();
}

TEST_F(ScrollPage, BindWheelTakesAnythingAndOnlyRefits) {
    show_at(300, 200);
    auto* block = new Block(page.content, {40, 120});
    block->pack();
    page.content->setFixedHeight(5);
    page.bind_wheel();
    page.bind_wheel("<MouseWheel>", 3);
    turn_event_loop();
    EXPECT_EQ(page.content->height(), 120);
    EXPECT_EQ(page.sizeHint(), QSize(200, 200));
    EXPECT_EQ(page.minimumSizeHint(), QSize(0, 0));
}

}  // namespace
}  // namespace qt_face
