/*
 * Serves treasuries and banks with one set of statements: CashTables::of(m_kind) supplies the
 * table, movement table and owner column. Writes open a unit of work, make their checks, write and
 * commit last; refusals and exceptions come back as a failure map. The plain list reads let SQL
 * errors reach the caller instead. Movements are read in two ways that must agree on their filter:
 * loadMovements fetches the rows and adds up totals as it goes, while movementRows and
 * movementStatistics page the rows and take count and totals from tally tables.
 */
#include "data/data_source/local/treasury/local_cash_data.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_row_columns.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "core/functions/json_read.h"
#include "data/model/account_nature.h"
#include "data/domain/cash/shop_cash_accounts.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <exception>

namespace {

// Each row becomes a map keyed by the result's column names, so with SELECT * the keys are the
// table's own columns. The names come from the record read before the loop; with no match the list
// is empty.
QVariantList cashRows(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q = SqlRunner::forwardQuery(openLocalDatabase(), sql, values);
    QVariantList out;
    const QSqlRecord rec = q.record();
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < rec.count(); ++i) row.insert(rec.fieldName(i), q.value(i));
        out.append(row);
    }
    return out;
}

// Reduces an account id from the form to a whole number or a typed NULL: " 12 " gives 12, while an
// empty text or "abc" gives NULL. Callers test the result with isNull, so a value that is no
// number counts as no account.
QVariant cashAccountValue(const QVariant& v) {
    bool ok = false;
    const qint64 id = v.toString().trimmed().toLongLong(&ok);
    return ok ? QVariant(id) : QVariant(QMetaType(QMetaType::LongLong));
}

// Takes the text "1" and also values whose toInt is 1, so a boolean true, whose text is "true",
// counts as on. An absent key gives an invalid value, which counts as off.
bool cashFlagOn(const QVariant& v) { return v.toString().trimmed() == QLatin1String("1") || v.toInt() == 1; }

QVariantMap cashResult(const QString& status, const QString& message) {
    return {{QStringLiteral("status"), status}, {QStringLiteral("message"), message}};
}

// A cash box's money is posted to its account: a box without one would take
// sales, returns and vouchers whose entries have nowhere to go.
std::optional<QString> missingBoxAccount(CashKind kind, const QVariantMap& values, const QVariant& account) {
    // Banks pass without an account, and so does a map that lacks the account_id key: an edit that
    // leaves the account alone is not refused for it. A key holding an empty text is refused,
    // since account is then NULL.
    if (kind != CashKind::Treasury || !values.contains(QStringLiteral("account_id")) || !account.isNull())
        return std::nullopt;
    return translateDatabase(QStringLiteral("اختر الحساب المحاسبي للخزنة: بدونه لا يمكن قيد ما يدخلها أو يخرج منها"),
                             QStringLiteral("Choose the cash box's account: without it nothing paid into or out of the "
                                            "box can be posted"));
}

QString cashErrorText(const std::exception& e) {
    if (const auto* sql = dynamic_cast<const SqlRunner::Error*>(&e)) return sql->message();
    return QString::fromUtf8(e.what());
}

// A bank's account number names one bank (the column is unique): said in
// the interface's language before the write, not in SQLite's words after it.
std::optional<QString> takenAccountNumber(CashKind kind, const QSqlDatabase& db, const QVariantMap& values) {
    if (kind != CashKind::Bank || !values.contains(QStringLiteral("account_number"))) return std::nullopt;
    const QString number = values.value(QStringLiteral("account_number")).toString();
    // IS NOT also works against NULL: a new bank has no id yet, so each stored row with the number
    // counts, where <> against NULL would match none. On an edit the bank's own row is left out,
    // so saving it with its number unchanged passes.
    const QVariant taken = SqlRunner::scalar(db, QStringLiteral("SELECT 1 FROM banks WHERE account_number = ? AND id IS NOT ? LIMIT 1"),
                                             {number, values.value(QStringLiteral("id"))});
    if (!taken.isValid()) return std::nullopt;
    return translateDatabase(QStringLiteral("رقم الحساب هذا مسجل لبنك آخر"),
                             QStringLiteral("This account number is already registered to another bank"));
}

