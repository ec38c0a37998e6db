#pragma once

#include "data/model/expenses_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// What a local expense's save writes: the expense row and, paid at once, its
// payment voucher; with the entry wanted, the voucher's automatic entry.
struct LocalExpenseSave {
    QVariantMap row;        // the eleven columns of the expense
    QVariantMap voucher;    // the voucher's keys; notes and source_id are filled with the new id
    bool postEntry = false;
    // The automatic entry's arguments.
    std::optional<qint64> costCenterId{};
    double total = 0;
    double net = 0;
    double tax = 0;
    QString userId{};
    // Whether the cash box's or bank's balance may go below zero.
    bool allowNegativeBalance = false;
};

// The local table "expenses" and the one-commit roads that write it.
class LocalExpensesData {
public:
    // Every expense, newest date first, within a date the highest id first.
    // Throws SqlRunner::Error.
    QList<ExpensesModel> getData() const;
    // Inserts the row with both time stamps set to now; the new id. Throws SqlRunner::Error.
    qint64 addData(QVariantMap row) const;

    // The expense row, its voucher with the money move, and (postEntry) the
    // voucher's entry under ONE commit. The balance is checked again inside.
    // A failure of the expense, its voucher or its entry (a closed period, a
    // missing account) leaves nothing ("failure" with why). Answers
    // {"status", "message", "expense_id", "voucher_id"}.
    QVariantMap saveExpense(const LocalExpenseSave& save) const;

    // Updates the row whose "id" the map holds; the number of rows changed
    // (0 when none has that id or the update failed).
    int editData(const QVariantMap& values) const;

    // The expense, its voucher, the money given back and the voucher's entry
    // reversed through the posting core, in one commit. Answers
    // {"status": "success"|"error", "message"}.
    QVariantMap deleteData(const QString& id) const;

};
