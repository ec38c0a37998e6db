/*
 * Copies an account between a map of stored column names and typed optional fields. fromJson and
 * toJson use the same 17 keys, so a key changed in one must be changed in the other, or that field
 * is lost when an account is read back from its own map.
 */
#include "data/model/account_model.h"

#include "core/functions/json_read.h"

AccountModel AccountModel::fromJson(const QVariantMap& json) {
    AccountModel r;
    r.id = JsonRead::integer(json, QStringLiteral("id"));
    r.branchId = JsonRead::textOrNull(json, QStringLiteral("branch_id"));
    r.code = JsonRead::string(json, QStringLiteral("code"));
    r.nameAr = JsonRead::string(json, QStringLiteral("name_ar"));
    r.nameEn = JsonRead::string(json, QStringLiteral("name_en"));
    // The parent is only an id here. Linking accounts into a tree is left to the caller, and so is
    // making is_parent agree with it.
    r.parentId = JsonRead::integer(json, QStringLiteral("parent_id"));
    r.level = JsonRead::integer(json, QStringLiteral("level"));
    r.accountType = JsonRead::string(json, QStringLiteral("account_type"));
    r.accountNature = JsonRead::string(json, QStringLiteral("account_nature"));
    r.isParent = JsonRead::integer(json, QStringLiteral("is_parent"));
    r.isActive = JsonRead::integer(json, QStringLiteral("is_active"));
    // Unlike the other fields, this one has a fallback, so it holds a value after every read.
    r.isSystem = JsonRead::parsedIntegerOr(json, QStringLiteral("is_system"), 0);
    // Both balances are taken as stored; the current one is not worked out from the opening one.
    r.openingBalance = JsonRead::realStrict(json, QStringLiteral("opening_balance"));
    r.currentBalance = JsonRead::realStrict(json, QStringLiteral("current_balance"));
    r.description = JsonRead::string(json, QStringLiteral("description"));
    r.createdAt = JsonRead::string(json, QStringLiteral("created_at"));
    r.updatedAt = JsonRead::string(json, QStringLiteral("updated_at"));
    return r;
}

// Every key is inserted even when its field is unset, so a caller that wants only part of an
// account has to remove the rest.
QVariantMap AccountModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("branch_id"), JsonRead::value(branchId));
    m.insert(QStringLiteral("code"), JsonRead::value(code));
    m.insert(QStringLiteral("name_ar"), JsonRead::value(nameAr));
    m.insert(QStringLiteral("name_en"), JsonRead::value(nameEn));
    m.insert(QStringLiteral("parent_id"), JsonRead::value(parentId));
    m.insert(QStringLiteral("level"), JsonRead::value(level));
    m.insert(QStringLiteral("account_type"), JsonRead::value(accountType));
    m.insert(QStringLiteral("account_nature"), JsonRead::value(accountNature));
    m.insert(QStringLiteral("is_parent"), JsonRead::value(isParent));
    m.insert(QStringLiteral("is_active"), JsonRead::value(isActive));
    m.insert(QStringLiteral("is_system"), JsonRead::value(isSystem));
    m.insert(QStringLiteral("opening_balance"), JsonRead::value(openingBalance));
    m.insert(QStringLiteral("current_balance"), JsonRead::value(currentBalance));
    m.insert(QStringLiteral("description"), JsonRead::value(description));
    m.insert(QStringLiteral("created_at"), JsonRead::value(createdAt));
    m.insert(QStringLiteral("updated_at"), JsonRead::value(updatedAt));
    return m;
}
