#pragma once

#include <QWidget>

class HandlingDataView;
class LoginLogController;
class LoginLogFilterBar;
class LoginLogPaginationBar;
class LoginLogStatsRow;
class LoginLogTable;

// The column of both login log screens: counts, filters, the table under
// the status view, and the page bar. Redraws on every change of the controller.
class LoginLogBody : public QWidget {
    Q_OBJECT
public:
    LoginLogBody(LoginLogController* controller, LoginLogController* online, QWidget* parent = nullptr);

    LoginLogStatsRow* stats() const { return m_stats; }
    LoginLogFilterBar* filters() const { return m_filters; }
    HandlingDataView* statusView() const { return m_view; }
    LoginLogTable* table() const { return m_table; }
    LoginLogPaginationBar* pages() const { return m_pages; }

    void refresh();

private:
    LoginLogController* m_c;
    LoginLogStatsRow* m_stats;
    LoginLogFilterBar* m_filters;
    HandlingDataView* m_view;
    LoginLogTable* m_table;
    LoginLogPaginationBar* m_pages;
};
