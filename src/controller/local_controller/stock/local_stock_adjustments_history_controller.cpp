#include "controller/local_controller/stock/local_stock_adjustments_history_controller.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

LocalStockAdjustmentsHistoryController::LocalStockAdjustmentsHistoryController(std::optional<QString> stockId,
                                                                               QObject* parent)
    : Controller(parent), m_stockId(std::move(stockId)) {}

double LocalStockAdjustmentsHistoryController::number(const QVariantMap& row, const QString& key) {
    bool ok = false;
    const double d = row.value(key).toString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

QDateTime LocalStockAdjustmentsHistoryController::createdAt(const QVariantMap& row) {
    const QString s = row.value(QStringLiteral("created_at")).toString().trimmed();
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid()) t = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t;
}

QString LocalStockAdjustmentsHistoryController::_formatDate(const QDateTime& when) {
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

void LocalStockAdjustmentsHistoryController::getData() {
    m_all.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    try {
        bool ok = true;
        const qint64 id = m_stockId ? m_stockId->toLongLong(&ok) : 0;
        if (!ok) throw std::runtime_error("the stock id is not a whole number");
        const QList<QVariantMap> rows = m_stockData.getAdjustmentsHistory(id);
        if (rows.isEmpty()) {
            m_status = StatusRequest::empty;
        } else {
            m_all = rows;
            m_status = StatusRequest::success;
            _applyFilters();
            _calculateStatistics();
        }
    } catch (const std::exception& e) {
        qDebug().noquote() << "stock history: load failed:" << e.what();
        m_status = StatusRequest::failure;
    }
    Q_EMIT changed();
}

void LocalStockAdjustmentsHistoryController::_applyFilters() {
    const QDateTime now = m_now.value_or(QDateTime::currentDateTime());
    m_filtered.clear();
    for (const QVariantMap& row : m_all) {
        if (m_period != QLatin1String("all")) {
            const QDateTime at = createdAt(row);
            if (m_period == QLatin1String("today") && at.date() != now.date()) continue;
            if (m_period == QLatin1String("week") && !(at > now.addSecs(-7 * 24 * 3600))) continue;
            if (m_period == QLatin1String("month") &&
                (at.date().year() != now.date().year() || at.date().month() != now.date().month()))
                continue;
        }
        if (m_reason != QLatin1String("all") && row.value(QStringLiteral("reason")).toString() != m_reason) continue;
        const double diff = number(row, QStringLiteral("difference"));
        if (m_type == QLatin1String("increase") && !(diff > 0)) continue;
        if (m_type == QLatin1String("decrease") && !(diff < 0)) continue;
        m_filtered.append(row);
    }
    // A filter change shows every filtered row again, whatever the search field holds.
    m_displayed = m_filtered;
}

void LocalStockAdjustmentsHistoryController::_calculateStatistics() {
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

void LocalStockAdjustmentsHistoryController::filterByDate(const QString& period) {
    m_period = period;
    _applyFilters();
    _calculateStatistics();
    Q_EMIT changed();
}

void LocalStockAdjustmentsHistoryController::filterByReason(const QString& reason) {
    m_reason = reason;
    _applyFilters();
    _calculateStatistics();
    Q_EMIT changed();
}

void LocalStockAdjustmentsHistoryController::filterByType(const QString& type) {
    m_type = type;
    _applyFilters();
    _calculateStatistics();
    Q_EMIT changed();
}

void LocalStockAdjustmentsHistoryController::resetFilters() {
    m_period = m_reason = m_type = QStringLiteral("all");
    _applyFilters();
    _calculateStatistics();
    Q_EMIT changed();
}

void LocalStockAdjustmentsHistoryController::search(const QString& text) {
    if (text.isEmpty()) {
        m_displayed = m_filtered;
    } else {
        const QString needle = text.toLower();
        m_displayed.clear();
        for (const QVariantMap& row : m_filtered) {
            const auto has = [&row, &needle](const char* key) {
                const QVariant v = row.value(QString::fromLatin1(key));
                return v.isValid() && !v.isNull() && v.toString().toLower().contains(needle);
            };
            if (has("item_name_ar") || has("notes")) m_displayed.append(row);
        }
    }
    _calculateStatistics();
    Q_EMIT changed();
}
