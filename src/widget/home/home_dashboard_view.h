#pragma once

#include "controller/home/home_dashboard_controller.h"

#include <QPointer>
#include <QWidget>

class HomeCardGrid;
class HomeKpiStrip;
class HomeSidebar;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The body of both home dashboards, drawn from its controller at every
// change: the greeting with the clock, the key figures, the search row with
// its two quick buttons, and the categories beside the cards. It keeps no
// state of its own; parts that did not change are left as they are, so the
// clock's tick rebuilds nothing.
class HomeDashboardView : public QWidget {
    Q_OBJECT
public:
    explicit HomeDashboardView(HomeDashboardController* controller, QWidget* parent = nullptr);

    HomeDashboardController* controller() const { return m_c; }
    QLabel* greetingLabel() const { return m_greeting; }
    QLabel* nameLabel() const { return m_name; }
    QLabel* timeLabel() const { return m_time; }
    QLabel* dateLabel() const { return m_date; }
    QPushButton* loginHistoryChip() const { return m_loginHistory; }
    HomeKpiStrip* kpiStrip() const { return m_strip; }
    QLineEdit* searchField() const { return m_search; }
    QToolButton* clearButton() const { return m_clear; }
    QPushButton* newInvoiceButton() const { return m_newInvoice; }
    QPushButton* reportsButton() const { return m_reports; }
    HomeSidebar* sidebar() const { return m_sidebar; }
    QLabel* contentTitle() const { return m_contentTitle; }
    QLabel* countBadge() const { return m_count; }
    HomeCardGrid* grid() const { return m_grid; }
    // The empty state ("No Results") when it is the one shown, else nullptr.
    QWidget* shownEmptyState() const;
    QLabel* emptyTitle() const { return m_emptyTitle; }

    void refresh();

private:
    QWidget* buildHeader();
    QWidget* buildSearchBar();
    QWidget* buildContent();
    QWidget* buildEmptyState();

    QPointer<HomeDashboardController> m_c;
    QLabel* m_greeting = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_date = nullptr;
    QPushButton* m_loginHistory = nullptr;
    HomeKpiStrip* m_strip = nullptr;
    QLineEdit* m_search = nullptr;
    QToolButton* m_clear = nullptr;
    QPushButton* m_newInvoice = nullptr;
    QPushButton* m_reports = nullptr;
    HomeSidebar* m_sidebar = nullptr;
    QLabel* m_contentTitle = nullptr;
    QLabel* m_count = nullptr;
    HomeCardGrid* m_grid = nullptr;
    QStackedWidget* m_contentStack = nullptr;
    QWidget* m_empty = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QLabel* m_emptyHint = nullptr;
};
