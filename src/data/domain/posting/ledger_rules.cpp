/*
 * Holds the balance test for journal totals and the update that moves an account's stored balance.
 * The test works on plain numbers; the update reads the account's nature first, because the sign
 * of the change depends on it, then adds the change in SQL.
 */
#include "data/domain/posting/ledger_rules.h"

#include "data/domain/posting/posting_sql.h"
#include "data/model/account_nature.h"

#include <cmath>

namespace LedgerRules {

bool balances(double debit, double credit) {
    // 100.00 against 100.004 balances, 100.00 against 100.02 does not. An infinite or NaN total
    // never does.
    return std::isfinite(debit) && std::isfinite(credit) && std::fabs(debit - credit) < 0.01;
}

bool entriesBalance(const QList<JournalEntryModel>& entries, double* debit, double* credit) {
    double d = 0;
    double c = 0;
    for (const JournalEntryModel& e : entries) {
        d += e.totalDebit;
        c += e.totalCredit;
    }
    if (debit) *debit = d;
    if (credit) *credit = c;
    return balances(d, c);
}

bool moveBalance(const QSqlDatabase& db, qint64 accountId, double debit, double credit, const QString& stampedAt) {
    QSqlQuery& read = PostingSql::run(db, QStringLiteral("SELECT account_nature FROM accounts WHERE id = ?"), {accountId});
    if (!read.next()) {
        read.finish();
        return false;
    }
    // Copied out before finish() ends the result set it is read from.
    const QVariant nature = read.value(0);
    read.finish();
    const double change = AccountNature::balanceChange(nature, debit, credit);
    // Without a stamp the row's updated_at stays as it was.
    if (stampedAt.isEmpty())
        PostingSql::run(db,
                        QStringLiteral("UPDATE accounts SET current_balance = COALESCE(CAST(current_balance AS REAL), 0) "
                                       "+ ? WHERE id = ?"),
                        {change, accountId})
            .finish();
    else
        PostingSql::run(db,
                        QStringLiteral("UPDATE accounts SET current_balance = COALESCE(CAST(current_balance AS REAL), 0) "
                                       "+ ?, updated_at = ? WHERE id = ?"),
                        {change, stampedAt, accountId})
            .finish();
    return true;
}

}  // namespace LedgerRules
