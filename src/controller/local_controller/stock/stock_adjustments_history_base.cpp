#include "controller/local_controller/stock/stock_adjustments_history_base.h"

StockAdjustmentsHistoryBase::StockAdjustmentsHistoryBase(std::optional<QString> stockId, QStringList searchKeys,
                                                         QObject* parent)
    : Controller(parent), m_stockId(std::move(stockId)), m_searchKeys(std::move(searchKeys)) {}

double StockAdjustmentsHistoryBase::number(const QVariantMap& row, const QString& key) {
    bool ok = false;
    const double d = row.value(key).toString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

QDateTime StockAdjustmentsHistoryBase::createdAt(const QVariantMap& row) {
    const QString s = row.value(QStringLiteral("created_at")).toString().trimmed();
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid()) t = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t;
}

QString StockAdjustmentsHistoryBase::_formatDate(const QDateTime& when) {
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

bool StockAdjustmentsHistoryBase::inPeriod(const QVariantMap& row, const QString& period, const QDateTime& now) {
    if (period == QLatin1String("all")) return true;
    const QDateTime at = createdAt(row);
    if (period == QLatin1String("today")) return at.date() == now.date();
    if (period == QLatin1String("week")) return at > now.addSecs(-7 * 24 * 3600);
    if (period == QLatin1String("month"))
        return at.date().year() == now.date().year() && at.date().month() == now.date().month();
    return true;
}

void StockAdjustmentsHistoryBase::startLoading() {
    m_all.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
}

void StockAdjustmentsHistoryBase::setLoaded(QList<QVariantMap> rows) {
    m_all = std::move(rows);
    _applyFilters();
    _calculateStatistics();
}

void StockAdjustmentsHistoryBase::_applyFilters() {
    const QDateTime now = m_now.value_or(QDateTime::currentDateTime());
    m_filtered.clear();
    for (const QVariantMap& row : m_all) {
        if (!inPeriod(row, m_period, now)) continue;
        if (m_reason != QLatin1String("all") && row.value(QStringLiteral("reason")).toString() != m_reason) continue;
        const double diff = number(row, QStringLiteral("difference"));
        if (m_type == QLatin1String("increase") && !(diff > 0)) continue;
        if (m_type == QLatin1String("decrease") && !(diff < 0)) continue;
        m_filtered.append(row);
    }
    // A filter change shows every filtered row again, whatever the search field holds.
    m_displayed = m_filtered;
}

void StockAdjustmentsHistoryBase::_calculateStatistics() {
    m_total = int(m_displayed.size());
    m_increase = m_decrease = m_purchase = m_sale = 0;
    for (const QVariantMap& row : m_displayed) {
        const double diff = number(row, QStringLiteral("difference"));
        if (diff > 0) ++m_increase;
        if (diff < 0) ++m_decrease;
        const QString reason = row.value(QStringLiteral("reason")).toString();
        if (reason == QLatin1String("purchase") || reason == QLatin1String("purchase_edit")) ++m_purchase;
        if (reason == QLatin1String("sale") || reason == QLatin1String("sale_edit")) ++m_sale;
    }
}

void StockAdjustmentsHistoryBase::refilter() {
    _applyFilters();
    _calculateStatistics();
    Q_EMIT changed();
}

void StockAdjustmentsHistoryBase::filterByDate(const QString& period) {
    m_period = period;
    refilter();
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
    m_period = m_reason = m_type = QStringLiteral("all");
    refilter();
}

void StockAdjustmentsHistoryBase::search(const QString& text) {
    if (text.isEmpty()) {
        m_displayed = m_filtered;
    } else {
        const QString needle = text.toLower();
        m_displayed.clear();
        for (const QVariantMap& row : m_filtered) {
            for (const QString& key : m_searchKeys) {
                const QVariant v = row.value(key);
                if (v.isValid() && !v.isNull() && v.toString().toLower().contains(needle)) {
                    m_displayed.append(row);
                    break;
                }
            }
        }
    }
    _calculateStatistics();
    Q_EMIT changed();
}
