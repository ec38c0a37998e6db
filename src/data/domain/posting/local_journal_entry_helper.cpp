/*
 * Stores journal entries in the local database: the entry's row, its lines, and what each line
 * does to its account's balance. Control runs from _addJournalEntry, which opens the unit of work,
 * to _writeJournalEntry, which checks the balance and sets number and totals, to _insertEntryRows,
 * which stores the rows; the balances move last. Callers that already hold a unit of work enter at
 * _writeJournalEntry. Other functions find the account a cash box or bank posts to, with a chart
 * account as fallback, and move the default box or bank.
 */
#include "data/domain/posting/local_journal_entry_helper.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/treasury/cash_kind.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/ledger_rules.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "core/services/sqlite/local_seeds.h"
#include "data/domain/cash/shop_cash_accounts.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVarLengthArray>

#include <cmath>

namespace {

double journalAmountOf(const QVariantMap& line, const QString& key) {
    // The posting classes hand their amounts over as numbers; only other
    // shapes (text from a form) need the tolerant reader, which gives the
    // same value for a number.
    const auto it = line.constFind(key);
    if (it != line.cend()) {
        switch (it->typeId()) {
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong:
            return it->toDouble();
        default:
            break;
        }
    }
    // Also reached when the key is missing. What the reader cannot turn into a number counts as 0,
    // so a line that gives only a debit has a credit of 0.
    return JsonRead::realOrNull(line, key).value_or(0.0);
}

struct JournalLineAmounts {
    double debit = 0;
    double credit = 0;
};

// The columns a row of `table` may be given: the table's own, id aside.
// A key outside them never reaches SQL.
const QSet<QString>& writableColumns(const QSqlDatabase& db, const QString& table) {
    // Filled on the first use of a table and kept for the life of the process, so a column added
    // later is not seen until a restart. The returned reference points into this hash and
    // inserting another table may move its contents: use the set before asking for a second table.
    static QHash<QString, QSet<QString>> known;
    auto it = known.find(table);
    if (it == known.end()) {
        QStringList columns;
        try {
            columns = SqlRunner::tableColumns(db, table);
        } catch (const SqlRunner::Error& e) {
            throw PostingError(e.message());
        }
        QSet<QString> set(columns.cbegin(), columns.cend());
        set.remove(QStringLiteral("id"));
        it = known.insert(table, set);
    }
    return *it;
}

// One row of `table` (one of the journal's two fixed names) as the map gives it.
qint64 insertJournalRow(const QSqlDatabase& db, const QString& table, const QVariantMap& row) {
    const QSet<QString>& writable = writableColumns(db, table);
    QStringList columns;
    QStringList marks;
    QVariantList values;
    // Names, marks and values grow in step, so each ? meets its own value: debit 50 and
    // line_number 1 become (debit,line_number) VALUES (?,?). Names are spliced into the SQL text,
    // which is why an unknown one refuses the row before the INSERT runs.
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        if (!writable.contains(it.key())) throw PostingError(QStringLiteral("%1 has no column %2").arg(table, it.key()));
        columns.append(it.key());
        marks.append(QStringLiteral("?"));
        values.append(it.value());
    }
    QSqlQuery& q = PostingSql::run(
        db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u',')), values);
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    return id;
}

// The first value a read of the posting's statements gives; none without a row.
std::optional<QVariant> firstValue(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery& q = PostingSql::run(PostingSql::db(), sql, values);
    // No row gives an empty optional, a row holding NULL an optional with a null QVariant;
    // linkedAccountOf treats both as no account. The value is copied out before finish() lets the
    // row go.
    std::optional<QVariant> value;
    if (q.next()) value = q.value(0);
    q.finish();
    return value;
}

// The default cash box or bank: the flagged active one, else the active one
// of the lowest id. `columns` are fixed in the code.
QString defaultLiquidSql(CashKind kind, const char* columns) {
    return QStringLiteral("SELECT %1 FROM %2 WHERE is_active = 1 ORDER BY is_default DESC, id ASC LIMIT 1")
        .arg(QLatin1String(columns), CashTables::of(kind).table);
}

// The one column a posting needs of the default box or bank, read alone;
// none without one.
std::optional<QVariant> defaultLiquid(CashKind kind, const char* column) {
    return firstValue(defaultLiquidSql(kind, column));
}

// The account_id of the cash box or bank of this id; none without one.
std::optional<QVariant> liquidAccount(CashKind kind, const QString& id) {
    return firstValue(QStringLiteral("SELECT account_id FROM %1 WHERE id = ? LIMIT 1").arg(CashTables::of(kind).table), {id});
}

