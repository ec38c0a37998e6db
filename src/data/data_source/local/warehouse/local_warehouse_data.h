#pragma once

#include "data/model/warehouse_transaction_model.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The local store-room tables. Reads give the rows as column maps; writes
// answer {"status": "success"|"failure", "message"?, "code"?, "report_id"?}.
// Every write of more than one statement is one unit of work: a refusal or an
// error part-way leaves nothing written. Database errors and unreadable
// numbers are thrown (SqlRunner::Error), never turned into a status.
class LocalWarehouseData {
public:
    QVariantList getCategories() const;
    QVariantList getItems() const;
    QVariantList getTransactions() const;
    // The same rows read straight into records, in the same order: what a
    // screen load uses, without a map per voucher. Throws
    // JsonRead::RecordReadError for a row the record cannot read.
    QList<WarehouseTransactionModel> getTransactionRecords() const;
    QVariantList getInventoryReports() const;
    QVariantList getInventoryReportItems(qint64 reportId) const;

    // category: "name_ar", "name_en", "prefix", "color", "icon", "is_active".
    QVariantMap addCategory(QVariantMap category) const;
    // item: "name_ar", "name_en", "category_id". Answers the new "code".
    QVariantMap addItem(QVariantMap item) const;
    // item: "id", "name_ar", "name_en", "category_id".
    QVariantMap updateItem(QVariantMap item) const;
    QVariantMap deleteItem(const QString& id) const;
    // voucher: "type", "invoice_number", "date", "items" (JSON array text), "notes".
    QVariantMap addTransaction(QVariantMap voucher) const;
    QVariantMap deleteTransaction(const QString& id) const;
    // lines: "id", "code", "name_ar", "name_en", "category_name_ar",
    // "category_name_en", "stock_at_report". Answers "report_id".
    QVariantMap saveInventoryReport(const QVariantList& lines, const QString& notes) const;
    QVariantMap deleteInventoryReport(qint64 reportId) const;

    // Refusal texts, shown to the user as they are.
    static inline const QString kPrefixUsed = QStringLiteral("البادئة مستخدمة مسبقاً");
    static inline const QString kCategoryMissing = QStringLiteral("الفئة غير موجودة");
    static inline const QString kNumberUsed = QStringLiteral("رقم الفاتورة موجود مسبقاً");
    static inline const QString kItemMissing = QStringLiteral("الصنف غير موجود");
    static inline const QString kVoucherMissing = QStringLiteral("المعاملة غير موجودة");
    static inline const QString kBadQuantity = QStringLiteral("كمية غير صالحة: ");

    // The code after `highest` in a department: prefix, "-", at least four digits.
    static QString codeFor(const QString& prefix, qint64 number);
    // The stock class thresholds shared by the counts and the screens.
    static bool isInStock(double stock) { return stock > 10; }
    static bool isLowStock(double stock) { return stock > 0 && stock <= 10; }
};
