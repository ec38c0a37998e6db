#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// What every stock log does once its rows are in, local or online, of
// adjustments or of transfers: the period filter and the subclass's own
// filters, the search over named fields and the counts of what is shown, all
// in memory. A subclass fetches the rows (startLoading, then setLoaded on
// success), adds its filters and counts what is shown.
class StockHistoryLog : public Controller {
    Q_OBJECT
public:
    void onInit() override { getData(); }

    virtual void getData() = 0;
    void refreshData() { getData(); }
    void filterByDate(const QString& period);
    void search(const QString& text);

    StatusRequest statusRequest() const { return m_status; }
    QString selectedPeriod() const { return m_period; }

    // A numeric field of a row; 0 when missing or not a number.
    static double number(const QVariantMap& row, const QString& key);
    // "created_at" as stored: ISO-8601 or "yyyy-MM-dd HH:mm:ss", local time.
    static QDateTime createdAt(const QVariantMap& row);
    // "all" (or any value it does not know) keeps every row; "today" the same
    // calendar day as now, "week" strictly after now less 7 days, "month" the
    // same calendar month.
    static bool inPeriod(const QVariantMap& row, const QString& period, const QDateTime& now);
    // "05/03/2024 07:08".
    static QString _formatDate(const QDateTime& when);

    // The clock the period filter reads; tests pin it.
    void setClockForTesting(std::optional<QDateTime> now) { m_now = std::move(now); }

protected:
    // id: the stock row or item the log is of; searchKeys: the fields the
    // search field looks into.
    StockHistoryLog(std::optional<QString> id, QStringList searchKeys, QObject* parent);

    const std::optional<QString>& logId() const { return m_id; }
    const QList<QVariantMap>& allRows() const { return m_all; }
    const QList<QVariantMap>& filteredRows() const { return m_filtered; }
    const QList<QVariantMap>& displayedRows() const { return m_displayed; }

    // Clears the rows and shows the loading state.
    void startLoading();
    // Ends a load in status; the rows of a success are filtered and counted
    // with the current choices. Then tells the screen.
    void finishLoad(StatusRequest status, QList<QVariantMap> rows);
    void setPeriod(const QString& period) { m_period = period; }
    // Filters and counts again, then tells the screen.
    void refilter();

    // Whether the subclass's own filters keep a row of the chosen period.
    virtual bool keeps(const QVariantMap& row) const;
    // Counts the shown rows.
    virtual void count() = 0;

private:
    void applyFilters();

    std::optional<QString> m_id;
    QStringList m_searchKeys;
    QList<QVariantMap> m_all;
    QList<QVariantMap> m_filtered;
    QList<QVariantMap> m_displayed;
    StatusRequest m_status = StatusRequest::none;
    QString m_period = QStringLiteral("all");
    std::optional<QDateTime> m_now;
};
