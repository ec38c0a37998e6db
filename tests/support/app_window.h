#pragma once

#include "app/app_navigator.h"
#include "app/my_app.h"

#include <QSize>

#include <memory>

// The program's own window (MyApp: the pages inside the zoom frame's scene,
// dialogs on the window) at a screen's size, shown and active, for tests
// that send their input through the window (support/window_input.h). Make
// it after the fixture's set-up and drop it before the tear-down.
class AppWindow {
public:
    explicit AppWindow(QSize size = QSize(1366, 768));
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    MyApp* app() const { return m_app.get(); }
    AppNavigator* nav() const { return m_app->navigator(); }
    QWidget* page() const { return nav()->currentPage(); }
    template <class W> W* page() const { return qobject_cast<W*>(page()); }
    // Opens the route as the menu does (replacing every page) and settles.
    void open(const QString& route);
    // Pushes the route over the current page and settles.
    void push(const QString& route);
    // The current page's frame: opens the menu group that holds route and
    // clicks its entry, through the window; false when no entry leads there.
    bool openFromMenu(const QString& route);
    // Clicks the frame's Home button and waits for homeRoute on top.
    bool goHome(const QString& homeRoute);

private:
    std::unique_ptr<MyApp> m_app;
};
