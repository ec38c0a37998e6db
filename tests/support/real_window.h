#pragma once

#include "app/my_app.h"
#include "routes/app_route.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class AppNavigator;

// The program's own window (MyApp: the zoom frame, its scroll bars, the zoom
// keys), shown at a given size over the program's route table or the test's.
// Clicks and keys go to the window's handle at a widget's place, so they
// take Qt's whole route (the window, the zoom frame's view and scene, the
// page), as a user's do. Make it after the fixture's set-up (with a
// SessionManager registered) and drop it before its tear-down.
class RealWindow {
public:
    explicit RealWindow(QSize size = QSize(1366, 768), const QList<AppRoute>& routes = {});
    ~RealWindow();
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;

    MyApp* app() const { return m_app.get(); }
    AppNavigator* nav() const;
    QWidget* page() const;
    QString route() const;
    // Replaces the route stack by `route` and lets the page draw.
    void open(const QString& route);

    // Where a widget shows in the window's coordinates (a page's widget
    // through the zoom frame's scale and scroll).
    QRect inWindow(const QWidget* w) const;
    QPoint inWindow(const QWidget* w, QPoint local) const;
    // Whether a press at `local` would reach the widget (or a child of it):
    // nothing of the page or the window lies over it there.
    bool reaches(const QWidget* w, QPoint local) const;
    // Press and release at the widget's centre (or at `local`) through the
    // window that shows it, once nothing lies over it there (or after a
    // limit). False when that point is outside the window.
    bool click(const QWidget* w);
    bool click(const QWidget* w, QPoint local);
    // A key pressed and released on the window (the focus widget gets it).
    void key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

    // Saves the window to /tmp/window_shots/<name>.png when NAVO_SHOTS=1.
    void shot(const QString& name) const;
    static void settle(int rounds = 5);

private:
    std::unique_ptr<MyApp> m_app;
};
