#pragma once

#include <QString>
#include <QVariant>

// An account's nature, read one way everywhere: which side its balance
// grows on, what a line moves it by, the word a screen or paper shows for
// it, and the same rule in SQL for the reports that sum lines in the store.
// A nature that says nothing (missing, null or empty) is a debit account, as
// the journal has always walked it; "credit" is a credit account, and so is
// any other text.
namespace AccountNature {

// Whether an account of `nature` grows with debits.
bool growsWithDebit(const QVariant& nature);
// What a line of `debit` and `credit` adds to the balance of an account of
// `nature`: debit - credit when it grows with debits, else credit - debit.
double balanceChange(const QVariant& nature, double debit, double credit);
// The nature's word in the interface's language: "مدين" / "Debit" for a
// debit account (an empty nature too), "دائن" / "Credit" otherwise.
QString word(const QVariant& nature);

// The SQL forms, over SQL expressions fixed in the code (a column, a sum),
// never input: the condition that the nature in `natureSql` grows with
// debits, and what `debitSql` and `creditSql` add to its balance.
QString growsWithDebitSql(const QString& natureSql);
QString balanceChangeSql(const QString& natureSql, const QString& debitSql, const QString& creditSql);

}  // namespace AccountNature
