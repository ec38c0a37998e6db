#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QString>
#include <QVariantMap>

// The company server's store-room endpoints: one form POST each, the answer
// handed back as it came (a failure state or the server's JSON object). The
// server keeps numbering, stock checks and stock moves.
class OnlineWarehouseData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    // fields: "user_type" and, only when one is selected, "branch_id".
    void getCategories(const QVariantMap& fields, QObject* receiver, Done done) const;
    // fields: "name_ar", "name_en", "prefix", "color", "icon", "branch_id".
    void addCategory(const QVariantMap& fields, QObject* receiver, Done done) const;
    // fields: "user_type", "branch_id" (empty when none is selected).
    void getItems(const QVariantMap& fields, QObject* receiver, Done done) const;
    // fields: "name_ar", "name_en", "category_id", "branch_id".
    void addItem(const QVariantMap& fields, QObject* receiver, Done done) const;
    // fields: "item_id", "name_ar", "name_en", "category_id".
    void updateItem(const QVariantMap& fields, QObject* receiver, Done done) const;
    void deleteItem(const QString& itemId, QObject* receiver, Done done) const;
    void getTransactions(const QVariantMap& fields, QObject* receiver, Done done) const;
    // A voucher is added through its SentOnceKind (warehouseTransaction).
    void deleteTransaction(const QString& transactionId, QObject* receiver, Done done) const;
    void getInventoryReports(const QVariantMap& fields, QObject* receiver, Done done) const;
    // fields: "branch_id", "notes", "items".
    void saveInventoryReport(const QVariantMap& fields, QObject* receiver, Done done) const;
    void getInventoryReportItems(const QString& reportId, QObject* receiver, Done done) const;
    void deleteInventoryReport(const QString& reportId, QObject* receiver, Done done) const;
};
