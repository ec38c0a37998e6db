/*
 * Opens three pages at several window sizes and stored zooms, once in Arabic and once in English,
 * and measures how the zoomed page sits in the window. Each turn stores the zoom, opens a new
 * window, confirms the zoom took effect and waits for the page to be painted before it measures.
 * The order matters, because sizes read before the layout settles would say nothing about the
 * final page.
 */
#include "support/quiet_wait.h"
#include "window_clicks_fixture.h"

#include "app/app_navigator.h"
#include "app/zoomable_content.h"
#include "core/shared/zoom_controller.h"
#include "widget/general/main_layout.h"

#include <QGraphicsProxyWidget>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The window at a zoom: the frame's top bar fits, no bar scrolls the whole
// window, and the scaled page fills the window without an empty band.
class ZoomFit : public WindowClicksTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The language is set for the running program and also stored, both before a test opens its
    // window.
    void SetUp() override {
        WindowClicksTest::SetUp();
        setLanguage(QString::fromLatin1(GetParam()));
        prefs().setString(QStringLiteral("lang"), QString::fromLatin1(GetParam()));
        signIn(QStringLiteral("admin"));
    }
    template <class T = QWidget> T* named(const char* name) const {
        return window->page()->findChild<T*>(QString::fromLatin1(name));
    }
    ::testing::AssertionResult inside(const char* name) const {
        QWidget* w = named(name);
        if (!w || !w->isVisible()) return ::testing::AssertionFailure() << name << " is not shown";
        const QRect at = window->inWindow(w);
        // The whole rectangle must fit, not just a corner: in a window 1366 wide, a button at 1350
        // with a width of 40 ends at 1390 and fails.
        if (!window->app()->rect().contains(at))
            return ::testing::AssertionFailure() << name << " at " << at.x() << "," << at.y() << " " << at.width() << "x"
                                                 << at.height() << " is outside the window";
        return ::testing::AssertionSuccess();
    }
};

TEST_P(ZoomFit, TopBarFitsAndOnlyPagesScrollAtEveryZoom) {
    struct Case {
        QSize window;
        double zoom;
    };
    // A higher zoom leaves the page less room to lay out in: 1920x1080 at 2.0 gives it about
    // 960x540, and 1366x768 at 1.5 about 911x512. At 0.8 the risk is the opposite, a page too
    // small for the window.
    const QList<Case> cases = {{{1920, 1080}, 1.25}, {{1920, 1080}, 0.8}, {{1920, 1080}, 1.0}, {{1920, 1080}, 2.0},
                               {{1366, 768}, 1.25},  {{1366, 768}, 0.8},  {{1366, 768}, 1.5}};
    for (const char* route : {"/localHome", "/localCustomersView", "/localSalesInvoiceView"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3 at %4")
                             .arg(QLatin1String(route))
                             .arg(c.window.width())
                             .arg(c.window.height())
                             .arg(c.zoom)
                             .toStdString());
            // Stored, as the window reads it when it starts.
            prefs().setDouble(QStringLiteral("zoom_level"), c.zoom);
            // A controller that is already registered may still hold the zoom of the turn before,
            // so it is started again before the window opens.
            if (auto* z = Services::find<ZoomController>()) z->onInit();
            openWindow(c.window)->open(QString::fromLatin1(route));
            ASSERT_EQ(window->route(), QString::fromLatin1(route));
            ZoomableContent* frame = window->app()->zoomFrame();
            // Stops here on a wrong zoom, since the measurements below would then describe another
            // case.
            ASSERT_DOUBLE_EQ(frame->zoomFactor(), c.zoom);
            ASSERT_TRUE(waitForPaint(window->page()));
            RealWindow::settle();
            window->shot(QStringLiteral("zoom_%1_%2_%3x%4_%5")
                             .arg(QLatin1String(GetParam()), QString::fromLatin1(route).mid(1))
                             .arg(c.window.width())
                             .arg(c.window.height())
                             .arg(int(c.zoom * 100)));
            // These are the bars of the frame around the page; a list inside the page may still
            // scroll.
            EXPECT_FALSE(frame->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(frame->verticalScrollBar()->isVisible());
            EXPECT_TRUE(inside("languageButton"));
            EXPECT_TRUE(inside("accountButton"));
            EXPECT_TRUE(inside("zoomIn"));
            // The scaled page covers the window: no band at the right or bottom.
            const QRectF page = frame->proxy()->mapRectToScene(frame->proxy()->rect());
            // The mapped rectangle includes the zoom. The margin allows for a page size in whole
            // units: at 2.0 one unit is 2 pixels, still under 2.5.
            EXPECT_NEAR(page.width(), frame->viewport()->width(), 2.5);
            EXPECT_NEAR(page.height(), frame->viewport()->height(), 2.5);
            // Ends this window before the next one opens; when an ASSERT leaves early, TearDown
            // does it.
            window.reset();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ZoomFit, ::testing::Values("ar", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
