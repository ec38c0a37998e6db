#pragma once

#include <QPointer>
#include <QWidget>

class CostCenterPerformanceModel;
class CostCentersPerformanceControllerImp;
using CostCentersPerformanceController = CostCentersPerformanceControllerImp;
class HandlingDataView;
class PerformanceFilterBar;
class PerformanceSummaryCards;
class QListView;

// A performance screen of either system: the filter bar, the three totals
// and one painted card per shown center, under the load's status.
class CostCentersPerformancePage : public QWidget {
    Q_OBJECT
public:
    explicit CostCentersPerformancePage(CostCentersPerformanceController* controller, QWidget* parent = nullptr);
    PerformanceFilterBar* filterBar() const { return m_filter; }
    PerformanceSummaryCards* summary() const { return m_summary; }
    QListView* list() const { return m_list; }
    CostCenterPerformanceModel* model() const { return m_model; }
    HandlingDataView* view() const { return m_view; }

private:
    void refresh();

    QPointer<CostCentersPerformanceController> m_c;
    PerformanceFilterBar* m_filter = nullptr;
    PerformanceSummaryCards* m_summary = nullptr;
    QListView* m_list = nullptr;
    CostCenterPerformanceModel* m_model = nullptr;
    HandlingDataView* m_view = nullptr;
};
