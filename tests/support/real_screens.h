#pragma once

#include "app/app_navigator.h"
#include "routes/app_route.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QStackedWidget>

#include <memory>

class CustomDataTable;

// Pages as the program opens them: a real navigator over a shown stack of
// pages, registered where controllers look for it, with the zoom, language
// and session services that the frames use. Make one after the fixture's own
// set-up and drop it before the fixture's tear-down: it closes what dialogs
// are still open and every route, then the pages.
class RealScreens {
public:
    explicit RealScreens(const QList<AppRoute>& routes, QSize size = QSize(1366, 768));
    ~RealScreens();
    RealScreens(const RealScreens&) = delete;
    RealScreens& operator=(const RealScreens&) = delete;

    AppNavigator* nav() const { return m_nav; }
    QStackedWidget* stack() const { return m_stack.get(); }

    // Runs what the event loop has queued, deferred deletes included.
    static void settle(int rounds = 5);
    // Clicks action `action` of the cell at (row, column) as a pointer would.
    static void clickAction(CustomDataTable* table, int row, int column, int action = 0);
    // A route that only shows a placeholder page under the given name.
    static AppRoute standIn(const QString& routeName);

private:
    std::unique_ptr<QStackedWidget> m_stack;
    QPointer<AppNavigator> m_nav;
};
