#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

// The key figures of the local dashboard, each one statement on the shared
// database. A figure is empty when its statement failed (no database, a
// missing table or column), never a made-up 0.
class LocalHomeData {
public:
    // The statements as run, for whoever measures them against bare SQLite.
    static const QString kTodaySalesSql;
    static const QString kDeferredInvoicesSql;
    static const QString kMonthPurchasesSql;
    static const QString kLowStockSql;
    static const QString kTreasurySql;

    static QVariantList todaySalesArgs(const QDate& today);
    static QVariantList monthPurchasesArgs(const QDate& today);

    // Sales of that calendar day (created_at in local time).
    std::optional<double> todaySales(const QDate& today) const;
    // Deferred sales invoices of every date.
    std::optional<qint64> deferredInvoicesCount() const;
    // Purchases from the first of today's month on.
    std::optional<double> monthPurchases(const QDate& today) const;
    // Items with at least one unit row between 0 and threshold, both included.
    std::optional<qint64> lowStockCount(int threshold) const;
    // Active cash boxes; banks are no part of it.
    std::optional<double> treasuryBalance() const;

private:
    static std::optional<QString> firstValue(const QString& sql, const QVariantList& args);
};
