#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

class BranchesMixin;

// The state of a cost-centers performance screen: the rows of the last load
// (highest net income first) with their totals and period, the period
// fields, the search text and the sort. Only the newest load started is
// kept: an earlier answer that arrives later is dropped.
class CostCentersPerformanceController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    TextEditingController startDateCtrl;
    TextEditingController endDateCtrl;
    QString startDate() const { return startDateCtrl.text(); }
    QString endDate() const { return endDateCtrl.text(); }
    QString loadedStart() const { return m_loadedStart; }
    QString loadedEnd() const { return m_loadedEnd; }

    StatusRequest statusRequest() const { return m_status; }
    const QList<QVariantMap>& centers() const { return m_centers; }
    double totalRevenue() const { return m_totalRevenue; }
    double totalExpenses() const { return m_totalExpenses; }
    double netIncome() const { return m_netIncome; }
    const QString& searchQuery() const { return m_search; }
    const QString& sortBy() const { return m_sortBy; }
    bool sortAscending() const { return m_ascending; }
    bool isPrinting() const { return m_printing; }

    void onInit() override;
    void onRevisit() override { fetchData(); }
    void onClose() override { ++m_load; }

    void fetchData();
    void search(const QString& text);
    // The chosen key again flips the direction; another key sorts by it, highest first.
    void changeSort(const QString& key);
    void setPickedDate(bool start, const QDate& date);
    QDate pickerDate(bool start) const;
    // The rows to show: those matching the search (code or either name,
    // letter case ignored), sorted by the chosen key.
    QList<QVariantMap> filteredCenters() const;
    virtual void printReport() = 0;

    virtual bool isOnline() const { return false; }
    virtual BranchesMixin* branchesMixin() { return nullptr; }
    virtual QString selectedBranch() const;
    virtual void filterByBranch(const QString&) {}

protected:
    virtual void startFirstLoad() { fetchData(); }
    virtual void load(quint64 token, const QString& start, const QString& end) = 0;
    bool isCurrent(quint64 token) const { return token == m_load; }
    // Rows and totals of a finished load; no rows is the empty state.
    void finishLoad(quint64 token, QList<QVariantMap> rows, double revenue, double expenses, double net,
                    const QString& start, const QString& end);
    void finishEmpty(quint64 token, const QString& start, const QString& end);
    void failLoad(quint64 token, const QString& consoleLine);
    void setPrinting(bool on);

private:
    StatusRequest m_status = StatusRequest::none;
    QList<QVariantMap> m_centers;
    double m_totalRevenue = 0;
    double m_totalExpenses = 0;
    double m_netIncome = 0;
    QString m_loadedStart;
    QString m_loadedEnd;
    QString m_search;
    QString m_sortBy = QStringLiteral("net_income");
    bool m_ascending = false;
    bool m_printing = false;
    quint64 m_load = 0;
};

class LocalCostCentersPerformanceControllerImp : public CostCentersPerformanceController {
    Q_OBJECT
public:
    explicit LocalCostCentersPerformanceControllerImp(QObject* parent = nullptr) : CostCentersPerformanceController(parent) {}
    void printReport() override;
    // Sums over the rows whose parent is not listed: after the roll-up every
    // other row is inside an ancestor's figures, so each line counts once.
    static std::pair<double, double> topLevelTotals(const QList<QVariantMap>& rows);

protected:
    void load(quint64 token, const QString& start, const QString& end) override;
};

using LocalCostCentersPerformanceController = LocalCostCentersPerformanceControllerImp;