// What the account a new cash box or bank is linked to already holds (sales
// paid in cash before any box existed are posted to it), when no other box
// or bank is linked to it: the new one starts from it. An account shared
// with another box or bank keeps its money in that one, so nothing is
// carried twice; an account of credit nature holds no money to carry.
double carriedAccountBalance(const QSqlDatabase& db, const QVariant& account, qint64 newId, CashKind kind) {
    if (account.isNull()) return 0;
    // The new row is already inserted and linked, so it must not count as a sharer of its own
    // account. Treasuries and banks number their rows separately: for new treasury 3 the excluded
    // ids are 3 and -1, so treasury 3 is skipped while a bank 3 still counts.
    const QVariant shared = SqlRunner::scalar(
        db,
        QStringLiteral("SELECT 1 FROM treasuries WHERE account_id = ? AND id <> ? UNION ALL "
                       "SELECT 1 FROM banks WHERE account_id = ? AND id <> ? LIMIT 1"),
        {account, kind == CashKind::Treasury ? newId : qint64(-1), account, kind == CashKind::Bank ? newId : qint64(-1)});
    if (shared.isValid()) return 0;
    // The nature condition sits in the WHERE, so a credit account and an id with no account both
    // give no row, and 0 is carried.
    const QVariant balance = SqlRunner::scalar(
        db,
        QStringLiteral("SELECT COALESCE(current_balance, 0) FROM accounts WHERE id = ? AND ") +
            AccountNature::growsWithDebitSql(QStringLiteral("account_nature")),
        {account});
    return balance.isValid() ? Money::round(JsonRead::safeDouble(balance)) : 0;
}

}  // namespace

QVariantList LocalCashData::getData() const {
    return cashRows(QStringLiteral("SELECT * FROM %1 ORDER BY id DESC").arg(CashTables::of(m_kind).table));
}

QVariantList LocalCashData::activeRows() const {
    return cashRows(QStringLiteral("SELECT * FROM %1 WHERE is_active = 1 ORDER BY id ASC").arg(CashTables::of(m_kind).table));
}

QString LocalCashData::addedMessage() const {
    return m_kind == CashKind::Treasury ? QStringLiteral("تم إضافة الخزنة بنجاح") : QStringLiteral("تم إضافة البنك بنجاح");
}

QString LocalCashData::editedMessage() const {
    return m_kind == CashKind::Treasury ? QStringLiteral("تم تعديل الخزنة بنجاح") : QStringLiteral("تم تعديل البنك بنجاح");
}

