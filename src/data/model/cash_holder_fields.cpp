#include "data/model/cash_holder_fields.h"

#include "core/functions/json_read.h"

void CashHolderFields::readShared(const QVariantMap& json) {
    id = JsonRead::text(json, QStringLiteral("id"));
    branchId = JsonRead::textOrNull(json, QStringLiteral("branch_id"));
    initialBalance = JsonRead::text(json, QStringLiteral("initial_balance"));
    currentBalance = JsonRead::text(json, QStringLiteral("current_balance"));
    description = JsonRead::string(json, QStringLiteral("description"));
    isActive = JsonRead::text(json, QStringLiteral("is_active"));
    isDefault = JsonRead::text(json, QStringLiteral("is_default"));
    createdAt = JsonRead::textOrNull(json, QStringLiteral("created_at"));
    accountId = JsonRead::textOrNull(json, QStringLiteral("account_id"));
}

void CashHolderFields::writeShared(QVariantMap& m) const {
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("branch_id"), JsonRead::value(branchId));
    m.insert(QStringLiteral("initial_balance"), JsonRead::value(initialBalance));
    m.insert(QStringLiteral("current_balance"), JsonRead::value(currentBalance));
    m.insert(QStringLiteral("description"), JsonRead::value(description));
    m.insert(QStringLiteral("is_active"), JsonRead::value(isActive));
    m.insert(QStringLiteral("is_default"), JsonRead::value(isDefault));
    m.insert(QStringLiteral("created_at"), JsonRead::value(createdAt));
    m.insert(QStringLiteral("account_id"), JsonRead::value(accountId));
}
