#pragma once

#include "data/model/stock_model.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The local stock screens' data: every stock row with its item, category and
// price, the log of one row, and the manual change of one row's quantity.
// Reads pass database errors on as SqlRunner::Error; the change never throws.
class LocalStockData {
public:
    static constexpr int kHistoryLimit = 50;
    static inline const QString kMissingRow = QStringLiteral("عنصر المخزون غير موجود");
    static inline const QString kUpdated = QStringLiteral("تم تحديث المخزون بنجاح");

    // Newest update first, then the item's Arabic name; one entry per stock row.
    QList<QVariantMap> getData() const;
    // The same rows as records, read straight from the columns (a list of
    // hundreds of thousands opens without a map per row); rows that cannot
    // be read are counted in skipped.
    QList<StockModel> getRecords(int* skipped = nullptr) const;
    // The newest kHistoryLimit log rows of the stock row, with the item's
    // names and the name of the user who made each change ("user_name").
    QList<QVariantMap> getAdjustmentsHistory(qint64 stockId) const;
    // Sets the row to newQuantity, keeps the catalogue unit's quantity in step
    // (never below 0) and logs the change, in one transaction.
    QVariantMap updateStockQuantity(const QString& notes, const QString& reason, qint64 stockId, const QVariant& userId,
                                    double newQuantity) const;

    // The list query, as the screen reads it (shared with the bench).
    static QString listSql();
};
