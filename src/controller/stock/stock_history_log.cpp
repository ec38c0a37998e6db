/*
 * Holds the rows of a stock log in three stages: all loaded, those that pass the period and the
 * subclass's filters, and those the search also keeps. finishLoad and refilter rebuild the last
 * two stages through applyFilters, then have the subclass count, then emit changed, in that order
 * because the count reads the displayed rows. A search starts again from the filtered stage.
 */
#include "controller/stock/stock_history_log.h"

#include "core/functions/app_clock.h"
#include "core/functions/json_read.h"

StockHistoryLog::StockHistoryLog(std::optional<QString> id, QStringList searchKeys, QObject* parent)
    : Controller(parent), m_id(std::move(id)), m_searchKeys(std::move(searchKeys)) {}

double StockHistoryLog::number(const QVariantMap& row, const QString& key) {
    return JsonRead::safeDouble(row.value(key));
}

QDateTime StockHistoryLog::createdAt(const QVariantMap& row) {
    const QString s = row.value(QStringLiteral("created_at")).toString().trimmed();
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    // Text that neither format reads gives an invalid time with no date, so "today" and "month"
    // drop such a row while "all" keeps it.
    if (!t.isValid()) t = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t;
}

QString StockHistoryLog::_formatDate(const QDateTime& when) { return when.toString(QStringLiteral("dd/MM/yyyy HH:mm")); }

bool StockHistoryLog::inPeriod(const QVariantMap& row, const QString& period, const QDateTime& now) {
    if (period == QLatin1String("all")) return true;
    const QDateTime at = createdAt(row);
    if (period == QLatin1String("today")) return at.date() == now.date();
    // Measured in seconds, not calendar days: at 12:00 on 10 June a row of 12:00 on 3 June is out
    // and one of 12:01 is in.
    if (period == QLatin1String("week")) return at > now.addSecs(-7 * 24 * 3600);
    if (period == QLatin1String("month"))
        return at.date().year() == now.date().year() && at.date().month() == now.date().month();
    return true;
}

void StockHistoryLog::startLoading() {
    // Only m_all is emptied here; the filtered and displayed rows stay until they are next
    // rebuilt.
    m_all.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
}

void StockHistoryLog::finishLoad(StatusRequest status, QList<QVariantMap> rows) {
    m_status = status;
    if (status == StatusRequest::success) {
        m_all = std::move(rows);
        applyFilters();
        count();
    }
    Q_EMIT changed();
}

bool StockHistoryLog::keeps(const QVariantMap&) const { return true; }

void StockHistoryLog::applyFilters() {
    // Read once, so a pass that crosses midnight judges all rows by the same day.
    const QDateTime now = m_now.value_or(AppClock::now());
    m_filtered.clear();
    for (const QVariantMap& row : m_all)
        if (inPeriod(row, m_period, now) && keeps(row)) m_filtered.append(row);
    // A filter change shows every filtered row again, whatever the search field holds.
    m_displayed = m_filtered;
}

void StockHistoryLog::refilter() {
    applyFilters();
    count();
    Q_EMIT changed();
}

void StockHistoryLog::filterByDate(const QString& period) {
    m_period = period;
    refilter();
}

void StockHistoryLog::search(const QString& text) {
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
                    // A row that matches in several fields is still shown once.
                    break;
                }
            }
        }
    }
    count();
    Q_EMIT changed();
}