// A cash box's or bank's account_id as an account, none when it has none.
std::optional<qint64> linkedAccountOf(const std::optional<QVariant>& account) {
    // Text counts when it is a whole number: "12" gives 12, while blank text and "abc" give none,
    // which sends the caller on to the chart account.
    if (!account || JsonRead::isNull(*account) || account->toString().trimmed().isEmpty()) return std::nullopt;
    bool ok = false;
    const qint64 id = account->toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// One move of the default cash box or bank with its movement row, through
// the one writer of the movement tables; nothing without one.
void moveDefaultLiquid(const QSqlDatabase& db, CashKind kind, const QString& direction, qint64 referenceId,
                       const QString& referenceType, const QString& description, double amount) {
    // The lookup reads through PostingSql::db() while the move writes on db, so pass the same
    // connection. Having no active box is no error: the posting goes on without a movement row.
    const std::optional<QVariant> chosen = defaultLiquid(kind, "id");
    if (!chosen) return;
    try {
        CashMovementWriter::move(db, kind, chosen->toLongLong(),
                                 {direction, amount, referenceType, referenceId, description, PostingSql::nowText()});
    } catch (const SqlRunner::Error& e) {
        throw PostingError(e.message());
    }
}

}  // namespace

bool LocalJournalEntryHelper::validateEntry(const Lines& lines) {
    double debit = 0;
    double credit = 0;
    for (const QVariantMap& l : lines) {
        debit += journalAmountOf(l, QStringLiteral("debit"));
        credit += journalAmountOf(l, QStringLiteral("credit"));
    }
    return LedgerRules::balances(debit, credit);
}

QString LocalJournalEntryHelper::unbalancedMessage(const QString& entryNumber, double debit, double credit) {
    return QStringLiteral("قيد غير متوازن (") + (entryNumber.isEmpty() ? QStringLiteral("—") : entryNumber) +
           QStringLiteral("): مدين=") + QString::number(debit, 'f', 2) + QStringLiteral(" دائن=") +
           QString::number(credit, 'f', 2) + QStringLiteral(" فرق=") + QString::number(debit - credit, 'f', 4);
}

// For callers without a unit of work of their own. A throw from the write leaves before commit(),
// so rows and balance moves are kept together or not at all.
qint64 LocalJournalEntryHelper::_addJournalEntry(QVariantMap entry, const Lines& lines) {
    const QSqlDatabase db = PostingSql::db();
    UnitOfWork work(db);
    if (!work.isOpen()) throw PostingError(work.lastError());
    const qint64 id = _writeJournalEntry(db, std::move(entry), lines);
    if (!work.commit()) throw PostingError(work.lastError());
    return id;
}

qint64 LocalJournalEntryHelper::_writeJournalEntry(const QSqlDatabase& db, QVariantMap entry, const Lines& lines) {
    // Each line's amounts are read once: the balance check, the totals and
    // the rows use the same figures.
    QVarLengthArray<JournalLineAmounts, 8> amounts;
    double debit = 0;
    double credit = 0;
    for (const QVariantMap& l : lines) {
        const JournalLineAmounts a{journalAmountOf(l, QStringLiteral("debit")), journalAmountOf(l, QStringLiteral("credit"))};
        amounts.append(a);
        debit += a.debit;
        credit += a.credit;
    }
    // Checked before a number is taken or a row written, so a refused entry leaves the tables as
    // they were.
    if (!LedgerRules::balances(debit, credit))
        throw PostingError(unbalancedMessage(entry.value(QStringLiteral("entry_number")).toString(), debit, credit));

    // A number set by the caller is kept. Otherwise it is taken inside the caller's open unit, so
    // that reading the highest number and storing the next belong together.
    if (entry.value(QStringLiteral("entry_number")).toString().isEmpty())
        entry.insert(QStringLiteral("entry_number"), _generateEntryNumber());
    entry.insert(QStringLiteral("total_debit"), debit);
    entry.insert(QStringLiteral("total_credit"), credit);

    Lines rows;
    rows.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QVariantMap& l = lines.at(i);
        // Rebuilt with these six keys only, so extra keys in a line never meet the column check,
        // and the stored debit and credit are the very numbers that were summed. A key the line
        // lacks is stored as null.
        rows.append({{QStringLiteral("account_id"), l.value(QStringLiteral("account_id"))},
                     {QStringLiteral("debit"), amounts.at(i).debit},
                     {QStringLiteral("credit"), amounts.at(i).credit},
                     {QStringLiteral("description"), l.value(QStringLiteral("description"))},
                     {QStringLiteral("line_number"), l.value(QStringLiteral("line_number"))},
                     {QStringLiteral("cost_center_id"), l.value(QStringLiteral("cost_center_id"))}});
    }
    const qint64 entryId = _insertEntryRows(db, entry, rows);

    // Runs after the insert because _insertEntryRows refuses deactivated accounts; moving first
    // would touch balances before that check. Two lines on one account each move it. is_posted is
    // not looked at here, so a draft belongs in _insertEntryRows, which moves nothing.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double d = amounts.at(i).debit;
        const double c = amounts.at(i).credit;
        // A line whose account is gone stays, and moves nothing.
        LedgerRules::moveBalance(db, lines.at(i).value(QStringLiteral("account_id")).toLongLong(), d, c);
    }
    return entryId;
}

