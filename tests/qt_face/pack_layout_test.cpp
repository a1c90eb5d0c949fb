// The pack layout: slots and rows in pack order, growth, padding, repacking and destruction.
#include <gtest/gtest.h>

#include <QPointer>
#include <stdexcept>

#include "face_test_support.h"
#include "qt_face/pack_host.h"

namespace qt_face {
namespace {

using testing_support::Block;
using testing_support::rect_in;
using testing_support::turn_event_loop;

constexpr int host_width = 400;

class PackLayout : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(host_width, 300);
        host.show();
    }
    Block* block(QSize hint = {40, 20}) { return new Block(&host, hint); }
    // One block per side, packed in that order.
    std::vector<Block*> packed(std::initializer_list<Side> sides) {
        std::vector<Block*> blocks;
        for (const Side side : sides) {
            blocks.push_back(block());
            blocks.back()->pack({.side = side});
        }
        return blocks;
    }
    QRect at(const QWidget* widget) {
        turn_event_loop();
        return rect_in(widget, &host);
    }
    PackHost host;
};

TEST_F(PackLayout, LeftAndRightRequestsShareRowsWhileOthersTakeFullWidthSlots) {
    const auto blocks = packed({Side::left, Side::left, Side::top, Side::right});
    Block *a = blocks[0], *b = blocks[1], *c = blocks[2], *d = blocks[3];

    EXPECT_EQ(at(a).topLeft(), QPoint(0, 2));  // rows have 2 pixels above and below
    EXPECT_EQ(at(b).topLeft(), QPoint(48, 2));  // 8 pixels between row items
    EXPECT_EQ(at(c).x(), 0);
    EXPECT_EQ(at(c).width(), host_width);
    EXPECT_GT(at(c).y(), at(a).bottom());
    EXPECT_EQ(at(d).right(), host_width - 1);
    EXPECT_GT(at(d).y(), at(c).bottom());
}

TEST_F(PackLayout, FirstPackedRightItemIsOutermost) {
    const auto blocks = packed({Side::right, Side::right});
    Block *a = blocks[0], *b = blocks[1];
    EXPECT_EQ(at(a).right(), host_width - 1);
    EXPECT_EQ(at(b).right(), host_width - 1 - 40 - 8);
}

TEST_F(PackLayout, GrowingRowItemsShareTheFreeWidth) {
    Block* grower = block();
    Block* fixed = block();
    grower->pack({.side = Side::left, .fill = Fill::x});
    fixed->pack({.side = Side::left});
    EXPECT_EQ(at(grower).width(), host_width - 40 - 8);
    EXPECT_EQ(at(fixed).x(), host_width - 40);

    fixed->destroy();
    Block* second = block();
    second->pack({.side = Side::right, .expand = true});
    EXPECT_EQ(at(grower).width(), (host_width - 8) / 2);
    EXPECT_EQ(at(second).width(), (host_width - 8) / 2);
}

TEST_F(PackLayout, AFullWidthSlotCentresAWidgetNarrowerThanItsMaximum) {
    Block* fixed = block({300, 20});
    fixed->setFixedWidth(100);
    fixed->pack({});
    Block* capped = block();
    capped->setMaximumWidth(60);
    capped->pack({.fill = Fill::x, .padx = {20, 0}});
    EXPECT_EQ(at(fixed).x(), (host_width - 100) / 2);
    EXPECT_EQ(at(fixed).width(), 100);
    EXPECT_EQ(at(capped).x(), 20 + (host_width - 20 - 60) / 2);
    EXPECT_EQ(at(capped).width(), 60);
}

TEST_F(PackLayout, BottomIsPlacedInPackOrderLikeTop) {
    const auto blocks = packed({Side::top, Side::bottom, Side::top});
    Block *a = blocks[0], *b = blocks[1], *c = blocks[2];
    EXPECT_LT(at(a).y(), at(b).y());
    EXPECT_LT(at(b).y(), at(c).y());
}

TEST_F(PackLayout, ExpandGrowsAFullWidthSlotDownwardButNotARow) {
    Block* grows = block();
    Block* stays = block();
    Block* in_row = block();
    grows->pack({.expand = true});
    stays->pack({.fill = Fill::x});
    in_row->pack({.side = Side::left, .fill = Fill::y});
    EXPECT_EQ(at(stays).height(), 20);
    EXPECT_EQ(at(in_row).height(), 20);
    EXPECT_EQ(at(in_row).width(), 40);
    EXPECT_EQ(at(grows).height(), 300 - 20 - (20 + 4) - 2 * 6);
}

