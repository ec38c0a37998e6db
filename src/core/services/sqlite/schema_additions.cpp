#include "core/services/sqlite/schema_additions.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/monthly_totals.h"
#include "core/services/sqlite/schema_additions_daily_totals.h"
#include "core/services/sqlite/schema_additions_savepoint.h"
#include "core/services/sqlite/sql_runner.h"

#include <QHash>
#include <QSet>

namespace SchemaAdditions {

namespace {

// The text SQLite keeps of a trigger this program writes.
QString triggerText(const AddedTrigger& trigger) {
    return QStringLiteral("CREATE TRIGGER %1 %2").arg(trigger.name, trigger.body);
}

// A table kept by triggers: made with its triggers, and filled afresh when
// it or any trigger was missing or counted by another rule than this
// program's (a trigger of an older program, replaced: writes may have gone
// by counted otherwise). One unit: a failure leaves the file as it was.
// Empty when done, else why not.
QString ensureKept(const QSqlDatabase& db, const AddedTable& t) {
    try {
        AdditionsSavepoint work(db);
        const QString name = QLatin1String(t.name);
        bool stale = !SqlRunner::tableExists(db, name);
        SqlRunner::exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(name, QLatin1String(t.definition)));
        for (const AddedTrigger& trigger : t.triggers)
            if (madeTrigger(db, trigger)) stale = true;
        if (stale) {
            SqlRunner::exec(db, QStringLiteral("DELETE FROM %1").arg(name));
            SqlRunner::exec(db, QStringLiteral("INSERT INTO %1 %2").arg(name, t.fill));
        }
        work.commit();
        return {};
    } catch (const SqlRunner::Error& e) {
        return e.message();
    }
}

// The guard's triggers that are missing or whose stored text (SQLite keeps
// "CREATE TRIGGER name" and the rest as given) is not the one this program
// writes, from the stored schema's names and texts.
QSet<QString> staleGuardTriggers(const QHash<QString, QString>& stored) {
    QSet<QString> out;
    for (const ClosedPeriodGuard::Trigger& t : ClosedPeriodGuard::triggers())
        if (stored.value(t.name) != QStringLiteral("CREATE TRIGGER %1 %2").arg(t.name, t.body)) out.insert(t.name);
    return out;
}

// The added objects' names and texts.
QHash<QString, QString> storedAdditions(const QSqlDatabase& db) {
    QHash<QString, QString> stored;
    QSqlQuery q = SqlRunner::forwardQuery(
        db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE substr(name, 1, 4) = 'ext_'"));
    while (q.next()) stored.insert(q.value(0).toString(), q.value(1).toString());
    return stored;
}

}  // namespace

bool madeTrigger(const QSqlDatabase& db, const AddedTrigger& trigger) {
    const QVariant stored = SqlRunner::scalar(
        db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"), {trigger.name});
    const bool there = stored.isValid() && !stored.isNull();
    if (there && stored.toString() == triggerText(trigger)) return false;
    if (there) SqlRunner::exec(db, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(trigger.name));
    SqlRunner::exec(db, triggerText(trigger));
    return true;
}

bool triggerExists(const QSqlDatabase& db, const QString& name) {
    return SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = ?"),
                             {name})
               .toInt() > 0;
}

bool allPresent(const QSqlDatabase& db) {
    QHash<QString, QString> found;
    try {
        found = storedAdditions(db);
    } catch (const SqlRunner::Error&) {
        return false;
    }
    QStringList expected = names();
    for (const AddedTable& t : tables()) {
        expected.append(QString::fromLatin1(t.name));
        for (const AddedTrigger& trigger : t.triggers) {
            expected.append(trigger.name);
            if (found.contains(trigger.name) && found.value(trigger.name) != triggerText(trigger)) return false;
        }
    }
    expected.append(QString::fromLatin1(kDailyTotalsTable));
    for (const AddedTrigger& trigger : dailyTotalsTriggerList()) {
        expected.append(trigger.name);
        if (found.contains(trigger.name) && found.value(trigger.name) != triggerText(trigger)) return false;
    }
    expected.append(QString::fromLatin1(MonthlyTotals::kTable));
    expected.append(MonthlyTotals::triggers());
    for (const QString& name : expected)
        if (!found.contains(name)) return false;
    return staleGuardTriggers(found).isEmpty();
}

int ensure(const QSqlDatabase& db) {
    int missed = 0;
    // Tables first: some added indexes are on them. Names and definitions
    // come from the fixed list of tables().
    for (const AddedTable& t : tables()) {
        if (!t.triggers.isEmpty()) {
            const QString failure = ensureKept(db, t);
            if (!failure.isEmpty()) {
                ++missed;
                SqlRunner::console(QStringLiteral("⚠️ table not created: %1 (%2)").arg(QLatin1String(t.name), failure));
            }
            continue;
        }
        const QString sql = QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                                .arg(QLatin1String(t.name), QLatin1String(t.definition));
        if (!SqlRunner::tryExec(db, sql)) {
            ++missed;
            SqlRunner::console(QStringLiteral("⚠️ table not created: ") + QLatin1String(t.name));
        }
    }
    // The totals table too: an index below is on it.
    const QString totalsFailure = ensureDailyTotals(db);
    if (!totalsFailure.isEmpty()) {
        ++missed;
        SqlRunner::console(QStringLiteral("⚠️ table not created: %1 (%2)").arg(QLatin1String(kDailyTotalsTable), totalsFailure));
    }
    // The closed periods' guard: its triggers' names and text are fixed. A
    // file of an older program holds triggers of the same names that call a
    // function only that program's connections know: replaced, so that any
    // SQLite program can write the file again.
    QSet<QString> stale;
    try {
        stale = staleGuardTriggers(storedAdditions(db));
    } catch (const SqlRunner::Error&) {
    }
    for (const ClosedPeriodGuard::Trigger& t : ClosedPeriodGuard::triggers()) {
        if (stale.contains(t.name)) SqlRunner::tryExec(db, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(t.name));
        if (!SqlRunner::tryExec(db, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 %2").arg(t.name, t.body))) {
            ++missed;
            SqlRunner::console(QStringLiteral("⚠️ trigger not created: ") + t.name);
        }
    }
    for (const AddedIndex& i : indexes()) {
        // Names come from the fixed list of indexes(), never from input.
        QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                          .arg(QLatin1String(i.name), QLatin1String(i.table), QLatin1String(i.columns));
        if (i.where) sql += QStringLiteral(" WHERE ") + QLatin1String(i.where);
        if (!SqlRunner::tryExec(db, sql)) {
            ++missed;
            SqlRunner::console(QStringLiteral("⚠️ index not created: ") + QLatin1String(i.name));
        }
    }
    return missed;
}

}  // namespace SchemaAdditions
