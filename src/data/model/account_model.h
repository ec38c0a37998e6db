#pragma once

#include <QString>
#include <QVariantMap>
#include <QList>

#include <optional>

// One account of the chart of accounts.
class AccountModel {
public:
    std::optional<qint64> id;
    std::optional<QString> branchId;
    std::optional<QString> code;
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;
    std::optional<qint64> parentId;  // absent for a top account
    std::optional<qint64> level;  // depth in the tree
    std::optional<QString> accountType;
    std::optional<QString> accountNature;  // "debit" or "credit"
    std::optional<qint64> isParent;
    std::optional<qint64> isActive;
    std::optional<qint64> isSystem;  // 0 when missing or not a whole number
    std::optional<double> openingBalance;
    std::optional<double> currentBalance;
    std::optional<QString> description;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    // The account's direct children, filled by the accounts tree; never read or
    // written by fromJson / toJson.
    std::optional<QList<AccountModel>> children;

    static AccountModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