TEST_F(PackLayout, PaddingTakesOneValueOrTheFirstTwoOfAList) {
    struct Case {
        Pad padx, pady;
        int left, right, top;
    };
    const Case cases[] = {
        {{6, 0}, 4, 6, 0, 4},
        {{5}, {}, 5, 5, 0},
        {{1, 2, 3}, 0, 1, 2, 0},
        {14, {10, 4}, 14, 14, 10},
    };
    for (const Case& c : cases) {
        PackHost local;
        local.resize(host_width, 100);
        local.show();
        auto* widget = new Block(&local);
        widget->pack({.padx = c.padx, .pady = c.pady});
        turn_event_loop();
        const QRect placed = rect_in(widget, &local);
        EXPECT_EQ(placed.left(), c.left);
        EXPECT_EQ(host_width - 1 - placed.right(), c.right);
        EXPECT_EQ(placed.top(), c.top);
    }
}

TEST_F(PackLayout, RemovingAWidgetClosesItsGap) {
    Block* a = block();
    Block* b = block();
    Block* c = block();
    for (Block* widget : {a, b, c}) widget->pack();
    b->destroy();
    EXPECT_FALSE(b->winfo_exists());
    EXPECT_EQ(at(c).y(), at(a).bottom() + 1 + 6);  // slots are 6 pixels apart
    EXPECT_EQ(host.winfo_children(), (std::vector<Packable*>{a, c}));
}

TEST_F(PackLayout, AWidgetPackedTwiceSitsAtItsLastRequest) {
    Block* a = block();
    Block* b = block();
    a->pack();
    b->pack();
    a->pack({.padx = 7});
    EXPECT_GT(at(a).y(), at(b).y());
    EXPECT_EQ(at(a).x(), 7);
    EXPECT_EQ(host.winfo_children(), (std::vector<Packable*>{a, b, a}));

    a->destroy();
    EXPECT_EQ(host.winfo_children(), (std::vector<Packable*>{b}));
}

TEST_F(PackLayout, DestroyingAFrameDestroysEverythingPackedInIt) {
    auto* frame = new CTkFrame(&host);
    frame->pack();
    auto* inner = new Block(frame);
    auto* nested = new CTkFrame(frame);
    inner->pack();
    nested->pack();
    auto* deepest = new Block(nested);
    deepest->pack();
    QPointer<QWidget> gone = deepest;

    frame->destroy();
    EXPECT_FALSE(frame->winfo_exists());
    EXPECT_FALSE(inner->winfo_exists());
    EXPECT_FALSE(nested->winfo_exists());
    EXPECT_FALSE(deepest->winfo_exists());
    EXPECT_TRUE(host.winfo_children().empty());
    turn_event_loop();
    EXPECT_TRUE(gone.isNull());
}

TEST_F(PackLayout, DestroyingAnUnpackedWidgetDeletesItLater) {
    QPointer<Block> loose = block();
    loose->destroy();
    loose->destroy();
    EXPECT_FALSE(loose->winfo_exists());
    EXPECT_FALSE(alive(loose));
    turn_event_loop();
    EXPECT_TRUE(loose.isNull());
    EXPECT_FALSE(alive(loose));
}

TEST_F(PackLayout, PackWithoutAnAcceptingAncestorFails) {
    QWidget plain;
    Block orphan(&plain);
    try {
        orphan.pack();
        FAIL() << "pack succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "pack without parent");
    }
}

TEST_F(PackLayout, NestedFrameKeepsItsOwnChildrenAcrossRepacks) {
    auto* frame = new CTkFrame(&host);
    auto* inner = new Block(frame);
    frame->pack();
    inner->pack({.side = Side::left});
    block()->pack();  // rebuilds the outer host
    EXPECT_TRUE(inner->winfo_exists());
    EXPECT_TRUE(frame->isAncestorOf(inner));
    EXPECT_EQ(frame->winfo_children(), (std::vector<Packable*>{inner}));
}

// The colour at the middle of the left edge and at the centre of a painted frame.
std::pair<QColor, QColor> edge_and_centre(CTkFrame& frame) {
    frame.resize(60, 40);
    const QImage image = frame.grab().toImage();
    return {image.pixelColor(0, 20), image.pixelColor(30, 20)};
}

TEST(PackHostPaint, BackgroundBorderAndLine) {
    CTkFrame plain(nullptr, {.fg_color = "#102030"});
    EXPECT_EQ(edge_and_centre(plain).second, QColor("#102030"));

    CTkFrame bordered(nullptr, {.fg_color = "#102030", .border_width = 2, .border_color = "#FF0000"});
    EXPECT_EQ(edge_and_centre(bordered).first, QColor("#FF0000"));

    plain.set_line("#00FF00");
    const auto [edge, centre] = edge_and_centre(plain);
    EXPECT_GT(edge.green(), 100);
    EXPECT_EQ(centre, QColor("#102030"));
}

TEST(PackHostPaint, TransparentFramePaintsNothingEvenWithABorder) {
    CTkFrame frame(nullptr, {.fg_color = "transparent", .border_width = 2, .border_color = "#FF0000"});
    frame.resize(60, 40);
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    frame.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(0, 20), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(30, 20), QColor(Qt::blue));
}

}  // namespace
}  // namespace qt_face
