#include "data/model/cash_movement_model.h"

#include "data/model/json_read.h"

void CashMovementModel::readCommon(const QVariantMap& json) {
    id = JsonRead::textOrNull(json, QStringLiteral("id"));
    transactionType = JsonRead::textOrNull(json, QStringLiteral("transaction_type"));
    amount = JsonRead::textOrNull(json, QStringLiteral("amount"));
    referenceType = JsonRead::textOrNull(json, QStringLiteral("reference_type"));
    referenceId = JsonRead::textOrNull(json, QStringLiteral("reference_id"));
    balanceBefore = JsonRead::textOrNull(json, QStringLiteral("balance_before"));
    balanceAfter = JsonRead::textOrNull(json, QStringLiteral("balance_after"));
    description = JsonRead::textOrNull(json, QStringLiteral("description"));
    createdAt = JsonRead::textOrNull(json, QStringLiteral("created_at"));
    referenceNumber = JsonRead::textOrNull(json, QStringLiteral("reference_number"));
}

void CashMovementModel::writeCommon(QVariantMap& m) const {
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("transaction_type"), JsonRead::value(transactionType));
    m.insert(QStringLiteral("amount"), JsonRead::value(amount));
    m.insert(QStringLiteral("reference_type"), JsonRead::value(referenceType));
    m.insert(QStringLiteral("reference_id"), JsonRead::value(referenceId));
    m.insert(QStringLiteral("balance_before"), JsonRead::value(balanceBefore));
    m.insert(QStringLiteral("balance_after"), JsonRead::value(balanceAfter));
    m.insert(QStringLiteral("description"), JsonRead::value(description));
    m.insert(QStringLiteral("created_at"), JsonRead::value(createdAt));
    m.insert(QStringLiteral("reference_number"), JsonRead::value(referenceNumber));
}

TreasuryTransactionModel TreasuryTransactionModel::fromJson(const QVariantMap& json) {
    TreasuryTransactionModel r;
    r.readCommon(json);
    r.treasuryId = JsonRead::textOrNull(json, QStringLiteral("treasury_id"));
    r.treasuryName = JsonRead::textOrNull(json, QStringLiteral("treasury_name"));
    return r;
}

QVariantMap TreasuryTransactionModel::toJson() const {
    QVariantMap m;
    writeCommon(m);
    m.insert(QStringLiteral("treasury_id"), JsonRead::value(treasuryId));
    m.insert(QStringLiteral("treasury_name"), JsonRead::value(treasuryName));
    return m;
}

BankTransactionModel BankTransactionModel::fromJson(const QVariantMap& json) {
    BankTransactionModel r;
    r.readCommon(json);
    r.bankId = JsonRead::textOrNull(json, QStringLiteral("bank_id"));
    r.bankNameAr = JsonRead::textOrNull(json, QStringLiteral("bank_name_ar"));
    r.accountNumber = JsonRead::textOrNull(json, QStringLiteral("account_number"));
    return r;
}

QVariantMap BankTransactionModel::toJson() const {
    QVariantMap m;
    writeCommon(m);
    m.insert(QStringLiteral("bank_id"), JsonRead::value(bankId));
    m.insert(QStringLiteral("bank_name_ar"), JsonRead::value(bankNameAr));
    m.insert(QStringLiteral("account_number"), JsonRead::value(accountNumber));
    return m;
}
