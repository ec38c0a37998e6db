/*
 * Saves a payment or receipt voucher together with its effects on the party and on the cash box or
 * bank. VoucherKind supplies what differs between the two tables, and saveVoucher runs the common
 * steps: take the number, insert the row, settle the party, move the cash, commit. The steps share
 * one SavedVoucherRow, so every written row carries the same amount, time and text. saveWithEntry
 * wraps a save and its journal entry in an outer unit, so that either both remain or neither does.
 * Statements go through one shared cache, which is why results are read and finished at once.
 */
#include "data/data_source/local/vouchers/voucher_saving.h"

#include "core/class/crud_outcome.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "core/services/error_log_service.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "core/functions/json_read.h"

#include <QDebug>
#include <QStringList>

#include <exception>
#include <optional>

namespace VoucherSaving {

bool isBlank(const QVariant& value) {
    return !value.isValid() || value.isNull() || value.toString().isEmpty();
}

// The whole text must be a number: "12" gives 12, while "12a" and an empty text give nullopt.
std::optional<qint64> idOf(const QVariant& value) {
    if (isBlank(value)) return std::nullopt;
    bool ok = false;
    const qint64 id = value.toString().toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// The cache is shared by all callers and hands out a reference, so a result must be read before
// the same SQL text is run again.
QSqlQuery& run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    static SqlStatementCache cache;
    return cache.run(db, sql, values);
}

namespace {

// Gives 0 for an empty table or a NULL number, so the next number can be counted from it. The
// query is finished here because it belongs to the cache and would otherwise stay open on its row.
qint64 firstNumberOf(QSqlQuery& q) {
    const qint64 n = q.next() && !q.value(0).isNull() ? q.value(0).toLongLong() : 0;
    q.finish();
    return n;
}

}  // namespace

// 42 becomes "000042" and 1234567 stays "1234567".
QString padded(qint64 number) { return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')); }

qint64 highestPaymentNumber(const QSqlDatabase& db) {
    // Ordered by the expression of its ext_ index: the highest is one step away.
    return firstNumberOf(run(db, QStringLiteral("SELECT CAST(voucher_number AS INTEGER) FROM payment_vouchers "
                                                "ORDER BY CAST(voucher_number AS INTEGER) DESC LIMIT 1")));
}

// substr from position 4 skips "RV-", so "RV-000123" counts as 123. The LIKE keeps numbers of
// another form out of the comparison.
qint64 highestReceiptNumber(const QSqlDatabase& db) {
    // The highest number, not the last row's: a number typed by hand or brought
    // over earlier would otherwise be handed out twice.
    return firstNumberOf(run(db, QStringLiteral("SELECT CAST(substr(voucher_number, 4) AS INTEGER) FROM receipt_vouchers "
                                                "WHERE voucher_number LIKE 'RV-%' "
                                                "ORDER BY CAST(substr(voucher_number, 4) AS INTEGER) DESC LIMIT 1")));
}

// Uses a query of its own instead of the cached ones, and turns a failed exec into an exception
// that carries the statement.
QVariantList allRows(const QString& sql) {
    QSqlQuery q(SqliteService::db());
    if (!q.exec(sql)) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), q.lastQuery());
    return SqlRunner::rowList(q);
}

// A key missing from the map still yields its column, with an invalid value that is bound as NULL.
// The column list therefore stays the same from save to save, and so does the INSERT text.
QList<Column> copied(const QVariantMap& values, std::initializer_list<const char*> keys) {
    QList<Column> out;
    out.reserve(qsizetype(keys.size()));
    for (const char* key : keys) {
        const QString name = QString::fromLatin1(key);
        out.append({name, values.value(name)});
    }
    return out;
}

namespace {

// The table and column names come from the code's fixed lists, never from input.
qint64 insertVoucherRow(const QSqlDatabase& db, const QString& table, const QList<Column>& columns) {
    QStringList names;
    QVariantList values;
    for (const Column& c : columns) {
        names.append(c.first);
        values.append(c.second);
    }
    // One placeholder per column, in the order of the names: three columns give "?, ?, ?".
    const QString marks = QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    QSqlQuery& insert = run(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(table, names.join(QStringLiteral(", ")), marks),
                            values);
    // Read before finish and before any other insert on this connection, which would replace the
    // last id.
    const qint64 id = insert.lastInsertId().toLongLong();
    insert.finish();
    return id;
}

// What the party's and the cash box's writes are given.
struct SavedVoucherRow {
    qint64 id = 0;
    QString number;
    QString now;
    double amount = 0;
    QString text;  // label + number
};

// Lowers the party's stored balance by the amount and records the payment against the voucher
// through reference_id, so the voucher row has to exist first. With a balance of 800 and an amount
// of 300 the party is left at 500. A voucher without a party skips both writes.
void payVoucherParty(const QSqlDatabase& db, const VoucherKind& kind, const QVariantMap& v, const SavedVoucherRow& row) {
    const std::optional<PaidParty> party = kind.paidParty(v);
    if (!party) return;
    run(db, QStringLiteral("UPDATE %1 SET balance = balance - ? WHERE id = ?").arg(kind.partyTable),
        {row.amount, party->id.toString()});
    const QVariant invoice = v.value(QStringLiteral("invoice_id"));
    const QVariant under = v.value(QStringLiteral("under_account"));
    // The values follow the placeholders of the INSERT below one by one. A blank invoice is stored
    // as NULL and an absent under_account as 0.
    QVariantList values{party->id, isBlank(invoice) ? QVariant() : invoice, row.id, row.amount, party->method,
                        kind.where, under.isNull() ? 0 : under.toInt(), row.text};
    // The optional payment_date sits just before created_at in the columns, the placeholders and
    // the values: ten values with it, nine without. Moving it in one place means moving it in all
    // three.
    if (kind.datesPayment) values.append(row.now);
    values.append(row.now);
    run(db,
        QStringLiteral("INSERT INTO %1 (%2, invoice_id, reference_id, paid_amount, payment_method, payment_type, "
                       "under_account, notes, %3created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, %4?)")
            .arg(kind.paymentsTable, kind.partyColumn,
                 kind.datesPayment ? QStringLiteral("payment_date, ") : QString(),
                 kind.datesPayment ? QStringLiteral("?, ") : QString()),
        values);
}

// A "cash" voucher moves the treasury named by treasury_id, a "bank" voucher the bank named by
// bank_id. With another method, or an owner id that is blank or not a number, no movement is
// written and the save goes on.
void moveVoucherCash(const QSqlDatabase& db, const VoucherKind& kind, const QVariantMap& v, const SavedVoucherRow& row) {
    const QString method = v.value(QStringLiteral("payment_method")).toString();
    const bool cash = method == QLatin1String("cash");
    const std::optional<qint64> owner = idOf(v.value(cash ? QStringLiteral("treasury_id") : QStringLiteral("bank_id")));
    if (!(cash || method == QLatin1String("bank")) || !owner) return;
    CashMovementWriter::move(db, cash ? CashKind::Treasury : CashKind::Bank, *owner,
                             {.direction = kind.direction, .amount = row.amount,
                              .referenceType = kind.where, .referenceId = row.id,
                              .description = row.text, .createdAt = row.now});
}

}  // namespace

