#include "data/model/bank_model.h"

#include "data/model/json_read.h"

BankModel BankModel::fromJson(const QVariantMap& json) {
    BankModel r;
    r.id = JsonRead::text(json, QStringLiteral("id"));
    r.branchId = JsonRead::textOrNull(json, QStringLiteral("branch_id"));
    r.bankNameAr = JsonRead::string(json, QStringLiteral("bank_name_ar"));
    r.bankNameEn = JsonRead::string(json, QStringLiteral("bank_name_en"));
    r.accountNumber = JsonRead::string(json, QStringLiteral("account_number"));
    r.iban = JsonRead::string(json, QStringLiteral("iban"));
    r.swiftCode = JsonRead::string(json, QStringLiteral("swift_code"));
    r.initialBalance = JsonRead::text(json, QStringLiteral("initial_balance"));
    r.currentBalance = JsonRead::text(json, QStringLiteral("current_balance"));
    r.branchName = JsonRead::string(json, QStringLiteral("branch_name"));
    r.accountType = JsonRead::string(json, QStringLiteral("account_type"));
    r.description = JsonRead::string(json, QStringLiteral("description"));
    r.isActive = JsonRead::text(json, QStringLiteral("is_active"));
    r.isDefault = JsonRead::text(json, QStringLiteral("is_default"));
    r.createdAt = JsonRead::textOrNull(json, QStringLiteral("created_at"));
    r.accountId = JsonRead::textOrNull(json, QStringLiteral("account_id"));
    return r;
}

QVariantMap BankModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("branch_id"), JsonRead::value(branchId));
    m.insert(QStringLiteral("bank_name_ar"), JsonRead::value(bankNameAr));
    m.insert(QStringLiteral("bank_name_en"), JsonRead::value(bankNameEn));
    m.insert(QStringLiteral("account_number"), JsonRead::value(accountNumber));
    m.insert(QStringLiteral("iban"), JsonRead::value(iban));
    m.insert(QStringLiteral("swift_code"), JsonRead::value(swiftCode));
    m.insert(QStringLiteral("initial_balance"), JsonRead::value(initialBalance));
    m.insert(QStringLiteral("current_balance"), JsonRead::value(currentBalance));
    m.insert(QStringLiteral("branch_name"), JsonRead::value(branchName));
    m.insert(QStringLiteral("account_type"), JsonRead::value(accountType));
    m.insert(QStringLiteral("description"), JsonRead::value(description));
    m.insert(QStringLiteral("is_active"), JsonRead::value(isActive));
    m.insert(QStringLiteral("is_default"), JsonRead::value(isDefault));
    m.insert(QStringLiteral("created_at"), JsonRead::value(createdAt));
    m.insert(QStringLiteral("account_id"), JsonRead::value(accountId));
    return m;
}
