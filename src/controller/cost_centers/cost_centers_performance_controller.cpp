#include "controller/cost_centers/cost_centers_performance_controller.h"

#include "controller/cost_centers/cost_center_report_controller.h"
#include "core/functions/console_print.h"
#include "data/services/cost_center_report_service.h"
#include "core/services/report_read/report_read.h"
#include "core/functions/json_read.h"
#include "data/model/cost_center_figures.h"
#include "documents/cost_and_budget_print/local_cost_and_budget_print_helper.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace {
// A value as text; missing or null as "".
QString perfText(const QVariant& v) { return JsonRead::isNull(v) ? QString() : JsonRead::textOf(v); }
}  // namespace

void CostCentersPerformanceController::onInit() { openOnThisMonth(); }

QString CostCentersPerformanceController::selectedBranch() const { return QStringLiteral("all"); }

void CostCentersPerformanceController::fetchData() {
    const quint64 token = m_loads.start();
    setStatus(StatusRequest::loading);
    load(token, startDate(), endDate());
}

void CostCentersPerformanceController::finishLoad(quint64 token, QList<QVariantMap> rows, double revenue, double expenses,
                                                  double net, const QString& start, const QString& end) {
    if (!m_loads.isNewest(token)) return;
    m_centers = std::move(rows);
    m_totalRevenue = revenue;
    m_totalExpenses = expenses;
    m_netIncome = net;
    setLoadedPeriod(start, end);
    setStatus(StatusRequest::success);
}

void CostCentersPerformanceController::finishEmpty(quint64 token, const QString& start, const QString& end) {
    if (!m_loads.isNewest(token)) return;
    m_centers.clear();
    m_totalRevenue = m_totalExpenses = m_netIncome = 0;
    setLoadedPeriod(start, end);
    setStatus(StatusRequest::empty);
}

void CostCentersPerformanceController::search(const QString& text) {
    m_search = text;
    Q_EMIT changed();
}

void CostCentersPerformanceController::changeSort(const QString& key) {
    if (key == m_sortBy) {
        m_ascending = !m_ascending;
    } else {
        m_sortBy = key;
        m_ascending = false;
    }
    Q_EMIT changed();
}

QList<QVariantMap> CostCentersPerformanceController::filteredCenters() const {
    QList<QVariantMap> out;
    out.reserve(m_centers.size());
    const QString q = m_search;
    for (const QVariantMap& r : m_centers) {
        if (!q.isEmpty()) {
            const auto has = [&r, &q](const char* key) {
                return perfText(r.value(QLatin1String(key))).contains(q, Qt::CaseInsensitive);
            };
            if (!has("code") && !has("name_ar") && !has("name_en")) continue;
        }
        out.append(r);
    }
    if (m_sortBy == QLatin1String("code")) {
        std::stable_sort(out.begin(), out.end(), [this](const QVariantMap& a, const QVariantMap& b) {
            const QString ka = perfText(a.value(QStringLiteral("code")));
            const QString kb = perfText(b.value(QStringLiteral("code")));
            return m_ascending ? ka < kb : kb < ka;
        });
        return out;
    }
    const QString key = m_sortBy == QLatin1String("revenue")    ? QStringLiteral("total_revenue")
                        : m_sortBy == QLatin1String("expenses") ? QStringLiteral("total_expenses")
                                                                : QStringLiteral("net_income");
    std::stable_sort(out.begin(), out.end(), [this, &key](const QVariantMap& a, const QVariantMap& b) {
        const double ka = JsonRead::safeDouble(a.value(key));
        const double kb = JsonRead::safeDouble(b.value(key));
        return m_ascending ? ka < kb : kb < ka;
    });
    return out;
}

std::pair<double, double> LocalCostCentersPerformanceControllerImp::topLevelTotals(const QList<QVariantMap>& rows) {
    QSet<qint64> listed;
    for (const QVariantMap& r : rows)
        if (const auto id = CostCenterReportService::_toId(r.value(QStringLiteral("id")))) listed.insert(*id);
    double revenue = 0;
    double expenses = 0;
    for (const QVariantMap& r : rows) {
        const auto parent = CostCenterReportService::_toId(r.value(QStringLiteral("parent_id")));
        if (parent && listed.contains(*parent)) continue;
        revenue += JsonRead::safeDouble(r.value(QStringLiteral("total_revenue")));
        expenses += JsonRead::safeDouble(r.value(QStringLiteral("total_expenses")));
    }
    return {revenue, expenses};
}

void LocalCostCentersPerformanceControllerImp::load(quint64 token, const QString& start, const QString& end) {
    QPointer<LocalCostCentersPerformanceControllerImp> self(this);
    ReportRead::run(
        this,
        [start, end](QSqlDatabase& db) {
            QVariantList rows;
            for (QVariantMap& r : CostCenterReportService::getAllCentersPerformanceLocal(db, start, end)) rows.append(std::move(r));
            return QVariant(rows);
        },
        [self, token, start, end](const ReportRead::Result& r) {
            if (!self) return;
            if (!r.ok()) {
                self->failLoad(token, QStringLiteral("❌ خطأ في مقارنة المراكز المحلية: ") + r.error);
                return;
            }
            QList<QVariantMap> rows;
            for (const QVariant& v : r.value.toList()) rows.append(v.toMap());
            if (rows.isEmpty()) {
                self->finishEmpty(token, start, end);
                return;
            }
            const auto [revenue, expenses] = topLevelTotals(rows);
            self->finishLoad(token, std::move(rows), revenue, expenses, revenue - expenses, start, end);
        });
}

void LocalCostCentersPerformanceControllerImp::printReport() {
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<LocalCostCentersPerformanceControllerImp> self(this);
    LocalCostAndBudgetPrintHelper::printCostCentersPerformance({CostCenterRows::performanceRows(centers()), totalRevenue(), totalExpenses(), netIncome()},
                                                               loadedStart(), loadedEnd(), [self] {
                                                                   if (self) self->setPrinting(false);
                                                               });
}