void LocalJournalEntryHelper::refuseDeactivated(const QSqlDatabase& db, const QList<qint64>& accountIds) {
    for (const qint64 id : accountIds) {
        // Gives a row only for an account that exists and is switched off. An unknown id therefore
        // passes, and a null is_active counts as active. The first hit in list order ends the
        // loop.
        QSqlQuery& q = PostingSql::run(db, QStringLiteral("SELECT code, name_ar, name_en FROM accounts WHERE id = ? AND "
                                                          "COALESCE(is_active, 1) = 0"),
                                       {id});
        if (!q.next()) {
            q.finish();
            continue;
        }
        const QString code = q.value(0).toString();
        const QString nameAr = q.value(1).toString();
        const QString nameEn = q.value(2).toString();
        q.finish();
        // The two-argument arg() fills both marks in one pass, so a name that itself contains %2
        // is not filled again.
        throw PostingError(translateDatabase(
            QStringLiteral("الحساب \"%1\" (%2) موقوف: لا يُرحَّل إليه قيد حتى يُعاد تفعيله").arg(nameAr, code),
            QStringLiteral("The account \"%1\" (%2) is deactivated: no entry is posted to it until it is activated again")
                .arg(nameEn.isEmpty() ? nameAr : nameEn, code)));
    }
}

namespace {

// A posted entry moves only active accounts: a line into a deactivated one
// refuses the whole entry, naming the account. A draft moves nothing yet.
void refuseDeactivatedAccounts(const QSqlDatabase& db, const QVariantMap& entry, const LocalJournalEntryHelper::Lines& lines) {
    // An entry without the is_posted key is taken as posted and checked; a key whose value reads
    // as 0, null included, marks a draft.
    if (entry.contains(QStringLiteral("is_posted")) && entry.value(QStringLiteral("is_posted")).toInt() == 0) return;
    QList<qint64> ids;
    ids.reserve(lines.size());
    for (const QVariantMap& l : lines) ids.append(l.value(QStringLiteral("account_id")).toLongLong());
    LocalJournalEntryHelper::refuseDeactivated(db, ids);
}

}  // namespace

// Opens no unit of work itself: call it inside one, or a failure at the third line leaves the
// entry and two lines stored.
qint64 LocalJournalEntryHelper::_insertEntryRows(const QSqlDatabase& db, const QVariantMap& entry, const Lines& lines) {
    refuseDeactivatedAccounts(db, entry, lines);
    const qint64 entryId = insertJournalRow(db, QStringLiteral("journal_entries"), entry);
    // The entry's row goes in first because each line needs its id. The loop works on copies, so
    // the caller's maps stay without journal_entry_id.
    for (QVariantMap line : lines) {
        line.insert(QStringLiteral("journal_entry_id"), entryId);
        insertJournalRow(db, QStringLiteral("journal_entry_lines"), line);
    }
    return entryId;
}

QString LocalJournalEntryHelper::_generateEntryNumber() {
    // Ordered by the same expression as the ext_ index on it, so the highest
    // number is one index step away however long the journal grows.
    QSqlQuery& q = PostingSql::run(PostingSql::db(),
                                  QStringLiteral("SELECT CAST(substr(entry_number, 4) AS INTEGER) FROM journal_entries "
                                                 "WHERE entry_number LIKE 'JE-%' "
                                                 "ORDER BY CAST(substr(entry_number, 4) AS INTEGER) DESC LIMIT 1"));
    // substr counts from 1, so "JE-000041" gives 41 and the result is JE-000042; without such
    // numbers it is JE-000001. The cast makes the order numeric: as text, JE-999999 would sort
    // above JE-1000000. Nothing is reserved, so two calls without an insert between them give the
    // same number.
    const qint64 highest = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return QStringLiteral("JE-") + QStringLiteral("%1").arg(highest + 1, 6, 10, QLatin1Char('0'));
}

