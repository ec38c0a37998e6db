#include "period_closing/periods_fixture.h"

#include "core/services/sqlite/closed_period_guard.h"
#include "support/shop_kit.h"

#include <QSqlError>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

namespace {

// A day inside the seeded January 2026.
const QString kDay = QStringLiteral("2026-01-15 10:00:00");

QStringList column(const QString& sql) {
    QSqlQuery q = ShopSql::run(sql);
    QStringList out;
    while (q.next()) out.append(q.value(0).toString());
    return out;
}

struct Key {
    QString column;
    QString parent;
    QString parentColumn;
    bool cascades = false;
};

// The file's own foreign keys of a table (PRAGMA foreign_key_list).
QList<Key> keysOf(const QString& table) {
    QSqlQuery q = ShopSql::run(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(table));
    QList<Key> out;
    while (q.next())
        out.append({q.value(3).toString(), q.value(2).toString(), q.value(4).toString(),
                    q.value(6).toString().compare(QLatin1String("CASCADE"), Qt::CaseInsensitive) == 0});
    return out;
}

// A row of `table` with its parents made first (every key that is required
// or that makes the row a part of its parent), each date, time, month and
// year in January 2026. Returns the row's id.
qint64 rowWithParents(const QString& table) {
    static int serial = 0;
    QVariantMap values;
    QSqlQuery info = ShopSql::run(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QStringList required;
    while (info.next()) {
        const QString name = info.value(1).toString();
        if (info.value(3).toInt() == 1) required.append(name);
        if (name == QLatin1String("date") || name.endsWith(QLatin1String("_date")) || name.endsWith(QLatin1String("_at")))
            values.insert(name, kDay);
        else if (name.endsWith(QLatin1String("_year")))
            values.insert(name, 2026);
        else if (name.endsWith(QLatin1String("_month")))
            values.insert(name, 1);
    }
    for (const Key& k : keysOf(table)) {
        if (k.parent == table || (!k.cascades && !required.contains(k.column))) continue;
        const qint64 parent = rowWithParents(k.parent);
        values.insert(k.column, ShopSql::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(k.parentColumn, k.parent),
                                                {parent}));
    }
    return ShopSql::insertRow(table, values, ++serial);
}

// SQLite's words when the statement is refused; empty when it ran.
QString refusalOf(const QString& sql, const QVariantList& values) {
    QSqlQuery q(SqliteService::db());
    if (!q.prepare(sql)) return q.lastError().text();
    for (const QVariant& v : values) q.addBindValue(v);
    return q.exec() ? QString() : q.lastError().databaseText();
}

}  // namespace

class ClosedPeriodChildTables : public PeriodsTest {};

// A row that is part of a dated document (a line, a line's add-on, a
// line's cost-center share) is that document's: read from the file's own
// foreign keys, every child of a guarded table (and every child of such a
// child) is refused in a closed period, added, changed or deleted, even
// when it has no date of its own.
TEST_F(ClosedPeriodChildTables, EveryChildOfAGuardedTableIsRefusedInAClosedPeriod) {
    const QStringList guarded = column(QStringLiteral(
        "SELECT DISTINCT tbl_name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'ext_trg_closed_period_%'"));
    ASSERT_TRUE(guarded.contains(QStringLiteral("sales_invoices")));
    const QStringList tables =
        column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));

    QStringList parents = guarded;
    QList<std::pair<QString, Key>> children;
    for (bool grown = true; grown;) {
        grown = false;
        for (const QString& t : tables)
            for (const Key& k : keysOf(t))
                if (k.cascades && k.parent != t && parents.contains(k.parent) &&
                    std::none_of(children.begin(), children.end(), [&](const auto& c) { return c.first == t; })) {
                    children.append({t, k});
                    if (!parents.contains(t)) parents.append(t);
                    grown = true;
                }
    }
    const auto has = [&](const char* t) {
        return std::any_of(children.begin(), children.end(), [t](const auto& c) { return c.first == QLatin1String(t); });
    };
    ASSERT_TRUE(has("sales_invoice_addons"));
    ASSERT_TRUE(has("quote_invoice_addons"));

    const qint64 january = periodId(2026, 1);
    for (const auto& [child, key] : children) {
        SCOPED_TRACE(child.toStdString());
        run(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        const qint64 id = rowWithParents(child);
        run(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
        ASSERT_GT(id, 0);
        run(QStringLiteral("UPDATE accounting_periods SET status = 'closed' WHERE id = ?"), {january});

        // Added as a copy of the row; changed in every column (each to
        // itself); deleted.
        const QStringList columns = column(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(child));
        QStringList same;
        for (const QString& c : columns) same.append(QStringLiteral("%1 = %1").arg(c));
        for (const QString& sql :
             {QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE rowid = ?")
                 .arg(child, QStringList(columns).filter(QRegularExpression(QStringLiteral("^(?!id$)"))).join(QStringLiteral(", "))),
              QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(child, same.join(QStringLiteral(", "))),
              QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(child)}) {
            SCOPED_TRACE(sql.toStdString());
            const QString refused = refusalOf(sql, {id});
            EXPECT_TRUE(ClosedPeriodGuard::isRefusal(refused) || ClosedPeriodGuard::isRefusalCode(refused))
                << "let through: " << refused.toStdString();
        }
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE rowid = ?").arg(child), {id}), 1);
        run(QStringLiteral("UPDATE accounting_periods SET status = 'open' WHERE id = ?"), {january});
    }
}
