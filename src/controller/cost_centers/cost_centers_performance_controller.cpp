/*
 * Loads the performance figures for a period and branch, and derives the shown rows from them on
 * demand. A change of search or sort only stores the choice and signals it; filteredCenters then
 * works on a copy, so the loaded rows keep their order and no new load is needed. A change of
 * branch does load again. Printing takes the loaded rows and totals, not the filtered view.
 */
#include "controller/cost_centers/cost_centers_performance_controller.h"

#include "controller/branches/report_branch.h"
#include "core/functions/json_read.h"
#include "data/model/cost_center_figures.h"
#include "documents/cost_and_budget_print/local_cost_and_budget_print_helper.h"
#include "documents/cost_and_budget_print/online_cost_and_budget_print_helper.h"

#include <QPointer>

#include <algorithm>

namespace {
// A value as text; missing or null as "".
QString perfText(const QVariant& v) { return JsonRead::isNull(v) ? QString() : JsonRead::textOf(v); }
}  // namespace

void CostCentersPerformanceControllerImp::onInit() { openOnThisMonth(); }

// A missing store of branches, no selection and an empty id all become kAll, so callers have one
// value to test. fetchData turns it back into nullopt for the store.
QString CostCentersPerformanceControllerImp::selectedBranch() const {
    if (!m_branches) return BranchesMixin::kAll;
    const std::optional<QString>& id = m_branches->selectedBranchId();
    return id && !id->isEmpty() ? *id : BranchesMixin::kAll;
}

void CostCentersPerformanceControllerImp::filterByBranch(const QString& branchId) {
    if (!m_branches) return;
    m_branches->onBranchChanged(branchId == BranchesMixin::kAll || branchId.isEmpty() ? std::nullopt
                                                                                      : std::optional<QString>(branchId));
    fetchData();
}

void CostCentersPerformanceControllerImp::fetchData() {
    // The token marks this load as the newest; the answer compares it before touching any state.
    const quint64 token = m_loads.start();
    setStatus(StatusRequest::loading);
    // The dates are copied now because the period fields may be edited before the answer arrives,
    // and the loaded period must name the dates that were asked for.
    const QString start = startDate();
    const QString end = endDate();
    const QString branch = selectedBranch();
    const std::optional<QString> sent = branch == BranchesMixin::kAll ? std::nullopt : std::optional<QString>(branch);
    m_store->performance(sent, start, end, {this, [this, token, start, end](StoreAnswer<CostCentersPerformance> a) {
                             if (!m_loads.isNewest(token)) return;
                             // An empty outcome is not a failure: it goes on below, so the earlier
                             // rows are replaced and the period is still recorded.
                             if (a.outcome != StoreOutcome::empty && !a.ok()) return failLoad(token, a.message);
                             // No centers: the empty state, with no figures.
                             m_figures = std::move(a.value);
                             setLoadedPeriod(start, end);
                             setStatus(a.ok() ? StatusRequest::success : StatusRequest::empty);
                         }});
}

void CostCentersPerformanceControllerImp::search(const QString& text) {
    m_search = text;
    Q_EMIT changed();
}

// From the initial net_income descending, "revenue" gives revenue descending, "revenue" again
// gives ascending, and "code" then starts descending once more.
void CostCentersPerformanceControllerImp::changeSort(const QString& key) {
    if (key == m_sortBy) {
        m_ascending = !m_ascending;
    } else {
        m_sortBy = key;
        m_ascending = false;
    }
    Q_EMIT changed();
}

QList<QVariantMap> CostCentersPerformanceControllerImp::filteredCenters() const {
    QList<QVariantMap> out;
    out.reserve(m_figures.rows.size());
    const QString q = m_search;
    for (const QVariantMap& r : m_figures.rows) {
        if (!q.isEmpty()) {
            const auto has = [&r, &q](const char* key) {
                return perfText(r.value(QLatin1String(key))).contains(q, Qt::CaseInsensitive);
            };
            if (!has("code") && !has("name_ar") && !has("name_en")) continue;
        }
        out.append(r);
    }
    if (m_sortBy == QLatin1String("code")) {
        // Codes compare as text, so "10" comes before "9" when ascending. The sort is stable and
        // swaps the operands for descending, so equal keys keep their loaded order in both
        // directions.
        std::stable_sort(out.begin(), out.end(), [this](const QVariantMap& a, const QVariantMap& b) {
            const QString ka = perfText(a.value(QStringLiteral("code")));
            const QString kb = perfText(b.value(QStringLiteral("code")));
            return m_ascending ? ka < kb : kb < ka;
        });
        return out;
    }
    // An unknown key falls through to net income. These columns compare as numbers, so 900 comes
    // before 1000 when ascending.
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


void CostCentersPerformanceControllerImp::printReport() {
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<CostCentersPerformanceControllerImp> self(this);
    // Handed to the print helper as its end signal; the guarded pointer makes it do nothing if the
    // controller is gone by then.
    const auto done = [self] {
        if (self) self->setPrinting(false);
    };
    const CostCentersPerformanceFigures figures{CostCenterRows::performanceRows(centers()), totalRevenue(), totalExpenses(),
                                                netIncome()};
    if (!m_branches) {
        // The loaded period is printed rather than the fields, which may have been edited since
        // the figures were loaded.
        LocalCostAndBudgetPrintHelper::printCostCentersPerformance(figures, loadedStart(), loadedEnd(), done);
        return;
    }
    OnlineCostAndBudgetPrintHelper::printCostCentersPerformance(OnlineReportBranch::printedName(*m_branches, selectedBranch()),
                                                                figures, loadedStart(), loadedEnd(), done);
}
