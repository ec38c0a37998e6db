/*
 * Reads accounts for pickers, in code order, and resolves a code to an id through
 * getAccountByCode. The lists differ in how they filter on type, on activity and on whether an
 * account is a parent.
 */
#include "data/data_source/local/accounts/local_accounts_data.h"

#include "data/data_source/local/accounts/local_accounts_sql.h"

QVariantList LocalAccountsData::getActiveAccounts(const std::optional<QString>& accountType) const {
    if (!accountType) return LocalAccountsSql::rows(QStringLiteral("SELECT * FROM accounts WHERE is_active = 1 ORDER BY code ASC"));
    return LocalAccountsSql::rows(
        QStringLiteral("SELECT * FROM accounts WHERE account_type = ? AND is_active = 1 ORDER BY code ASC"), {*accountType});
}

// An account with a null is_parent or is_active is left out, as null equals neither 0 nor 1.
QVariantList LocalAccountsData::getFinalAccountsOfType(const QString& accountType) const {
    return LocalAccountsSql::rows(QStringLiteral("SELECT * FROM accounts WHERE account_type = ? AND is_active = 1 "
                                                 "AND is_parent = 0 ORDER BY code ASC"),
                                  {accountType});
}

// Here null flags pass as leaf and active, unlike in getFinalAccountsOfType. Rows carry four
// columns, not the full account.
QVariantList LocalAccountsData::getExpenseFormAccounts() const {
    return LocalAccountsSql::rows(
        QStringLiteral("SELECT id, code, name_ar, name_en FROM accounts WHERE account_type = 'expense' "
                       "AND (is_parent = 0 OR is_parent IS NULL) AND (is_active = 1 OR is_active IS NULL) "
                       "ORDER BY code ASC"));
}

std::optional<qint64> LocalAccountsData::getAccountIdByCode(const QString& code) const {
    const std::optional<QVariantMap> row = getAccountByCode(code);
    if (!row) return std::nullopt;
    return row->value(QStringLiteral("id")).toLongLong();
}
