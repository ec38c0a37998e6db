#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One bank account of the treasury screens and vouchers. Ids and amounts are held as
// text as rows and replies give them ("1" and "0" for the flags of a row).
class BankModel {
public:
    std::optional<QString> id;
    std::optional<QString> branchId;
    std::optional<QString> bankNameAr;
    std::optional<QString> bankNameEn;
    std::optional<QString> accountNumber;
    std::optional<QString> iban;
    std::optional<QString> swiftCode;
    std::optional<QString> initialBalance;
    std::optional<QString> currentBalance;
    std::optional<QString> branchName;
    std::optional<QString> accountType;  // kind of bank account
    std::optional<QString> description;
    std::optional<QString> isActive;
    std::optional<QString> isDefault;
    std::optional<QString> createdAt;
    std::optional<QString> accountId;  // the bank's account in the chart of accounts

    static BankModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
