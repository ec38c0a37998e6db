#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// What the local and the online adjustments logs do alike once their rows are
// in: filter by period, reason and type, search and count in memory. A
// subclass only fetches the rows and hands them over with setLoaded().
class StockAdjustmentsHistoryBase : public Controller {
    Q_OBJECT
public:
    void onInit() override { getData(); }

    virtual void getData() = 0;
    void refreshData() { getData(); }
    void filterByDate(const QString& period);
    void filterByReason(const QString& reason);
    void filterByType(const QString& type);
    void resetFilters();
    void search(const QString& text);

    const std::optional<QString>& stockId() const { return m_stockId; }
    StatusRequest statusRequest() const { return m_status; }
    const QList<QVariantMap>& allAdjustments() const { return m_all; }
    const QList<QVariantMap>& filteredAdjustments() const { return m_filtered; }
    const QList<QVariantMap>& displayedAdjustments() const { return m_displayed; }
    QString selectedPeriod() const { return m_period; }
    QString selectedReason() const { return m_reason; }
    QString selectedType() const { return m_type; }
    int totalCount() const { return m_total; }
    int increaseCount() const { return m_increase; }
    int decreaseCount() const { return m_decrease; }
    int purchaseCount() const { return m_purchase; }
    int saleCount() const { return m_sale; }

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
    // searchKeys: the fields the search field looks into.
    StockAdjustmentsHistoryBase(std::optional<QString> stockId, QStringList searchKeys, QObject* parent);

    // Clears the rows and shows the loading state.
    void startLoading();
    // The rows of a successful load, filtered and counted with the current choices.
    void setLoaded(QList<QVariantMap> rows);
    void setStatus(StatusRequest status) { m_status = status; }

private:
    void _applyFilters();
    void _calculateStatistics();
    void refilter();

    std::optional<QString> m_stockId;
    QStringList m_searchKeys;
    QList<QVariantMap> m_all;
    QList<QVariantMap> m_filtered;
    QList<QVariantMap> m_displayed;
    StatusRequest m_status = StatusRequest::none;
    QString m_period = QStringLiteral("all");
    QString m_reason = QStringLiteral("all");
    QString m_type = QStringLiteral("all");
    int m_total = 0;
    int m_increase = 0;
    int m_decrease = 0;
    int m_purchase = 0;
    int m_sale = 0;
    std::optional<QDateTime> m_now;
};
