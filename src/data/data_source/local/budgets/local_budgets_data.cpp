/*
 * Stores budgets with their lines and compares them with the posted journal. Single reads and
 * writes go through execBudgetSql, while saving, deleting and recomputing open a UnitOfWork on the
 * same SqliteService connection, so the helpers they call take part in it. Edits and deletes look
 * at the stored status first and throw BudgetRefusal before a write. updateActualAmounts turns
 * each line's period into a date range, sums the account's movements in it and writes the result
 * back to the line.
 */
#include "data/data_source/local/budgets/local_budgets_data.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/budgets/budget_refusal.h"
#include "data/data_source/local/local_row_columns.h"
#include "core/functions/json_read.h"
#include "data/model/account_nature.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>

namespace {

// The header columns a form may write; a name from anywhere else never reaches SQL.
const QStringList& budgetColumns() {
    static const QStringList columns = {
        QStringLiteral("budget_name"), QStringLiteral("budget_year"),   QStringLiteral("start_date"),
        QStringLiteral("end_date"),    QStringLiteral("budget_type"),   QStringLiteral("status"),
        QStringLiteral("approved_by"), QStringLiteral("approved_date"), QStringLiteral("notes"),
        QStringLiteral("created_by"),  QStringLiteral("created_at"),    QStringLiteral("updated_at"),
    };
    return columns;
}

// Has neither id nor the names linesSelect adds from other tables, such as account_code, so a row
// read for display has more keys than can be written.
const QStringList& lineColumns() {
    static const QStringList columns = {
        QStringLiteral("budget_id"),     QStringLiteral("account_id"), QStringLiteral("cost_center_id"),
        QStringLiteral("period"),        QStringLiteral("budgeted_amount"), QStringLiteral("actual_amount"),
        QStringLiteral("variance"),      QStringLiteral("variance_percentage"), QStringLiteral("notes"),
        QStringLiteral("created_at"),    QStringLiteral("updated_at"),
    };
    return columns;
}

// The query is forward-only: its rows can be walked once, in order. Failures come as
// SqlRunner::Error, so callers use the result without testing it.
QSqlQuery execBudgetSql(const QString& sql, const QVariantList& values = {}) {
    return SqlRunner::forwardQuery(SqliteService::db(), sql, values);
}

QVariantList budgetRows(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q = execBudgetSql(sql, values);
    return SqlRunner::rowList(q);
}

qint64 insertInto(const QString& table, const QStringList& allowed, const QVariantMap& row) {
    const LocalRowColumns written = LocalRowColumns::of(row, allowed);
    return execBudgetSql(written.insertSql(table), written.values).lastInsertId().toLongLong();
}

// An id arrives as text; "42" is bound as the integer 42, and text that is no number is bound as
// it stands.
QVariant idValue(const QString& text) {
    bool numeric = false;
    const qint64 n = text.toLongLong(&numeric);
    return numeric ? QVariant(n) : QVariant(text);
}

// Empty both for a missing budget and for a NULL status; a caller that must tell the two apart
// asks budgetExists as well.
QString storedStatus(const QVariant& id) {
    QSqlQuery q = execBudgetSql(QStringLiteral("SELECT status FROM budgets WHERE id = ? LIMIT 1"), {id});
    return q.next() ? q.value(0).toString() : QString();
}

bool budgetExists(const QVariant& id) {
    QSqlQuery q = execBudgetSql(QStringLiteral("SELECT 1 FROM budgets WHERE id = ? LIMIT 1"), {id});
    return q.next();
}

// Ends in a space because callers append their WHERE directly. The center is a LEFT JOIN, since a
// line may have none; a plain JOIN would drop such lines.
const QString& linesSelect() {
    static const QString sql = QStringLiteral(
        "SELECT bl.*, a.code AS account_code, a.name_ar AS account_name, a.account_type AS account_type, "
        "a.account_nature AS account_nature, cc.name_ar AS cost_center_name FROM budget_lines bl "
        "JOIN accounts a ON a.id = bl.account_id LEFT JOIN cost_centers cc ON cc.id = bl.cost_center_id ");
    return sql;
}

// UnitOfWork reports a failed start through isOpen() and does not throw. Call this right after
// constructing one, before the first write, or the statements that follow would run without a
// transaction around them.
void throwIfFailed(UnitOfWork& work) {
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
}

}  // namespace

QString LocalBudgetsData::editRefusalText() { return QStringLiteral("لا يمكن تعديل موازنة نشطة أو مقفلة"); }
QString LocalBudgetsData::deleteRefusalText() { return QStringLiteral("لا يمكن حذف موازنة تم اعتمادها"); }