// The row comes before the movements because they need its id. For an unshared debit account
// already holding 300 and an opening balance of 200, the row is inserted at 0, takes an adjustment
// of 300 in, then an initial movement of 200 in, and ends at 500.
QVariantMap LocalCashData::addData(QVariantMap values) const {
    const CashTables& t = CashTables::of(m_kind);
    const double opening = JsonRead::finiteDouble(values.value(QStringLiteral("initial_balance")));
    const QVariant account = cashAccountValue(values.value(QStringLiteral("account_id")));
    if (const auto missing = missingBoxAccount(m_kind, values, account))
        return cashResult(QStringLiteral("failure"), *missing);
    qint64 id = 0;
    try {
        const QSqlDatabase db = openLocalDatabase();
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        if (const auto taken = takenAccountNumber(m_kind, db, values)) return cashResult(QStringLiteral("failure"), *taken);
        // Counted before the insert, while 0 still means that this is the first row; it then
        // becomes the default whatever the form chose.
        if (SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.table)).toLongLong() == 0)
            values.insert(QStringLiteral("is_default"), 1);
        // The parsed number replaces the form's value, so the stored account is the one the checks
        // and the opening entry use. An absent key stays absent instead of turning into an
        // explicit NULL.
        if (values.contains(QStringLiteral("account_id"))) values.insert(QStringLiteral("account_id"), account);
        LocalRowColumns written = LocalRowColumns::of(values, t.formColumns);
        // The balance starts at 0 and reaches the opening balance through its
        // movement, like every later change.
        written.columns << QStringLiteral("initial_balance") << QStringLiteral("current_balance") << QStringLiteral("created_at");
        written.values << opening << 0.0
                       << (values.value(QStringLiteral("created_at")).toString().isEmpty()
                               ? QVariant(CashMovementWriter::nowText())
                               : values.value(QStringLiteral("created_at")));
        QSqlQuery q(db);
        const QString sql = written.insertSql(t.table);
        if (!q.prepare(sql)) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
        for (const QVariant& v : written.values) q.addBindValue(v);
        if (!q.exec()) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
        // Read right after the insert: the movements below insert rows on the same connection, and
        // the last id could then be one of theirs.
        id = q.lastInsertId().toLongLong();
        q.finish();
        // The sign picks the direction and the amount stays positive: a held balance of -50
        // becomes an out movement of 50. movesAccount is false because the money is already in the
        // account; moving it again would count it twice.
        if (const double held = carriedAccountBalance(db, account, id, m_kind); held != 0)
            CashMovementWriter::move(db, m_kind, id,
                                     {held > 0 ? QStringLiteral("in") : QStringLiteral("out"), std::abs(held),
                                      QStringLiteral("adjustment"), QVariant(),
                                      QStringLiteral("رصيد الحساب المرتبط عند الإنشاء"), QVariant(),
                                      /*movesAccount=*/false});
        if (opening != 0)
            CashMovementWriter::move(db, m_kind, id,
                                     {opening > 0 ? QStringLiteral("in") : QStringLiteral("out"), std::abs(opening),
                                      QStringLiteral("initial"), QVariant(), QStringLiteral("رصيد افتتاحي"), QVariant()});
        // The opening entry is part of the same write: refused (a closed
        // period, a missing account), the row and its movements go with it.
        if (opening != 0 && FeaturesHelper::journalAutoOpeningBalance()) {
            const bool treasury = m_kind == CashKind::Treasury;
            const QString name = values.value(t.nameArColumn).toString();
            // The direction travels as opening > 0, apart from the positive amount. Without a
            // linked account accountId is left unset, and the kind's chart code is all that points
            // to one.
            LocalJournalEntryHelper::createOpeningBalanceEntry(
                (treasury ? QStringLiteral("رصيد افتتاحي للخزنة: ") : QStringLiteral("رصيد افتتاحي للبنك: ")) + name,
                ShopCashAccounts::chartCode(m_kind), opening > 0, id, std::abs(opening),
                LocalOpeningBalanceOptions{.accountId = account.isNull() ? std::nullopt
                                                                         : std::optional<qint64>(account.toLongLong())});
        }
        // Commit is the last step in the try: an exception from the insert, a movement or the
        // opening entry skips it, and the catch turns the reason into the failure map.
        if (!work.commit()) throw SqlRunner::Error(work.lastError());
    } catch (const std::exception& e) {
        return cashResult(QStringLiteral("failure"), cashErrorText(e));
    }
    QVariantMap result = cashResult(QStringLiteral("success"), addedMessage());
    result.insert(QStringLiteral("id"), id);
    return result;
}

