#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/model/expenses_model.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The local expenses list as paged queries (SqlPagedRows): newest date
// first, within a date the highest id first, its search and filters run in
// SQL, so a shop's years of expenses are never held to show a screen of them.
namespace ExpensesListRows {

struct Filter {
    // Lower-cased text found in the title, the description or the number;
    // empty: every expense.
    QString search{};
    std::optional<QString> category{};
    // Both or neither: one date alone filters nothing.
    std::optional<QDate> from{};
    std::optional<QDate> to{};
};

struct Totals {
    qsizetype count = 0;
    double amount = 0;
};

SqlRowsQuery filtered(const Filter& f);
// The expense at the statement's current position.
ExpensesModel read(const QSqlQuery& q);
// The count and the sum of the amounts of the expenses that pass f: from the
// expenses' kept tally without a search, else summed over the matches.
// Throws SqlRunner::Error.
Totals totals(const QSqlDatabase& db, const Filter& f);
// Every stored category, in the order of its newest expense. Throws SqlRunner::Error.
QStringList categories(const QSqlDatabase& db);

}  // namespace ExpensesListRows