QVariantList LocalBudgetsData::getBudgetsByYear(qint64 year) const {
    return budgetRows(QStringLiteral("SELECT * FROM budgets WHERE budget_year = ? ORDER BY id DESC"), {year});
}

QVariantList LocalBudgetsData::getBudgetLines(qint64 budgetId) const {
    return budgetRows(linesSelect() + QStringLiteral("WHERE bl.budget_id = ? ORDER BY bl.period, a.code"), {budgetId});
}

QVariantList LocalBudgetsData::getBudgetLines(qint64 budgetId, const QString& period) const {
    return budgetRows(linesSelect() + QStringLiteral("WHERE bl.budget_id = ? AND bl.period = ? ORDER BY a.code"),
                      {budgetId, period});
}

QList<BudgetAnalysisLine> LocalBudgetsData::getPeriodLines(qint64 budgetId, const QString& period) const {
    QSqlQuery q = execBudgetSql(
        QStringLiteral("SELECT a.code AS account_code, a.name_ar AS account_name, cc.name_ar AS cost_center_name, "
                       "bl.budgeted_amount, bl.actual_amount FROM budget_lines bl "
                       "JOIN accounts a ON a.id = bl.account_id LEFT JOIN cost_centers cc ON cc.id = bl.cost_center_id "
                       "WHERE bl.budget_id = ? AND bl.period = ? ORDER BY a.code"),
        {budgetId, period});
    // Straight from the query, in the columns' order: no map per line.
    QList<BudgetAnalysisLine> lines;
    while (q.next()) lines.append(BudgetAnalysisLine::of(q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)));
    return lines;
}

qint64 LocalBudgetsData::addData(const QVariantMap& given) const {
    QVariantMap row = given;
    // The default is written into the row itself because deleteData accepts nothing but the stored
    // text "draft": a budget left with a NULL status could not be deleted.
    if (!JsonRead::textOrNull(row, QStringLiteral("status"))) row.insert(QStringLiteral("status"), QStringLiteral("draft"));
    return insertInto(QStringLiteral("budgets"), budgetColumns(), row);
}

qint64 LocalBudgetsData::addBudgetLine(const QVariantMap& row) const {
    return insertInto(QStringLiteral("budget_lines"), lineColumns(), row);
}

qint64 LocalBudgetsData::saveBudget(const QVariantMap& header, const QList<QVariantMap>& lines) const {
    QSqlDatabase db = SqliteService::db();
    UnitOfWork work(db);
    throwIfFailed(work);
    // Runs on the connection the unit of work holds, so the header is committed or dropped with
    // its lines. The lines need its new id, hence the header first.
    const qint64 id = addData(header);
    // One prepared statement for every line: a budget may hold thousands.
    const QString sql = QStringLiteral(
        "INSERT INTO budget_lines (budget_id, account_id, cost_center_id, period, budgeted_amount, actual_amount, "
        "variance, variance_percentage, notes, created_at) VALUES (?, ?, ?, ?, ?, 0, 0, 0, ?, ?)");
    SqlRunner::Batch insert(db, sql);
    // One stamp for the whole save: the lines are written in one commit.
    const QString now = LocalClock::nowText();
    for (const QVariantMap& line : lines) {
        const QVariant account = line.value(QStringLiteral("account_id"));
        // True for a missing key as well as for an explicit null. Of three lines where one has no
        // account, two are inserted and the save still succeeds.
        if (account.isNull()) continue;
        // Seven values for seven placeholders, in the column order of the INSERT; the three zeros
        // between amount and notes are literals in the SQL and take no value.
        insert.run({id, account, line.value(QStringLiteral("cost_center_id")), line.value(QStringLiteral("period")),
                    line.value(QStringLiteral("budgeted_amount")), line.value(QStringLiteral("notes")), now});
    }
    // commit() tells of failure by its return value, so it is turned into an exception here;
    // otherwise the caller would get an id for a budget that was not stored.
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
    return id;
}

int LocalBudgetsData::editData(const QVariantMap& given) const {
    const QVariant id = given.value(QStringLiteral("id"));
    const QString status = storedStatus(id);
    // The stored status decides, not the one in the given map, so a form cannot unlock an active
    // budget by sending another status. An unknown id has an empty status, passes, and ends as 0
    // rows changed.
    if (status == QLatin1String("active") || status == QLatin1String("closed")) throw BudgetRefusal(editRefusalText());
    QVariantMap row = given;
    // Replaces a stamp the caller may have sent, and leaves the SET list at least one column when
    // the map holds nothing but the id.
    row.insert(QStringLiteral("updated_at"), LocalClock::nowText());
    const LocalRowColumns written = LocalRowColumns::of(row, budgetColumns());
    QVariantList bound = written.values;
    // The id goes last because its placeholder, in the WHERE, follows those of the SET list.
    bound.append(id);
    return execBudgetSql(QStringLiteral("UPDATE budgets SET %1 WHERE id = ?").arg(written.assignments().join(QStringLiteral(", "))), bound)
        .numRowsAffected();
}