QVariantMap LocalCashData::editData(const QVariantMap& values) const {
    const CashTables& t = CashTables::of(m_kind);
    if (const auto missing = missingBoxAccount(m_kind, values, cashAccountValue(values.value(QStringLiteral("account_id")))))
        return cashResult(QStringLiteral("failure"), *missing);
    try {
        const QSqlDatabase db = openLocalDatabase();
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        if (const auto taken = takenAccountNumber(m_kind, db, values)) return cashResult(QStringLiteral("failure"), *taken);
        // The flag is cleared on the whole table first, the edited row included, and the update
        // below then sets it on that row. The other way round no row would stay default. If the
        // update fails, the clearing is not committed either.
        if (cashFlagOn(values.value(QStringLiteral("is_default"))))
            SqlRunner::exec(db, QStringLiteral("UPDATE %1 SET is_default = 0").arg(t.table));
        QVariantMap row = values;
        if (row.contains(QStringLiteral("account_id")))
            row.insert(QStringLiteral("account_id"), cashAccountValue(row.value(QStringLiteral("account_id"))));
        const LocalRowColumns written = LocalRowColumns::of(row, t.formColumns);
        // Without a column the statement would have nothing between SET and WHERE, which is
        // invalid SQL. Throwing here also leaves the cleared default flags uncommitted.
        if (written.columns.isEmpty()) throw SqlRunner::Error(QStringLiteral("nothing to update"));
        QVariantList bound = written.values;
        // The id goes last because the WHERE placeholder follows those of the assignments.
        bound.append(values.value(QStringLiteral("id")));
        SqlRunner::exec(db,
                        QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(t.table, written.assignments().join(QStringLiteral(", "))),
                        bound);
        if (!work.commit()) throw SqlRunner::Error(work.lastError());
    } catch (const std::exception& e) {
        return cashResult(QStringLiteral("failure"), cashErrorText(e));
    }
    return cashResult(QStringLiteral("success"), editedMessage());
}

// The check and the delete share one unit of work. addData itself writes a movement for an opening
// or carried balance, so a box opened with 200 is refused here from the start, while one opened
// with 0 on an empty account can be deleted until its first movement.
QVariantMap LocalCashData::deleteData(const QString& id) const {
    const CashTables& t = CashTables::of(m_kind);
    const bool treasury = m_kind == CashKind::Treasury;
    try {
        const QSqlDatabase db = openLocalDatabase();
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        const QVariant any = SqlRunner::scalar(
            db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(t.movementTable, t.ownerColumn), {id});
        if (any.isValid())
            return cashResult(QStringLiteral("failure"), treasury ? QStringLiteral("لا يمكن حذف خزنة تحتوي على حركات")
                                                                  : QStringLiteral("لا يمكن حذف بنك يحتوي على حركات"));
        SqlRunner::exec(db, QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(t.table), {id});
        if (!work.commit()) throw SqlRunner::Error(work.lastError());
    } catch (const std::exception& e) {
        return cashResult(QStringLiteral("failure"), cashErrorText(e));
    }
    return cashResult(QStringLiteral("success"),
                      treasury ? QStringLiteral("تم حذف الخزنة بنجاح") : QStringLiteral("تم حذف البنك بنجاح"));
}

// loadMovements must bind in the order built here: the owner id, then the from day twice, then the
// to day twice, each pair only when its flag is set. From the 10th to the 12th, the text bounds
// admit the 9th up to but not including the 13th, and the day expression then keeps the 10th to
// the 12th.
QString LocalCashData::movementSql(CashKind kind, bool from, bool to) {
    const CashTables& t = CashTables::of(kind);
    // The owner's name is the same on every row: it is read once, not joined.
    QString sql = QStringLiteral(
                      "SELECT id, transaction_type, amount, reference_type, reference_id, balance_before, "
                      "balance_after, description, created_at FROM %1 WHERE %2 = ?")
                      .arg(t.movementTable, t.ownerColumn);
    // The day is the movement's own (DocumentTime). The text of a day sorts
    // between that day and the next, and a time stamped in a zone behind the
    // shop's (a UTC stamp in Riyadh) is the shop's up to a day after its
    // text: those plain bounds, from the day before, let the index narrow the
    // rows before the day decides.
    const QString day = QString::fromLatin1(SchemaAdditions::kMovementDaySql).arg(t.movementTable);
    if (from) sql += QStringLiteral(" AND created_at >= date(?, '-1 day') AND %1 >= ?").arg(day);
    // The text bound is exclusive on the next day because created_at carries a time: a text of the
    // 12th at 23:59 sorts after the bare 12th, so <= on the text would drop it.
    if (to) sql += QStringLiteral(" AND created_at < date(?, '+1 day') AND %1 <= ?").arg(day);
    sql += QStringLiteral(" ORDER BY created_at DESC");
    return sql;
}

