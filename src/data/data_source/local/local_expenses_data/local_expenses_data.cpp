/*
 * Reads and writes the expenses table, and keeps an expense together with the payment voucher,
 * money movement and journal entry that belong to it. A save runs in one UnitOfWork in a fixed
 * order: the voucher needs the new expense's id, and the entry needs the voucher's id. A delete
 * gives the money back and reverses the entry before it removes the voucher and then the expense.
 * Inside a unit a failure is thrown, which skips the commit, and the method turns it into an
 * answer with a status and a message.
 */
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"

#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "core/functions/kill_points.h"
#include "core/functions/money.h"

#include "core/services/error_log_service.h"
#include "core/functions/json_read.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/data_source/local/vouchers/local_payment_voucher_data.h"
#include "data/data_source/local/vouchers/voucher_delete.h"
#include "data/data_source/local/vouchers/voucher_entry_reversal.h"
#include "data/data_source/local/vouchers/voucher_saving.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"

#include <QDateTime>
#include <QHash>
#include <QDebug>
#include <QSqlQuery>

#include <stdexcept>

namespace {

// Marks how far a save or delete has come. A name stands after the step it tells of, except the
// two before_commit marks, which stand just ahead of the commit; a step moved takes its mark
// along.
void expensePoint(const char* name) {
    KillPoints::pass(KillPoints::Store::Expenses, name);
}

// A refusal raised inside a unit of work; its text goes to the user.
class ExpenseRefusal : public std::runtime_error {
public:
    // The text is kept as UTF-8 by toStdString() and read back with fromUtf8(), so Arabic messages
    // come through whole.
    explicit ExpenseRefusal(const QString& m) : std::runtime_error(m.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

QString expenseNow() { return AppClock::now().toString(Qt::ISODateWithMs); }

QVariantMap expenseAnswer(const QString& status, const QString& message) {
    return {{QStringLiteral("status"), status}, {QStringLiteral("message"), message}};
}

// A value for a NOT NULL text column: a null text becomes the empty text.
QVariant expenseNotNullText(const QVariant& v) {
    // A null text (an untouched field) binds as NULL: write the empty text.
    if (!v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull())) return QStringLiteral("");
    return v;
}

// The balance of the voucher's cash box or bank, read inside the save's unit;
// nullopt when the voucher names none that exists.
std::optional<std::pair<double, bool>> expenseLiquidBalance(const QSqlDatabase& db, const QVariantMap& voucher) {
    // A method other than "cash" is looked up as a bank.
    const bool cash = voucher.value(QStringLiteral("payment_method")).toString() == QLatin1String("cash");
    const auto id = VoucherSaving::idOf(voucher.value(cash ? QStringLiteral("treasury_id") : QStringLiteral("bank_id")));
    if (!id) return std::nullopt;
    const auto row = PostingSql::firstRow(
        db, QStringLiteral("SELECT current_balance FROM %1 WHERE id = ?").arg(cash ? QStringLiteral("treasuries") : QStringLiteral("banks")),
        {*id});
    if (!row) return std::nullopt;
    // The bool is true for a cash box and false for a bank; the caller picks the wording of the
    // refusal by it.
    return std::make_pair(JsonRead::safeDouble(row->value(QStringLiteral("current_balance"))), cash);
}

}  // namespace

QList<ExpensesModel> LocalExpensesData::getData() const {
    const QSqlDatabase db = SqliteService::db();
    // Sized up front: growing a list of large records copies them all.
    const qsizetype rows = SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM expenses")).toLongLong();
    QSqlQuery q = SqlRunner::forwardQuery(
        db,
        QStringLiteral("SELECT id, expense_title, expense_description, expense_amount, expense_category, expense_date, "
                       "expense_invoice, expense_created_at, expense_updated_at, account_id, account_name, net_amount, "
                       "tax_amount, tax_percent FROM expenses ORDER BY expense_date DESC, id DESC"));
    QList<ExpensesModel> out;
    out.reserve(rows);
    // Categories, names and rates take few values: one copy each. Dates and
    // times come sorted: the row before usually holds the same text.
    QHash<QString, QString> pool;
    // One slot per column of the query, indexed like q.value(); asBefore uses only 5, 7 and 8.
    std::optional<QString> last[14];
    const auto text = [&q](int i) -> std::optional<QString> {
        const QVariant v = q.value(i);
        if (v.isNull()) return std::nullopt;
        return v.typeId() == QMetaType::Double ? JsonRead::realText(JsonRead::safeDouble(v)) : v.toString();
    };
    // Returns the pool's copy when the text was met before. QString shares its buffer between
    // copies, so a thousand rows of one category hold a single text, and the one just built from
    // the row is dropped.
    const auto pooled = [&](int i) -> std::optional<QString> {
        std::optional<QString> t = text(i);
        if (!t) return t;
        const auto it = pool.constFind(*t);
        if (it != pool.constEnd()) return *it;
        // Past 4096 different texts the pool stops growing, so a column with mostly distinct
        // values, such as invoices, cannot fill it without end. Later new texts are still
        // returned, just not shared.
        if (pool.size() < 4096) pool.insert(*t, *t);
        return t;
    };
    // Amounts repeat too, and writing a number costs more than finding its text.
    QHash<double, QString> numbers;
    // Looks the number up before any text is made, so a rate of 14 on every row is formatted once.
    // Values not stored as REAL are returned as their own text and are not kept in the map.
    const auto amount = [&](int i) -> std::optional<QString> {
        const QVariant v = q.value(i);
        if (v.isNull()) return std::nullopt;
        if (v.typeId() != QMetaType::Double) return v.toString();
        const double d = JsonRead::safeDouble(v);
        const auto it = numbers.constFind(d);
        if (it != numbers.constEnd()) return *it;
        QString t = JsonRead::realText(d);
        if (numbers.size() < 4096) numbers.insert(d, t);
        return t;
    };
    // Compares with the same column of the row before and, when equal, returns that copy to share
    // its buffer. Dates 2025-03-05, 2025-03-05 and 2025-03-04 hold two texts for three rows. It
    // pays off through the query's ORDER BY; a NULL empties the slot and the next row starts
    // afresh.
    const auto asBefore = [&](int i) -> std::optional<QString> {
        std::optional<QString> t = text(i);
        if (t && last[i] && *last[i] == *t) return last[i];
        last[i] = t;
        return t;
    };
    while (q.next()) {
        ExpensesModel m;
        m.id = q.value(0).toString();
        m.expenseTitle = text(1);
        m.expenseDescription = text(2);
        // The amount is not optional in the model, so a NULL becomes a null text here, while the
        // other amounts below stay nullopt.
        m.expenseAmount = text(3).value_or(QString());
        m.expenseCategory = pooled(4);
        m.expenseDate = asBefore(5);
        m.expenseInvoice = pooled(6);
        m.expenseCreatedAt = asBefore(7);
        m.expenseUpdatedAt = asBefore(8);
        if (!q.value(9).isNull()) {
            bool ok = false;
            const qint64 id = q.value(9).toString().toLongLong(&ok);
            // Text that does not parse as a whole number leaves the account unset.
            if (ok) m.accountId = id;
        }
        m.accountName = pooled(10);
        m.netAmount = amount(11);
        m.taxAmount = amount(12);
        m.taxPercent = amount(13);
        out.append(std::move(m));
    }
    return out;
}

qint64 LocalExpensesData::addData(QVariantMap row) const {
    // Taken once, so a new row has exactly the same creation and update time.
    const QString now = expenseNow();
    row.insert(QStringLiteral("expense_created_at"), now);
    row.insert(QStringLiteral("expense_updated_at"), now);
    // Values are bound by position in the order of the column list. The first six go through
    // expenseNotNullText, so a missing key is stored as empty text, while account_id and
    // account_name may stay NULL: an expense need not name an account.
    QSqlQuery& q = VoucherSaving::run(
        SqliteService::db(),
        QStringLiteral("INSERT INTO expenses (expense_title, expense_description, expense_amount, expense_category, "
                       "expense_date, expense_invoice, account_id, account_name, net_amount, tax_amount, tax_percent, "
                       "expense_created_at, expense_updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {expenseNotNullText(row.value(QStringLiteral("expense_title"))),
         expenseNotNullText(row.value(QStringLiteral("expense_description"))),
         expenseNotNullText(row.value(QStringLiteral("expense_amount"))),
         expenseNotNullText(row.value(QStringLiteral("expense_category"))),
         expenseNotNullText(row.value(QStringLiteral("expense_date"))),
         expenseNotNullText(row.value(QStringLiteral("expense_invoice"))), row.value(QStringLiteral("account_id")),
         row.value(QStringLiteral("account_name")), JsonRead::safeDouble(row.value(QStringLiteral("net_amount"))),
         JsonRead::safeDouble(row.value(QStringLiteral("tax_amount"))),
         JsonRead::safeDouble(row.value(QStringLiteral("tax_percent"))), now, now});
    // The id is read before finish(), which makes the query inactive; the SQLite driver gives no
    // last id for an inactive query.
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    return id;
}

QVariantMap LocalExpensesData::saveExpense(const LocalExpenseSave& s) const {
    const QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return expenseAnswer(QStringLiteral("failure"), SqliteService::lastError());
    qint64 expenseId = 0;
    QString voucherId;
    try {
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        if (!s.allowNegativeBalance) {
            // A voucher that names no existing cash box or bank gives no balance, and the check is
            // skipped. The 1e-9 absorbs rounding in doubles: a total equal to the balance passes
            // even if it comes out a hair above, while 100.01 against 100 is refused.
            if (const auto balance = expenseLiquidBalance(db, s.voucher); balance && s.total > balance->first + 1e-9)
                throw ExpenseRefusal(Money::shortBalanceText(balance->second ? Money::Source::CashBox : Money::Source::Bank,
                                                             balance->first));
        }
        expenseId = addData(s.row);
        // Thrown, not returned, so that it leaves by the same road as the other refusals and the
        // commit is never reached.
        if (expenseId <= 0) throw ExpenseRefusal(QStringLiteral("لم يُحفظ المصروف"));
        expensePoint("expense_row");
        // A copy, since the request is const and these two keys need the id just made. For expense
        // 42 source_id becomes "42", the value deleteData later searches payment_vouchers by.
        QVariantMap voucher = s.voucher;
        voucher.insert(QStringLiteral("notes"), QStringLiteral("سند صرف تلقائي - مصروف رقم ") + QString::number(expenseId));
        voucher.insert(QStringLiteral("source_id"), QString::number(expenseId));
        const QVariantMap answer = LocalPaymentVoucherData().addData(voucher);
        // The voucher reports failure in its answer, so it has to be turned into a throw here:
        // going on would commit an expense without its voucher. A success without an id is refused
        // too, because the entry and the final answer need it.
        if (!CrudOutcome::succeeded(answer) ||
            answer.value(QStringLiteral("voucher_id")).toString().isEmpty())
            throw ExpenseRefusal(answer.value(QStringLiteral("message")).toString());
        voucherId = answer.value(QStringLiteral("voucher_id")).toString();
        expensePoint("voucher");
        if (s.postEntry) {
            // The entry gets either the bank or the cash box, and the other id as empty text. Its
            // day is the first ten characters of voucher_date: "2025-03-05T00:00:00.000" gives
            // 2025-03-05.
            const bool cash = voucher.value(QStringLiteral("payment_method")).toString() == QLatin1String("cash");
            // A refused entry throws: this unit of work undoes the expense
            // and its voucher with it.
            LocalJournalEntryHelper::createPaymentVoucherEntry(
                cash ? QString() : voucher.value(QStringLiteral("bank_id")).toString(), s.costCenterId,
                VoucherSaving::idOf(s.row.value(QStringLiteral("account_id"))),
                voucher.value(QStringLiteral("description")).toString(),
                voucher.value(QStringLiteral("payment_method")).toString(), QStringLiteral("expense"), s.total,
                cash ? voucher.value(QStringLiteral("treasury_id")).toString() : QString(), s.userId, voucherId,
                {.netAmount = s.net, .payeeId = {}, .taxAmount = s.tax,
                 .day = QDate::fromString(voucher.value(QStringLiteral("voucher_date")).toString().left(10),
                                          Qt::ISODate)});
            expensePoint("entry");
        }
        expensePoint("before_commit");
        // Nothing written above is kept until this succeeds. A failed commit takes the same
        // handler as a failed statement.
        if (!work.commit()) throw SqlRunner::Error(work.lastError());
    } catch (const ExpenseRefusal& e) {
        // Refusals and posting errors are only answered to the user; database errors are also
        // written to the error log.
        return expenseAnswer(QStringLiteral("failure"), e.message());
    } catch (const SqlRunner::Error& e) {
        qWarning().noquote() << QStringLiteral("❌ خطأ في حفظ المصروف: ") + e.message();
        ErrorLogService::logError(QStringLiteral("expenses.saveExpense"), e.message(), QString());
        return expenseAnswer(QStringLiteral("failure"), e.message());
    } catch (const PostingError& e) {
        return expenseAnswer(QStringLiteral("failure"), e.message());
    }
    QVariantMap out = expenseAnswer(QStringLiteral("success"), QStringLiteral("تم حفظ المصروف"));
    // Both ids are returned as text; the expense id is turned back into a number by the caller.
    out.insert(QStringLiteral("expense_id"), QString::number(expenseId));
    out.insert(QStringLiteral("voucher_id"), voucherId);
    return out;
}

int LocalExpensesData::editData(const QVariantMap& v) const {
    // The creation time and the account are not in the list and keep their stored values. All the
    // other fields are written each time, so the map has to hold the unchanged ones as well: a
    // text left out would be overwritten with an empty one.
    const QString sql = QStringLiteral(
        "UPDATE expenses SET expense_title = ?, expense_description = ?, expense_amount = ?, expense_category = ?, "
        "expense_date = ?, net_amount = ?, tax_amount = ?, tax_percent = ?, expense_invoice = ?, expense_updated_at = ? "
        "WHERE id = ?");
    const QVariantList values{expenseNotNullText(v.value(QStringLiteral("expense_title"))),
                              expenseNotNullText(v.value(QStringLiteral("expense_description"))),
                              expenseNotNullText(v.value(QStringLiteral("expense_amount"))),
                              expenseNotNullText(v.value(QStringLiteral("expense_category"))),
                              expenseNotNullText(v.value(QStringLiteral("expense_date"))),
                              JsonRead::safeDouble(v.value(QStringLiteral("net_amount"))),
                              JsonRead::safeDouble(v.value(QStringLiteral("tax_amount"))),
                              JsonRead::safeDouble(v.value(QStringLiteral("tax_percent"))),
                              expenseNotNullText(v.value(QStringLiteral("expense_invoice"))), expenseNow(),
                              v.value(QStringLiteral("id")).toString().toLongLong()};
    try {
        // SQLite counts a matched row even when its values stay the same, so 0 from here means
        // that no row has the id.
        return SqlRunner::forwardQuery(SqliteService::db(), sql, values).numRowsAffected();
    } catch (const SqlRunner::Error& e) {
        ErrorLogService::logError(QStringLiteral("expenses.editData"), e.message(), QString());
        return 0;
    }
}

QVariantMap LocalExpensesData::deleteData(const QString& id) const {
    const QSqlDatabase db = SqliteService::db();
    // A failed delete has the status "error", where a failed save has "failure".
    if (!db.isOpen()) return expenseAnswer(QStringLiteral("error"), SqliteService::lastError());
    try {
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        // Finds the voucher through the source and source_id that the save gave it; among several,
        // the lowest id is taken. An expense without a voucher skips the whole block, and only its
        // own row is deleted.
        const auto voucher = PostingSql::firstRow(
            db, QStringLiteral("SELECT id, amount, payment_method, treasury_id, bank_id FROM payment_vouchers "
                               "WHERE source = 'expense' AND source_id = ? ORDER BY id LIMIT 1"),
            {id});
        if (voucher) {
            const QString voucherId = voucher->value(QStringLiteral("id")).toString();
            const double amount = JsonRead::safeDouble(voucher->value(QStringLiteral("amount")));
            QString method = voucher->value(QStringLiteral("payment_method")).toString();
            // A voucher with no payment method is treated as cash.
            if (method.isEmpty()) method = QStringLiteral("cash");
            const auto treasury = VoucherSaving::idOf(voucher->value(QStringLiteral("treasury_id")));
            const auto bank = VoucherSaving::idOf(voucher->value(QStringLiteral("bank_id")));
            // The voucher's own amount comes back in, not the amount in the expense row, because
            // the voucher is what took the money out.
            const CashMovement back{QStringLiteral("in"), amount, QStringLiteral("payment_voucher"), voucherId,
                                    QStringLiteral("عكس مصروف محذوف رقم ") + id};
            // Money moves only when the method and the matching id are both there: "cash" with no
            // treasury_id changes no balance, and the steps below still run.
            if (method == QLatin1String("cash") && treasury)
                CashMovementWriter::move(db, CashKind::Treasury, *treasury, back);
            else if (method == QLatin1String("bank") && bank)
                CashMovementWriter::move(db, CashKind::Bank, *bank, back);
            expensePoint("delete_money");
            // Runs in the same unit as the money movement, so a reversal that throws also undoes
            // the money already given back.
            VoucherEntryReversal::write(db, QStringLiteral("payment_voucher"), voucherId,
                                        QStringLiteral("عكس قيد سند صرف رقم ") + voucherId + QStringLiteral(" — حذف مصروف"),
                                        {.keepCostCenters = false, .stampCreator = false});
            expensePoint("delete_reversal");
            PostingSql::run(db, QStringLiteral("DELETE FROM payment_vouchers WHERE id = ?"), {voucherId}).finish();
        }
        // Stands outside the block so that it runs with or without a voucher. The number of rows
        // deleted is not looked at: an id already gone still answers success. finish() ends the
        // statement ahead of the commit.
        PostingSql::run(db, QStringLiteral("DELETE FROM expenses WHERE id = ?"), {id}).finish();
        expensePoint("delete_before_commit");
        if (!work.commit()) throw SqlRunner::Error(work.lastError());
    } catch (const SqlRunner::Error& e) {
        qWarning().noquote() << QStringLiteral("❌ خطأ في حذف المصروف: ") + e.message();
        return expenseAnswer(QStringLiteral("error"), e.message());
    } catch (const PostingError& e) {
        qWarning().noquote() << QStringLiteral("❌ خطأ في حذف المصروف: ") + e.message();
        return expenseAnswer(QStringLiteral("error"), e.message());
    }
    return expenseAnswer(QStringLiteral("success"), QStringLiteral("تم حذف المصروف وعكس القيد"));
}