int LocalBudgetsData::approveBudget(qint64 budgetId, const std::optional<qint64>& approvedBy) const {
    // Without an approver a typed null is bound, so approved_by becomes NULL and the statement
    // keeps its four values. An unknown id changes 0 rows and raises nothing.
    return execBudgetSql(QStringLiteral("UPDATE budgets SET status = 'approved', approved_by = ?, approved_date = ?, "
                                        "updated_at = ? WHERE id = ?"),
                         {approvedBy ? QVariant(*approvedBy) : QVariant(QMetaType(QMetaType::LongLong)),
                          LocalClock::todayText(), LocalClock::nowText(), budgetId})
        .numRowsAffected();
}

int LocalBudgetsData::deleteData(const QString& idText) const {
    const QVariant id = idValue(idText);
    // Existence is asked first because a missing budget also reads as "not draft": without it an
    // unknown id would be refused, whereas now it runs through and returns 0.
    if (budgetExists(id) && storedStatus(id) != QLatin1String("draft")) throw BudgetRefusal(deleteRefusalText());
    QSqlDatabase db = SqliteService::db();
    UnitOfWork work(db);
    throwIfFailed(work);
    // Revisions go first, since they are found through the budget's lines; once those are deleted
    // the subselect would match nothing and the revisions would stay behind.
    execBudgetSql(QStringLiteral("DELETE FROM budget_revisions WHERE budget_line_id IN "
                                 "(SELECT id FROM budget_lines WHERE budget_id = ?)"),
                  {id});
    execBudgetSql(QStringLiteral("DELETE FROM budget_lines WHERE budget_id = ?"), {id});
    const int deleted = execBudgetSql(QStringLiteral("DELETE FROM budgets WHERE id = ?"), {id}).numRowsAffected();
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
    return deleted;
}

// Steps back one day from the first of the next month, which settles month lengths and leap years:
// "2024-02" gives 2024-03-01, then "2024-02-29". December goes through January of the next year.
// Text that does not parse gets "-31" appended.
QString LocalBudgetsData::_lastDayOfMonth(const QString& yearMonth) {
    const QStringList parts = yearMonth.split(QLatin1Char('-'));
    bool okYear = false;
    bool okMonth = false;
    const int year = parts.size() > 0 ? parts[0].toInt(&okYear) : 0;
    const int month = parts.size() > 1 ? parts[1].toInt(&okMonth) : 0;
    if (!okYear || !okMonth) return yearMonth + QStringLiteral("-31");
    const QDate next = month == 12 ? QDate(year + 1, 1, 1) : QDate(year, month + 1, 1);
    if (!next.isValid()) return yearMonth + QStringLiteral("-31");
    const QDate last = next.addDays(-1);
    return QStringLiteral("%1-%2-%3")
        .arg(last.year())
        .arg(last.month(), 2, 10, QLatin1Char('0'))
        .arg(last.day(), 2, 10, QLatin1Char('0'));
}

