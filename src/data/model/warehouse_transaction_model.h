#pragma once

#include "data/model/transaction_item_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A store voucher ("in" receives goods, "out" issues them). Its lines travel
// as one JSON array text, locally in the column items and online in the form
// field of the same name.
struct WarehouseTransactionModel {
    std::optional<QString> id;
    QString type = QStringLiteral("in");
    QString invoiceNumber;
    QDateTime date;
    std::optional<QString> branchId;
    std::optional<QString> branchNameAr;
    std::optional<QString> branchNameEn;
    QList<TransactionItemModel> items;
    std::optional<QString> notes;
    std::optional<QString> createdBy;
    std::optional<QDateTime> createdAt;

    static WarehouseTransactionModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;

    // The lines of an "items" value. Text (possibly HTML-escaped by the
    // server) that does not decode to an array of line objects gives no
    // lines; an already decoded list must hold line objects.
    static QList<TransactionItemModel> readLines(const QVariant& items);
    // Lines as the one JSON array text that is stored and sent.
    static QString linesText(const QList<TransactionItemModel>& lines);
    double totalQuantity() const;
};
