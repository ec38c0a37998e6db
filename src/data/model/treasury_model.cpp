#include "data/model/treasury_model.h"

#include "data/model/json_read.h"

TreasuryModel TreasuryModel::fromJson(const QVariantMap& json) {
    TreasuryModel r;
    r.id = JsonRead::text(json, QStringLiteral("id"));
    r.branchId = JsonRead::textOrNull(json, QStringLiteral("branch_id"));
    r.nameAr = JsonRead::string(json, QStringLiteral("name_ar"));
    r.nameEn = JsonRead::string(json, QStringLiteral("name_en"));
    r.initialBalance = JsonRead::text(json, QStringLiteral("initial_balance"));
    r.currentBalance = JsonRead::text(json, QStringLiteral("current_balance"));
    r.description = JsonRead::string(json, QStringLiteral("description"));
    r.isActive = JsonRead::text(json, QStringLiteral("is_active"));
    r.isDefault = JsonRead::text(json, QStringLiteral("is_default"));
    r.createdAt = JsonRead::textOrNull(json, QStringLiteral("created_at"));
    r.accountId = JsonRead::textOrNull(json, QStringLiteral("account_id"));
    return r;
}

QVariantMap TreasuryModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("branch_id"), JsonRead::value(branchId));
    m.insert(QStringLiteral("name_ar"), JsonRead::value(nameAr));
    m.insert(QStringLiteral("name_en"), JsonRead::value(nameEn));
    m.insert(QStringLiteral("initial_balance"), JsonRead::value(initialBalance));
    m.insert(QStringLiteral("current_balance"), JsonRead::value(currentBalance));
    m.insert(QStringLiteral("description"), JsonRead::value(description));
    m.insert(QStringLiteral("is_active"), JsonRead::value(isActive));
    m.insert(QStringLiteral("is_default"), JsonRead::value(isDefault));
    m.insert(QStringLiteral("created_at"), JsonRead::value(createdAt));
    m.insert(QStringLiteral("account_id"), JsonRead::value(accountId));
    return m;
}
