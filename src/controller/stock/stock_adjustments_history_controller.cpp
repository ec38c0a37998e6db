/*
 * Asks the store for the adjustments of one stock id and hands the answer to the shared log, then
 * filters and counts the rows by reason and by the sign of their difference. getData() is the only
 * method here that goes to the store; changing a filter works on rows already loaded.
 */
#include "controller/stock/stock_adjustments_history_controller.h"

namespace {

// The fields the search field looks into: the server's rows name the
// item in both languages and their branch.
QStringList searchKeysOf(const StockStore& store) {
    if (!store.online()) return {QStringLiteral("item_name_ar"), QStringLiteral("notes")};
    return {QStringLiteral("item_name_ar"), QStringLiteral("item_name_en"), QStringLiteral("branch_name_ar"),
            QStringLiteral("notes")};
}

}  // namespace

StockAdjustmentsHistoryController::StockAdjustmentsHistoryController(std::unique_ptr<StockStore> store,
                                                                     std::optional<QString> stockId, QObject* parent)
    : StockHistoryLog(std::move(stockId), searchKeysOf(*store), parent), m_store(std::move(store)) {}

StockAdjustmentsHistoryController::~StockAdjustmentsHistoryController() = default;

void StockAdjustmentsHistoryController::getData() {
    // Comes before the request, so an answer given at once is not followed by the loading state.
    startLoading();
    m_store->adjustments(logId(), StoreReply<QList<QVariantMap>>(this, [this](const StoreAnswer<QList<QVariantMap>>& a) {
        finishLoad(a.status(), a.value);
    }));
}

bool StockAdjustmentsHistoryController::keeps(const QVariantMap& row) const {
    // Both filters must agree. A "sale" row with difference -3 passes reason "sale" with type
    // "decrease", but not with "increase".
    if (m_reason != QLatin1String("all") && row.value(QStringLiteral("reason")).toString() != m_reason) return false;
    const double diff = number(row, QStringLiteral("difference"));
    if (m_type == QLatin1String("increase") && !(diff > 0)) return false;
    if (m_type == QLatin1String("decrease") && !(diff < 0)) return false;
    return true;
}

void StockAdjustmentsHistoryController::count() {
    m_total = int(displayedRows().size());
    // Counting starts again from zero each time, as the displayed rows change with each filter.
    m_increase = m_decrease = m_purchase = m_sale = 0;
    for (const QVariantMap& row : displayedRows()) {
        const double diff = number(row, QStringLiteral("difference"));
        if (diff > 0) ++m_increase;
        if (diff < 0) ++m_decrease;
        const QString reason = row.value(QStringLiteral("reason")).toString();
        // An edit counts with the kind it corrects, while returns and deletions enter neither
        // number. Rows of purchase +5, sale_edit -2 and damage -1 give total 3, increase 1,
        // decrease 2, purchase 1 and sale 1.
        if (reason == QLatin1String("purchase") || reason == QLatin1String("purchase_edit")) ++m_purchase;
        if (reason == QLatin1String("sale") || reason == QLatin1String("sale_edit")) ++m_sale;
    }
}

void StockAdjustmentsHistoryController::filterByReason(const QString& reason) {
    m_reason = reason;
    refilter();
}

void StockAdjustmentsHistoryController::filterByType(const QString& type) {
    m_type = type;
    refilter();
}

void StockAdjustmentsHistoryController::resetFilters() {
    setPeriod(QStringLiteral("all"));
    // "all" is the value keeps() takes as no filter; an empty text as the reason would let through
    // only rows without one.
    m_reason = m_type = QStringLiteral("all");
    refilter();
}