// Every failure inside the try, from an unopened unit to a refused commit, leaves by exception
// before the success map is built. The caller gets a failure map instead, so this function reports
// database errors only through its answer.
QVariantMap saveVoucher(const VoucherKind& kind, const QVariantMap& v) {
    const QSqlDatabase db = SqliteService::db();
    try {
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        SavedVoucherRow row;
        // Taken inside the unit and just before the insert; the number the caller may have put in
        // the map is not used.
        row.number = kind.nextNumber(db);
        // Local time for every row of the save: the database's default is UTC,
        // which dates a voucher made after midnight on the day before.
        const QVariant givenTime = v.value(QStringLiteral("created_at"));
        row.now = kind.takesGivenTime && !isBlank(givenTime) ? givenTime.toString() : CashMovementWriter::nowText();
        QList<Column> columns = kind.columns(v);
        const QVariant invoice = v.value(QStringLiteral("invoice_id"));
        // Added after the kind's own columns, so kind.columns must not list these three again: SQL
        // would get the same column twice. An invoice that is absent or null is stored as empty
        // text here, whereas the payment row stores NULL.
        columns.append({{QStringLiteral("voucher_number"), row.number},
                        {QStringLiteral("invoice_id"), invoice.isNull() ? QVariant(QStringLiteral("")) : invoice},
                        {QStringLiteral("created_at"), row.now}});
        row.id = insertVoucherRow(db, kind.table, columns);
        // The balance, the payment row and the movement all use this one parsed amount, so they
        // cannot differ from each other.
        row.amount = JsonRead::safeDouble(v.value(QStringLiteral("amount")));
        row.text = kind.label + row.number;
        payVoucherParty(db, kind, v, row);
        moveVoucherCash(db, kind, v, row);
        if (!work.commit()) throw SqlRunner::Error(work.lastError());
        QVariantMap out{{QStringLiteral("status"), QStringLiteral("success")},
                        {QStringLiteral("voucher_id"), QString::number(row.id)},
                        {QStringLiteral("voucher_number"), row.number}};
        if (!kind.successMessage.isEmpty()) out.insert(QStringLiteral("message"), kind.successMessage);
        return out;
    } catch (const std::exception& e) {
        // An SqlRunner::Error carries its text as a QString, which is taken directly; other
        // exceptions have only what(), read as UTF-8.
        const SqlRunner::Error* sqlError = dynamic_cast<const SqlRunner::Error*>(&e);
        const QString message = sqlError ? sqlError->message() : QString::fromUtf8(e.what());
        qWarning().noquote() << QStringLiteral("❌ خطأ في addData ") + kind.where + QStringLiteral(": ") + message;
        ErrorLogService::logError(kind.where + QStringLiteral(".addData"), message, QString());
        return {{QStringLiteral("status"), QStringLiteral("failure")}, {QStringLiteral("message"), message}};
    }
}

// Returns the save's own answer when the save fails, without running post. Only a successful save
// whose entry is also accepted reaches the commit.
SavedVoucher saveWithEntry(const std::function<QVariantMap()>& save,
                           const std::function<void(const QVariantMap& saved)>& post) {
    SavedVoucher out;
    // Opened before save() runs, so that the save's own unit lies inside this one and its effects
    // can still be rolled back if the entry is refused.
    UnitOfWork work(SqliteService::db());
    out.result = save();
    if (!CrudOutcome::succeeded(out.result)) return out;
    // Replaces the whole answer after the rollback, because the voucher_id and voucher_number of
    // the successful save no longer stand for a stored row.
    const auto refused = [&out, &work](const QString& why) {
        work.rollback();
        out.result = {{QStringLiteral("status"), QStringLiteral("failure")}, {QStringLiteral("message"), why}};
        return out;
    };
    if (post) {
        // A refused entry (a closed period, a missing account) refuses the
        // voucher with it: the unit is undone whole.
        try {
            post(out.result);
        } catch (const SqlRunner::Error& e) {
            return refused(e.message());
        } catch (const std::exception& e) {
            return refused(QString::fromUtf8(e.what()));
        }
    }
    if (work.isOpen() && !work.commit()) return refused(work.lastError());
    return out;
}

}  // namespace VoucherSaving