std::optional<QVariantMap> LocalJournalEntryHelper::_getAccountByCode(const QString& code) {
    return PostingSql::firstRow(PostingSql::db(), QStringLiteral("SELECT * FROM accounts WHERE code = ? LIMIT 1"),
                                {code});
}

std::optional<QVariantMap> LocalJournalEntryHelper::_getDefaultTreasury() {
    return PostingSql::firstRow(PostingSql::db(), defaultLiquidSql(CashKind::Treasury, "*"));
}

std::optional<QVariantMap> LocalJournalEntryHelper::_getDefaultBank() {
    return PostingSql::firstRow(PostingSql::db(), defaultLiquidSql(CashKind::Bank, "*"));
}

// The default box's linked account wins; without a box or a usable link the chart account answers,
// and that can be missing too. A method other than "cash" or "bank" gives none.
std::optional<qint64> LocalJournalEntryHelper::_getDefaultLiquidAccountId(const QString& paymentMethod) {
    if (paymentMethod == QLatin1String("cash")) {
        if (const auto linked = linkedAccountOf(defaultLiquid(CashKind::Treasury, "account_id"))) return linked;
        return PostingSql::accountIdByCode(ShopCashAccounts::chartCode(CashKind::Treasury));
    }
    if (paymentMethod == QLatin1String("bank")) {
        if (const auto linked = linkedAccountOf(defaultLiquid(CashKind::Bank, "account_id"))) return linked;
        return PostingSql::accountIdByCode(ShopCashAccounts::chartCode(CashKind::Bank));
    }
    return std::nullopt;
}

void LocalJournalEntryHelper::_updateDefaultTreasury(const QSqlDatabase& db, const QString& direction,
                                                     qint64 referenceId, const QString& referenceType,
                                                     const QString& description, double amount) {
    moveDefaultLiquid(db, CashKind::Treasury, direction, referenceId, referenceType, description, amount);
}

void LocalJournalEntryHelper::_updateDefaultBank(const QSqlDatabase& db, const QString& direction, qint64 referenceId,
                                                 const QString& referenceType, const QString& description,
                                                 double amount) {
    moveDefaultLiquid(db, CashKind::Bank, direction, referenceId, referenceType, description, amount);
}

QString LocalJournalEntryHelper::_getUserId() {
    MyServices* s = Services::find<MyServices>();
    if (!s) return {};
    Preferences& p = s->sharedPreferences();
    if (!p.contains(QStringLiteral("id"))) return {};
    const QString id = p.getString(QStringLiteral("id"));
    // An empty stored id becomes a null string, so an unknown user has one form.
    return id.isEmpty() ? QString() : id;
}

std::optional<qint64> LocalJournalEntryHelper::_getTreasuryAccountId(const QString& treasuryId) {
    if (treasuryId.trimmed().isEmpty()) return std::nullopt;
    return linkedAccountOf(liquidAccount(CashKind::Treasury, treasuryId));
}

std::optional<qint64> LocalJournalEntryHelper::_getBankAccountId(const QString& bankId) {
    if (bankId.trimmed().isEmpty()) return std::nullopt;
    return linkedAccountOf(liquidAccount(CashKind::Bank, bankId));
}

// Only the id that matches the kind is passed: Bank with 3 becomes bank id "3", method "bank" and
// an empty cash box id.
std::optional<qint64> LocalJournalEntryHelper::liquidAccountOf(CashKind kind, qint64 ownerId) {
    const QString id = QString::number(ownerId);
    if (kind == CashKind::Treasury) return _getLiquidAccountId({}, QStringLiteral("cash"), id);
    return _getLiquidAccountId(id, QStringLiteral("bank"), {});
}

// Every method other than "cash" is taken as bank here, unlike in _getDefaultLiquidAccountId. The
// named box or bank is asked first, then the chart account, never the default box; the result can
// still be empty, so test it.
std::optional<qint64> LocalJournalEntryHelper::_getLiquidAccountId(const QString& bankId,
                                                                   const QString& paymentMethod,
                                                                   const QString& treasuryId) {
    if (paymentMethod == QLatin1String("cash")) {
        if (const auto linked = _getTreasuryAccountId(treasuryId)) return linked;
        return PostingSql::accountIdByCode(ShopCashAccounts::chartCode(CashKind::Treasury));
    }
    if (const auto linked = _getBankAccountId(bankId)) return linked;
    return PostingSql::accountIdByCode(ShopCashAccounts::chartCode(CashKind::Bank));
}
