#pragma once

#include "data/model/cash_holder_fields.h"

// One bank account of the treasury screens and vouchers: the holder's fields
// and the bank's own.
class BankModel : public CashHolderFields {
public:
    std::optional<QString> bankNameAr;
    std::optional<QString> bankNameEn;
    std::optional<QString> accountNumber;
    std::optional<QString> iban;
    std::optional<QString> swiftCode;
    std::optional<QString> branchName;
    std::optional<QString> accountType;  // kind of bank account

    static BankModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
