#pragma once

#include "data/model/journal_entry_model.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The two rules every journal line meets, written once: an entry balances
// when its debits and credits are less than a cent apart, and a line moves
// its account's stored balance by the account's nature.
namespace LedgerRules {

// Debit and credit totals that balance: both finite and less than a cent
// (0.01) apart.
bool balances(double debit, double credit);
// The sums of the entries' totals (into debit and credit when given) and
// whether they balance.
bool entriesBalance(const QList<JournalEntryModel>& entries, double* debit = nullptr, double* credit = nullptr);

// Moves the stored current_balance of the account by a line, by its nature
// (AccountNature::balanceChange) (a stored
// balance that is no number counts as 0), and sets its updated_at to
// `stampedAt` when one is given. Taking a line off is moving it with debit
// and credit swapped. False, with nothing written, when no account has the
// id. PostingError when SQLite refuses.
bool moveBalance(const QSqlDatabase& db, qint64 accountId, double debit, double credit,
                 const QString& stampedAt = QString());

}  // namespace LedgerRules