namespace {

// The owner and day-range conditions of the movement screen on the row
// `row`: of the movements (owner, created_at) or of their tally (owner_id,
// day_text, day). The movement's day lies within the bounds and its text
// from the day before, as loadMovements reads them.
struct MovementConditions {
    QString where;
    QVariantList values;
};
// owner, text and day are SQL names or expressions placed in the condition, while the id and the
// dates are bound. values follows the order of the placeholders, each date twice. With both dates
// blank only the owner condition remains.
MovementConditions movementConditions(const QString& owner, const QString& text, const QString& day, const QString& id,
                                      const QString& fromDate, const QString& toDate) {
    MovementConditions c{owner + QStringLiteral(" = ?"), {id}};
    // A UTC stamp of the 9th at 22:00 is 01:00 on the 10th in Riyadh: the wider text bound lets it
    // through, and the day condition accepts it for the 10th.
    if (const QString from = fromDate.trimmed(); !from.isEmpty()) {
        c.where += QStringLiteral(" AND %1 >= date(?, '-1 day') AND %2 >= ?").arg(text, day);
        c.values << from << from;
    }
    if (const QString to = toDate.trimmed(); !to.isEmpty()) {
        c.where += QStringLiteral(" AND %1 < date(?, '+1 day') AND %2 <= ?").arg(text, day);
        c.values << to << to;
    }
    return c;
}

// The tally that answers: by day for a range of days, else by owner alone.
QString movementTallyTable(CashKind kind, const QString& fromDate, const QString& toDate) {
    // Blank is judged after trimming, as in movementConditions, so the by-owner tally is chosen
    // exactly when no day condition is added. One date alone is enough for the by-day tally.
    const bool byDay = !fromDate.trimmed().isEmpty() || !toDate.trimmed().isEmpty();
    if (kind == CashKind::Treasury)
        return QLatin1String(byDay ? SchemaAdditions::kTreasuryMovementTotalsTable : SchemaAdditions::kTreasuryOwnerTotalsTable);
    return QLatin1String(byDay ? SchemaAdditions::kBankMovementTotalsTable : SchemaAdditions::kBankOwnerTotalsTable);
}

}  // namespace

SqlRowsQuery LocalCashData::movementRows(const QString& id, const QString& fromDate, const QString& toDate) const {
    const CashTables& t = CashTables::of(m_kind);
    // The same filter is built twice from the same id and dates, once against the movements and
    // once against the tally. The two must stay in step: a condition added to one alone makes the
    // count disagree with the rows listed.
    const MovementConditions rows =
        movementConditions(QStringLiteral("m.") + t.ownerColumn, QStringLiteral("m.created_at"),
                           QString::fromLatin1(SchemaAdditions::kMovementDaySql).arg(QStringLiteral("m")), id, fromDate, toDate);
    const MovementConditions tally = movementConditions(QStringLiteral("t.owner_id"), QStringLiteral("t.day_text"),
                                                        QStringLiteral("t.day"), id, fromDate, toDate);
    // movementRow reads these columns by position, 0 for m.id to 8 for m.created_at, so their
    // order has to change in both places. The count sums the tally's row_count instead of counting
    // movements: days with 4 and 3 rows give 7, and an owner without tally rows gives 0 through
    // COALESCE.
    return SqlRowsQuery{.columns = QStringLiteral("m.id, m.transaction_type, m.amount, m.reference_type, m.reference_id, "
                                                  "m.balance_before, m.balance_after, m.description, m.created_at"),
                        .from = QStringLiteral("FROM ") + t.movementTable + QStringLiteral(" m"),
                        .key = QStringLiteral("m.id"),
                        .where = rows.where,
                        .values = rows.values,
                        .newestFirst = true,
                        .order = QStringLiteral("m.created_at"),
                        .countSql = QStringLiteral("SELECT COALESCE(SUM(t.row_count), 0) FROM %1 t WHERE ")
                                        .arg(movementTallyTable(m_kind, fromDate, toDate)) +
                                    tally.where,
                        .countValues = tally.values,
        .filtersIndexed = false};
}

