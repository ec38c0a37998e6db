#pragma once

#include "controller/cost_centers/cost_center_period_controller.h"
#include "data/model/cost_center_model.h"
#include "data/model/cost_center_figures.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The state of a cost-center report screen of either system: the center
// from the route, the period fields, the last load's lists and totals with
// the period they are for, the tab shown and whether a print runs. Only the
// newest load started is kept: an earlier answer that arrives later is
// dropped.
class CostCenterReportControllerImp : public CostCenterPeriodController {
    Q_OBJECT
public:
    using CostCenterPeriodController::CostCenterPeriodController;

    std::optional<CostCenterModel> costCenter;

    const QList<QVariantMap>& revenues() const { return m_report.revenues; }
    const QList<QVariantMap>& expenses() const { return m_report.expenses; }
    const QList<QVariantMap>& transactions() const { return m_report.transactions; }
    double totalRevenue() const { return m_report.figures.totalRevenue; }
    double totalExpenses() const { return m_report.figures.totalExpenses; }
    double netIncome() const { return m_report.figures.netIncome; }
    int selectedTab() const { return m_tab; }

    // Reads "costCenter" from the route, sets the period to the first of the
    // month through today, then loads (once the branches are known).
    void onInit() override;
    void onRevisit() override { onInit(); }
    void onClose() override;

    void fetchReport();
    void changeTab(int index);
    // The held figures on paper (with a branch store, naming the branch).
    void printReport() override;

    // The screen's title: the center's name (the online screen's is Arabic),
    // else "تقرير مركز التكلفة" / "Cost Center Report".
    QString pageTitle() const;
    // The center's name in the interface language; empty without a center.
    QString centerName() const;

protected:
    void firstLoad() override { fetchReport(); }

private:
    CostCenterReport m_report;
    int m_tab = 0;
};

using CostCenterReportController = CostCenterReportControllerImp;