// Quarter q covers months 3q-2 to 3q: "2024-Q3" gives months 7 to 9, so "2024-07-01" to
// "2024-09-30". A key without "-Q" and a number after it falls back to the whole year before its
// first dash.
QPair<QString, QString> LocalBudgetsData::_quarterRange(const QString& key) {
    const int at = key.indexOf(QStringLiteral("-Q"));
    bool ok = false;
    const int q = at >= 0 ? key.mid(at + 2).toInt(&ok) : 0;
    if (at < 0 || !ok) {
        const QString year = key.section(QLatin1Char('-'), 0, 0);
        return {year + QStringLiteral("-01-01"), year + QStringLiteral("-12-31")};
    }
    const QString year = key.left(at);
    const auto two = [](int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')); };
    return {year + QLatin1Char('-') + two(3 * q - 2) + QStringLiteral("-01"),
            _lastDayOfMonth(year + QLatin1Char('-') + two(3 * q))};
}

// Only monthly and quarterly budgets read the line's period; for other types each line spans the
// budget's own start and end dates, whatever its period says.
QPair<QString, QString> LocalBudgetsData::_periodRange(const QString& period, const QString& budgetType,
                                                       const QString& startDate, const QString& endDate) {
    if (budgetType == QLatin1String("monthly")) return {period + QStringLiteral("-01"), _lastDayOfMonth(period)};
    if (budgetType == QLatin1String("quarterly")) return _quarterRange(period);
    return {startDate, endDate};
}

void LocalBudgetsData::updateActualAmounts(qint64 budgetId) const {
    QSqlDatabase db = SqliteService::db();
    QString type;
    QString start;
    QString end;
    {
        QSqlQuery b = execBudgetSql(QStringLiteral("SELECT budget_type, start_date, end_date FROM budgets WHERE id = ? LIMIT 1"),
                                    {budgetId});
        // An unknown budget ends quietly here, before a unit of work is opened.
        if (!b.next()) return;
        // Only NULL counts as monthly; an empty text does not, and takes the budget's own dates in
        // _periodRange.
        type = b.value(0).isNull() ? QStringLiteral("monthly") : b.value(0).toString();
        start = b.value(1).toString();
        end = b.value(2).toString();
    }
    UnitOfWork work(db);
    throwIfFailed(work);
    struct Line {
        QVariant id, account, center, nature;
        QString period;
        double budgeted;
        bool accountFound;
    };
    // The lines are read in full before the first update, so no open query walks budget_lines
    // while its rows are being changed.
    QList<Line> lines;
    {
        QSqlQuery q = execBudgetSql(QStringLiteral("SELECT bl.id, bl.account_id, bl.cost_center_id, bl.period, bl.budgeted_amount, "
                                                   "a.id, a.account_nature FROM budget_lines bl "
                                                   "LEFT JOIN accounts a ON a.id = bl.account_id WHERE bl.budget_id = ?"),
                                    {budgetId});
        while (q.next())
            lines.append({q.value(0), q.value(1), q.value(2), q.value(6), q.value(3).toString(),
                          JsonRead::safeDouble(q.value(4)), !q.value(5).isNull()});
    }
    // Lines without a center read the per-day totals (closing entries kept
    // apart there); lines with one sum that center's journal lines.
    const QString wholeSql = QStringLiteral("SELECT COALESCE(SUM(debit), 0), COALESCE(SUM(credit), 0) FROM %1 "
                                            "WHERE account_id = ? AND entry_date BETWEEN ? AND ? AND is_closing = 0")
                                 .arg(QLatin1String(SchemaAdditions::kDailyTotalsTable));
    const QString centerSql = QStringLiteral(
        "SELECT COALESCE(SUM(l.debit), 0), COALESCE(SUM(l.credit), 0) FROM journal_entry_lines l "
        "JOIN journal_entries e ON e.id = l.journal_entry_id WHERE l.cost_center_id = ? AND l.account_id = ? "
        "AND e.is_posted = 1 AND e.entry_date BETWEEN ? AND ? AND COALESCE(e.reference_type, '') <> 'period_closing'");
    const QString updateSql = QStringLiteral(
        "UPDATE budget_lines SET actual_amount = ?, variance = ?, variance_percentage = ?, updated_at = ? WHERE id = ?");
    // Each statement is prepared once and runs once per line.
    static SqlStatementCache sums;
    SqlRunner::Batch update(db, updateSql);
    const QString now = LocalClock::nowText();
    for (const Line& line : lines) {
        // The LEFT JOIN found no account, so there is no nature to reckon with; the line keeps the
        // figures it had.
        if (!line.accountFound) continue;
        const QPair<QString, QString> range = _periodRange(line.period, type, start, end);
        QVariantList values;
        // centerSql has the center's placeholder before the account's, and wholeSql has none for
        // it. The values are thus center, account, from, to, or just the last three.
        if (!line.center.isNull()) values.append(line.center);
        values += QVariantList{line.account, range.first, range.second};
        QSqlQuery& q = sums.run(db, line.center.isNull() ? wholeSql : centerSql, values);
        double debit = 0;
        double credit = 0;
        if (q.next()) {
            debit = JsonRead::safeDouble(q.value(0));
            credit = JsonRead::safeDouble(q.value(1));
        }
        // q is a reference to the cached statement, not a copy; finishing it releases the read
        // before the update below and before the next line runs it again.
        q.finish();
        const double actual = AccountNature::balanceChange(line.nature, debit, credit);
        // Positive when the actual exceeds the budget: 1200 against 1000 gives a variance of 200
        // and 20 percent. A budgeted amount of 0 stores 0 percent, avoiding a division by zero,
        // while the variance still shows the difference.
        const double variance = actual - line.budgeted;
        const double percentage = line.budgeted != 0 ? variance / line.budgeted * 100.0 : 0.0;
        update.run({actual, variance, percentage, now, line.id});
    }
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
}