// Depends on nothing but the query's current row, so LocalCashStore can hand it to its pager as a
// plain function. Amounts and balances stay variants, as the query returns them.
CashMovementRow LocalCashData::movementRow(const QSqlQuery& q) {
    CashMovementRow r;
    r.id = q.value(0);
    r.transactionType = q.value(1).toString();
    r.amount = q.value(2);
    r.referenceType = q.value(3).toString();
    r.referenceId = q.value(4);
    r.balanceBefore = q.value(5);
    r.balanceAfter = q.value(6);
    r.description = q.value(7).toString();
    r.createdAt = q.value(8).toString();
    return r;
}

CashMovementStatistics LocalCashData::movementStatistics(const QString& id, const QString& fromDate,
                                                         const QString& toDate) const {
    const MovementConditions tally = movementConditions(QStringLiteral("t.owner_id"), QStringLiteral("t.day_text"),
                                                        QStringLiteral("t.day"), id, fromDate, toDate);
    // SUM without GROUP BY gives exactly one row, even for an owner with no movement, where
    // COALESCE makes the three values 0. A CASE without ELSE yields NULL for the other direction,
    // which SUM skips. Tally rows of in 100, in 50 and out 30 give 150, 30 and a net of 120. A
    // type that is neither in nor out is counted but added to no total.
    QSqlQuery q = SqlRunner::forwardQuery(
        openLocalDatabase(),
        QStringLiteral("SELECT COALESCE(SUM(t.row_count), 0), COALESCE(SUM(CASE WHEN t.transaction_type = 'in' THEN "
                       "t.amount END), 0), COALESCE(SUM(CASE WHEN t.transaction_type = 'out' THEN t.amount END), 0) "
                       "FROM %1 t WHERE ")
                .arg(movementTallyTable(m_kind, fromDate, toDate)) +
            tally.where,
        tally.values);
    CashMovementStatistics out;
    if (q.next()) {
        out.transactionCount = q.value(0).toInt();
        out.totalIn = JsonRead::safeDouble(q.value(1));
        out.totalOut = JsonRead::safeDouble(q.value(2));
    }
    out.netBalance = out.totalIn - out.totalOut;
    return out;
}

CashMovementLoad LocalCashData::loadMovements(const QString& id, const QString& fromDate, const QString& toDate) const {
    CashMovementLoad load;
    const QString fromDay = fromDate.trimmed(), toDay = toDate.trimmed();
    try {
        // The flags and the binding loop below test the same trimmed dates, so the placeholders
        // match the bound values: no date gives 1, one date 3, both 5.
        const QString sql = movementSql(m_kind, !fromDay.isEmpty(), !toDay.isEmpty());
        QSqlQuery q(openLocalDatabase());
        q.setForwardOnly(true);
        if (!q.prepare(sql)) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
        q.addBindValue(id);
        for (const QString& day : {fromDay, toDay}) {
            if (day.isEmpty()) continue;
            q.addBindValue(day);
            q.addBindValue(day);
        }
        if (!q.exec()) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
        double in = 0, out = 0;
        const QString inText = QStringLiteral("in"), outText = QStringLiteral("out");
        while (q.next()) {
            const QString type = q.value(1).toString();
            const QVariant amount = q.value(2);
            const double a = JsonRead::safeDouble(amount);
            // The same rule as the CASE in movementStatistics: another type stays in the list and
            // in the count but changes neither total.
            if (type == inText)
                in += a;
            else if (type == outText)
                out += a;
            load.rows.append(q.value(0), type, amount, q.value(3).toString(), q.value(4), q.value(5), q.value(6),
                             q.value(7).toString(), q.value(8).toString());
        }
        load.statistics.totalIn = in;
        load.statistics.totalOut = out;
        load.statistics.netBalance = in - out;
        load.statistics.transactionCount = int(load.rows.size());
        load.status = load.rows.isEmpty() ? QStringLiteral("empty") : QStringLiteral("success");
    } catch (const std::exception& e) {
        // Starts from a fresh load, so rows appended before the exception do not travel with the
        // error status.
        load = CashMovementLoad{};
        load.status = QStringLiteral("error");
        load.message = cashErrorText(e);
    }
    return load;
}

