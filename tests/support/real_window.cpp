/*
 * Runs the whole application window for a test and turns places in a widget into places in a
 * window, so that input enters at a window handle. Both inWindow overloads map through the zoom
 * frame when the widget lives in its scene; reaches and click build on the point version. Opening,
 * clicking and pressing keys end by running queued work, so a test sees the state after the input
 * was handled.
 */
#include "support/real_window.h"
#include "support/quiet_wait.h"

#include "app/app_navigator.h"
#include "app/zoomable_content.h"
#include "bindings/initial_bindings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QPointer>
#include <QTest>
#include <QWindow>

RealWindow::RealWindow(QSize size, const QList<AppRoute>& routes) {
    InitialBindings::dependencies();
    m_app = std::make_unique<MyApp>();
    // An empty list leaves the navigator with the routes it already has.
    if (!routes.isEmpty()) m_app->navigator()->setRoutes(routes);
    m_app->resize(size);
    m_app->show();
    QApplication::setActiveWindow(m_app.get());
    (void)QTest::qWaitForWindowExposed(m_app.get());
    settle();
}

RealWindow::~RealWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w)) d->close();
    m_app.reset();
    settle();
}

AppNavigator* RealWindow::nav() const { return m_app->navigator(); }
QWidget* RealWindow::page() const { return m_app->navigator()->currentPage(); }
QString RealWindow::route() const { return m_app->navigator()->currentRoute(); }

void RealWindow::open(const QString& route) {
    m_app->start(route);
    settle();
    // A test reads the page as drawn.
    (void)QTest::qWaitFor([this] { return page() && page()->isVisible(); }, testTimeLimit(4000));
    (void)waitForPaint(page());
    settle();
}

QRect RealWindow::inWindow(const QWidget* w) const {
    const QWidget* top = w->window();
    const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
    ZoomableContent* frame = m_app->zoomFrame();
    // A widget outside the zoom frame's scene, such as one in a dialog with its own window, gets
    // coordinates of that top-level window, not of the application window.
    if (top->graphicsProxyWidget() != frame->proxy()) return r;
    const QRect inView = frame->mapFromScene(frame->proxy()->mapRectToScene(QRectF(r))).boundingRect();
    return inView.translated(frame->viewport()->mapTo(m_app.get(), QPoint(0, 0)));
}

QPoint RealWindow::inWindow(const QWidget* w, QPoint local) const {
    const QWidget* top = w->window();
    const QPoint p = w->mapTo(top, local);
    ZoomableContent* frame = m_app->zoomFrame();
    if (top->graphicsProxyWidget() != frame->proxy()) return p;
    // Aims at the pixel's middle, so rounding stays inside it: at scale 2, unscrolled, pixel 10
    // covers 20 and 21, and 10.5 maps to 21.
    const QPoint inView = frame->mapFromScene(frame->proxy()->mapToScene(QPointF(p) + QPointF(0.5, 0.5)));
    return frame->viewport()->mapTo(m_app.get(), inView);
}

bool RealWindow::click(const QWidget* w) { return click(w, w->rect().center()); }

bool RealWindow::reaches(const QWidget* w, QPoint local) const {
    const QWidget* top = w->window();
    const QWidget* at = top->childAt(w->mapTo(top, local));
    // childAt gives null where no child lies, so the top-level widget itself takes the press
    // there.
    if (!at) at = top;
    if (at != w && !w->isAncestorOf(at)) return false;
    ZoomableContent* frame = m_app->zoomFrame();
    if (top->graphicsProxyWidget() != frame->proxy()) return true;
    // A page's widget: nothing of the window's own (a dim layer, a card)
    // stands over the zoom frame's view there either.
    const QWidget* outer = m_app->childAt(inWindow(w, local));
    return outer && (outer == frame->viewport() || frame->viewport()->isAncestorOf(outer));
}

// Waits at most the time limit for the spot to be uncovered; deletion of the widget ends the wait
// early and is reported as a test failure. Returning false for a point outside the window sends no
// click.
bool RealWindow::click(const QWidget* w, QPoint local) {
    // A user aims at what shows: while a page's loading layer still lies
    // over the widget (it goes once the reply is drawn), the click waits
    // for it, as a user's eye would; a widget that stays covered is
    // clicked all the same after the limit, and the cover takes the click.
    const QPointer<const QWidget> alive(w);
    (void)QTest::qWaitFor([&] { return !alive || reaches(w, local); }, testTimeLimit(4000));
    if (!alive) {
        ADD_FAILURE() << "the widget to click went away before it showed";
        return false;
    }
    const QWidget* top = w->window();
    const bool inScene = top->graphicsProxyWidget() == m_app->zoomFrame()->proxy();
    // A widget in the scene has no native window on screen, so its click goes to the application
    // window, in the coordinates inWindow gives for that case.
    QWidget* window = inScene ? m_app.get() : const_cast<QWidget*>(top);
    const QPoint at = inWindow(w, local);
    if (!window->rect().contains(at)) return false;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    settle();
    return true;
}

void RealWindow::key(Qt::Key key, Qt::KeyboardModifiers mods) {
    // An open modal dialog takes the key, since it blocks input to the application window.
    QWidget* active = QApplication::activeModalWidget();
    QWindow* window = active ? active->windowHandle() : m_app->windowHandle();
    QTest::keyClick(window, key, mods);
    settle();
}

void RealWindow::shot(const QString& name) const {
    // Any non-empty value turns the pictures on, even 0.
    if (qEnvironmentVariableIsEmpty("NAVO_SHOTS")) return;
    QDir().mkpath(QStringLiteral("/tmp/window_shots"));
    m_app->grab().save(QStringLiteral("/tmp/window_shots/%1.png").arg(name));
}

void RealWindow::settle(int rounds) { runQueuedWork(rounds); }
