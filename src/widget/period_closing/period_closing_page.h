#pragma once

#include <QPointer>
#include <QWidget>

class BranchFilterWidget;
class CustomDataTable;
class HandlingDataView;
class PeriodClosingControllerImp;
using PeriodClosingController = PeriodClosingControllerImp;
class PeriodToolbar;
class QComboBox;
class QLabel;

// The accounting periods screen of both systems: toolbar (online branch
// filter, fiscal year, Year Summary, Generate Periods, Refresh, Print), four
// count cards and the periods table with each row's action chips. It keeps
// no state: it redraws from its controller and opens the controller's
// dialogs when their data arrives.
class PeriodClosingPage : public QWidget {
    Q_OBJECT
public:
    explicit PeriodClosingPage(PeriodClosingController* controller, QWidget* parent = nullptr);

    PeriodToolbar* toolbar() const { return m_toolbar; }
    QComboBox* yearBox() const { return m_year; }
    CustomDataTable* table() const { return m_table; }
    HandlingDataView* view() const { return m_view; }
    BranchFilterWidget* branchFilter() const { return m_branchFilter; }
    // The count shown on a card: "open", "closed", "locked", "total".
    QString cardCount(const QString& card) const;

    // The five years offered: two back, this year, two ahead.
    static QList<int> yearChoices(int currentYear);

private:
    void refresh();
    QWidget* buildToolbar();
    QWidget* buildStatsBar();
    QWidget* buildPeriodsTable();
    void wireDialogs();

    QPointer<PeriodClosingController> m_c;
    PeriodToolbar* m_toolbar = nullptr;
    QComboBox* m_year = nullptr;
    BranchFilterWidget* m_branchFilter = nullptr;
    CustomDataTable* m_table = nullptr;
    HandlingDataView* m_view = nullptr;
    QList<QLabel*> m_counts;
    bool m_filling = false;
};
