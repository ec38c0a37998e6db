#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// One line of a store voucher, a snapshot of the item at the time of the voucher.
struct TransactionItemModel {
    QString itemId;
    QString itemCode;
    QString itemNameAr;
    QString itemNameEn;
    double quantity = 0;

    static TransactionItemModel fromJson(const QVariantMap& json);
    // The same rules on an object of a decoded JSON array.
    static TransactionItemModel fromJsonObject(const QJsonObject& json);
    QVariantMap toJson() const;
};
