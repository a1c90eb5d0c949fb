// The simulated desktop's view: it repaints when the desktop's picture changed, and only then.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "desktop_view.h"
#include "qt_face/look.h"

namespace app {
namespace {

class CountingView : public DesktopView {
public:
    using DesktopView::DesktopView;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        DesktopView::paintEvent(event);
    }
};

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

TEST(DesktopView, RepaintsOnlyWhenTheDesktopsPictureChanged) {
    qt_face::ensure_app();
    sim::Desktop desktop;
    sim::DesktopScope scope(desktop);
    desktop.set_virtual_screen({0, 0, 640, 480});
    CountingView view(desktop);
    view.show();
    view.refresh();
    settle();
    const int painted = view.paints;
    EXPECT_GE(painted, 1);

    for (int i = 0; i < 5; ++i) {
        view.refresh();
        settle();
    }
    EXPECT_EQ(view.paints, painted);

    sim::WindowSpec spec;
    spec.client = {100, 100, 300, 200};
    desktop.add_window(spec);
    view.refresh();
    settle();
    EXPECT_EQ(view.paints, painted + 1);
}

}  // namespace
}  // namespace app
