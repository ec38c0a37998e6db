#pragma once

#include "controller/cost_centers/cost_center_period_controller.h"
#include "data/model/cost_center_model.h"
#include "data/model/cost_center_figures.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The state of a cost-center report screen: the center from the route, the
// period fields, the last load's lists and totals with the period they are
// for, the tab shown and whether a print runs. Only the newest load started
// is kept: an earlier answer that arrives later is dropped.
class CostCenterReportController : public CostCenterPeriodController {
    Q_OBJECT
public:
    using CostCenterPeriodController::CostCenterPeriodController;

    std::optional<CostCenterModel> costCenter;

    const QList<QVariantMap>& revenues() const { return m_revenues; }
    const QList<QVariantMap>& expenses() const { return m_expenses; }
    const QList<QVariantMap>& transactions() const { return m_transactions; }
    double totalRevenue() const { return m_figures.totalRevenue; }
    double totalExpenses() const { return m_figures.totalExpenses; }
    double netIncome() const { return m_figures.netIncome; }
    int selectedTab() const { return m_tab; }

    // Reads "costCenter" from the route, sets the period to the first of the
    // month through today, then loads (online once its branches are known).
    void onInit() override;
    void onRevisit() override { onInit(); }
    void onClose() override;

    void fetchReport();
    void changeTab(int index);

    // The screen's title: the center's name (the online screen's is Arabic),
    // else "تقرير مركز التكلفة" / "Cost Center Report".
    virtual QString pageTitle() const;
    // The center's name in the interface language; empty without a center.
    QString centerName() const;

    static QList<QVariantMap> _safeList(const QVariant& value);

protected:
    void startFirstLoad() override { fetchReport(); }
    // Fetches the report; hands it to finishLoad (or failLoad) with the token.
    virtual void load(quint64 token, qint64 centerId, const QString& start, const QString& end) = 0;
    // An empty reply map from the server: empty status, figures kept.
    void finishLoad(quint64 token, const QVariantMap& report, const QString& start, const QString& end);
    void keepFiguresAsEmpty(quint64 token);
    CostCenterReportFigures figures() const { return m_figures; }

private:
    // The rows as the screen's tables show them, and the same rows read once
    // for the paper.
    QList<QVariantMap> m_revenues;
    QList<QVariantMap> m_expenses;
    QList<QVariantMap> m_transactions;
    CostCenterReportFigures m_figures;
    int m_tab = 0;
};

class LocalCostCenterReportControllerImp : public CostCenterReportController {
    Q_OBJECT
public:
    explicit LocalCostCenterReportControllerImp(QObject* parent = nullptr) : CostCenterReportController(parent) {}
    void printReport() override;

protected:
    void load(quint64 token, qint64 centerId, const QString& start, const QString& end) override;
};

using LocalCostCenterReportController = LocalCostCenterReportControllerImp;