QVariantMap LocalCashData::transactionsWithDetails(const QString& id, const QString& fromDate,
                                                   const QString& toDate) const {
    const CashMovementLoad load = loadMovements(id, fromDate, toDate);
    // An "empty" load goes on like a successful one and yields an empty data list with zero
    // statistics; only "error" returns early, without the data and statistics keys.
    if (load.status == QLatin1String("error"))
        return {{QStringLiteral("status"), load.status}, {QStringLiteral("message"), load.message}};
    const CashTables& t = CashTables::of(m_kind);
    QVariantList data;
    QString nameAr, accountNumber;
    // One lookup serves all the rows, and it is skipped when there is no row to put the name on.
    // If the owner's row is gone, the name and account number stay empty.
    if (!load.rows.isEmpty()) {
        const QVariantList owner = cashRows(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(t.table), {id});
        if (!owner.isEmpty()) {
            nameAr = owner.first().toMap().value(t.nameArColumn).toString();
            accountNumber = owner.first().toMap().value(QStringLiteral("account_number")).toString();
        }
    }
    for (const CashMovementRow& r : load.rows) {
        // An empty reference type or a NULL reference id becomes a null value, so a reader of the
        // map can tell no reference from an empty text.
        QVariantMap m{{QStringLiteral("id"), CashMovementRow::text(r.id)},
                      {t.ownerColumn, id},
                      {QStringLiteral("transaction_type"), r.transactionType},
                      {QStringLiteral("amount"), CashMovementRow::text(r.amount)},
                      {QStringLiteral("reference_type"), r.referenceType.isEmpty() ? QVariant() : QVariant(r.referenceType)},
                      {QStringLiteral("reference_id"), r.referenceId.isNull() ? QVariant() : QVariant(r.referenceId.toString())},
                      {QStringLiteral("balance_before"), CashMovementRow::text(r.balanceBefore)},
                      {QStringLiteral("balance_after"), CashMovementRow::text(r.balanceAfter)},
                      {QStringLiteral("description"), r.description},
                      {QStringLiteral("created_at"), r.createdAt}};
        if (m_kind == CashKind::Treasury) {
            m.insert(QStringLiteral("treasury_name"), nameAr);
        } else {
            m.insert(QStringLiteral("bank_name_ar"), nameAr);
            m.insert(QStringLiteral("account_number"), accountNumber);
        }
        data.append(m);
    }
    return {{QStringLiteral("status"), load.status},
            {QStringLiteral("data"), data},
            {QStringLiteral("statistics"), load.statistics.toJson()}};
}

// Codes compare as text, character by character, so 1101 comes before 12. The method does not look
// at m_kind: treasuries and banks get the same list.
QVariantList LocalCashData::assetAccounts() const {
    // A main account only adds up its sub-accounts: a box's entries go to a
    // postable one.
    return cashRows(QStringLiteral("SELECT * FROM accounts WHERE account_type = 'asset' AND is_active = 1 "
                                   "AND (is_parent = 0 OR is_parent IS NULL) ORDER BY CAST(code AS TEXT) ASC"));
}
