/*
 * Decides which adjustment rows pass the reason and type filters, and counts the displayed ones.
 * The filter methods store the choice first and then call refilter(), while keeps() judges a
 * single row and count() recounts from zero.
 */
#include "controller/stock/stock_adjustments_history_base.h"

bool StockAdjustmentsHistoryBase::keeps(const QVariantMap& row) const {
    if (m_reason != QLatin1String("all") && row.value(QStringLiteral("reason")).toString() != m_reason) return false;
    const double diff = number(row, QStringLiteral("difference"));
    // A difference of 0 is neither an increase nor a decrease, so such a row passes only when the
    // type filter is "all".
    if (m_type == QLatin1String("increase") && !(diff > 0)) return false;
    if (m_type == QLatin1String("decrease") && !(diff < 0)) return false;
    return true;
}

void StockAdjustmentsHistoryBase::count() {
    m_total = int(displayedRows().size());
    m_increase = m_decrease = m_purchase = m_sale = 0;
    for (const QVariantMap& row : displayedRows()) {
        const double diff = number(row, QStringLiteral("difference"));
        // Differences of 5, -2 and 0 give a total of 3 with one increase and one decrease, so the
        // two need not add up to the total.
        if (diff > 0) ++m_increase;
        if (diff < 0) ++m_decrease;
        const QString reason = row.value(QStringLiteral("reason")).toString();
        if (reason == QLatin1String("purchase") || reason == QLatin1String("purchase_edit")) ++m_purchase;
        if (reason == QLatin1String("sale") || reason == QLatin1String("sale_edit")) ++m_sale;
    }
}

void StockAdjustmentsHistoryBase::filterByReason(const QString& reason) {
    m_reason = reason;
    refilter();
}

void StockAdjustmentsHistoryBase::filterByType(const QString& type) {
    m_type = type;
    refilter();
}

void StockAdjustmentsHistoryBase::resetFilters() {
    setPeriod(QStringLiteral("all"));
    m_reason = m_type = QStringLiteral("all");
    refilter();
}
