#include "data/data_source/local/accounts/local_accounts_data.h"

#include "data/data_source/local/accounts/ledger_balances.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/accounts/local_accounts_sql.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/local_journal_entry_helper.h"

#include <QStringList>

QVariantList LocalAccountsData::getFinalAccounts() const {
    return LocalAccountsSql::rows(
        QStringLiteral("SELECT * FROM accounts WHERE is_parent = 0 AND is_active = 1 ORDER BY code ASC"));
}

QVariantList LocalAccountsData::getLedgerAccounts() const {
    return LocalAccountsSql::rows(
        QStringLiteral("SELECT * FROM accounts a WHERE a.is_active = 1 AND (a.is_parent = 0 OR EXISTS "
                       "(SELECT 1 FROM journal_entry_lines l WHERE l.account_id = a.id)) ORDER BY a.code ASC"));
}

QVariantList LocalAccountsData::getAccountsByType(const QString& accountType, const QString& startDate,
                                                  const QString& endDate) const {
    return LedgerBalances::activeBalances(LocalAccountsSql::db(), startDate, endDate, accountType);
}

QVariantList LocalAccountsData::getTrialBalance(const QString& startDate, const QString& endDate) const {
    return LedgerBalances::trialBalance(LocalAccountsSql::db(), startDate, endDate);
}

QVariantList LocalAccountsData::getJournalEntries(const std::optional<QString>& startDate,
                                                  const std::optional<QString>& endDate,
                                                  const std::optional<QString>& referenceType,
                                                  std::optional<bool> isPosted) const {
    const LocalAccountsSql::JournalFilter filter =
        LocalAccountsSql::journalFilter(QString(), startDate, endDate, referenceType, isPosted);
    return LocalAccountsSql::rows(QStringLiteral("SELECT * FROM journal_entries%1 ORDER BY id DESC").arg(filter.where),
                                  filter.values);
}

QVariantList LocalAccountsData::getJournalEntryLines(qint64 entryId) const {
    return LocalAccountsSql::rows(
        QStringLiteral("SELECT l.*, a.code AS account_code, a.name_ar AS account_name_ar, a.name_en AS account_name_en, "
                       "cc.name_ar AS cost_center_name_ar, cc.name_en AS cost_center_name_en "
                       "FROM journal_entry_lines l JOIN accounts a ON a.id = l.account_id "
                       "LEFT JOIN cost_centers cc ON cc.id = l.cost_center_id "
                       "WHERE l.journal_entry_id = ? ORDER BY l.line_number ASC"),
        {entryId});
}

QString LocalAccountsData::generateEntryNumber() const {
    // One numbering rule for the whole journal: following the newest row
    // would collide with a higher number written before it.
    return LocalJournalEntryHelper::_generateEntryNumber();
}
