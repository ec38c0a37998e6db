#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One movement of a cash box or a bank account, as the movement screens and
// statements show it. Every field is text or absent, as the row gave it.
class CashMovementModel {
public:
    std::optional<QString> id;
    std::optional<QString> transactionType;  // "in" or "out"
    std::optional<QString> amount;
    std::optional<QString> referenceType;
    std::optional<QString> referenceId;
    std::optional<QString> balanceBefore;
    std::optional<QString> balanceAfter;
    std::optional<QString> description;
    std::optional<QString> createdAt;
    std::optional<QString> referenceNumber;  // only a server answer carries one
};

// A movement of a cash box, with the box's Arabic name joined in.
class TreasuryTransactionModel : public CashMovementModel {
public:
    std::optional<QString> treasuryId;
    std::optional<QString> treasuryName;

    static TreasuryTransactionModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};

// A movement of a bank account, with the bank's Arabic name and account number.
class BankTransactionModel : public CashMovementModel {
public:
    std::optional<QString> bankId;
    std::optional<QString> bankNameAr;
    std::optional<QString> accountNumber;

    static BankTransactionModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
