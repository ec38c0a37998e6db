#pragma once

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

// Whether an account of `nature` grows with debits: "debit", and also an
// account whose nature says nothing (missing or empty), which the journal
// has always walked as debit. Any other nature ("credit") grows with credits.
bool growsWithDebit(const QVariant& nature);
// What a line of `debit` and `credit` adds to the balance of an account of
// `nature`: debit - credit when it grows with debits, else credit - debit.
double balanceChange(const QVariant& nature, double debit, double credit);

// Moves the stored current_balance of the account by a line (a stored
// balance that is no number counts as 0), and sets its updated_at to
// `stampedAt` when one is given. Taking a line off is moving it with debit
// and credit swapped. False, with nothing written, when no account has the
// id. PostingError when SQLite refuses.
bool moveBalance(const QSqlDatabase& db, qint64 accountId, double debit, double credit,
                 const QString& stampedAt = QString());

}  // namespace LedgerRules
