#pragma once

// The balance reads of the ledger on a given connection: LocalAccountsData
// runs them on the program's one connection, the statements' worker on a
// read-only connection of its own. Every failure is SqlRunner::Error.

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace LedgerBalances {

// Active accounts (of the type, when given; parents included), by code: id,
// code, name_ar, name_en, account_type, account_nature, opening_balance and
// current_balance = opening_balance + the posted movement between the two
// dates (both included), period closings left out.
// Without a type each row also holds in_trial: whether the trial balance lists it.
QVariantList activeBalances(const QSqlDatabase& db, const QString& startDate, const QString& endDate,
                            const std::optional<QString>& accountType = std::nullopt);
// The trial balance's rows from an untyped activeBalances read.
QVariantList trialRowsOf(const QVariantList& balances);
// Active accounts that are leaves or have a posted line of their own, by
// code: the balance row (without opening_balance) plus debit and credit (the
// balance on its side by the account's nature).
QVariantList trialBalance(const QSqlDatabase& db, const QString& startDate, const QString& endDate);

// {"account": the row, "transactions": LedgerLines of the posted lines of the period
// (both dates included) but period closings, reversed entries and their
// reversals alike, by date, entry id and line number, each with its
// running_balance from the stored opening balance by the account's nature,
// "summary": opening_balance, total_debit, total_credit, closing_balance,
// transaction_count}. AccountRefusal "الحساب غير موجود" for an unknown account.
QVariantMap accountStatement(const QSqlDatabase& db, qint64 accountId, const QString& startDate, const QString& endDate);

}  // namespace LedgerBalances
