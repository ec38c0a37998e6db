#include "old_database.h"

#include "core/services/sqlite/local_schema.h"
#include "core/services/sqlite/local_seeds.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>

namespace OldDatabase {

namespace {

// Today's definition of `table` without the `dropped` columns.
QString olderTable(const QString& table, const QStringList& dropped) {
    const QString full = LocalSchema::createTableSql(table);
    const qsizetype open = full.indexOf(QLatin1Char('('));
    QStringList items = LocalSchema::topLevelItems(full.mid(open + 1, full.size() - open - 2));
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const QString& item) { return dropped.contains(item.section(QLatin1Char(' '), 0, 0)); }),
                items.end());
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, items.join(QStringLiteral(", ")));
}

template <typename Body>
void withConnection(const QString& path, Body body) {
    const QString name = QStringLiteral("old_db_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        body(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace

void run(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

void build(const QString& path, int version, const std::function<void(QSqlDatabase&)>& adjust) {
    withConnection(path, [&](QSqlDatabase& db) {
        run(db, QStringLiteral("BEGIN"));
        for (const QString& table : LocalSchema::creationOrder()) {
            QStringList dropped;
            if (table == QLatin1String("customers")) {
                if (version < 13) dropped << QStringLiteral("credit_limit");
                if (version < 15) dropped << QStringLiteral("opening_balance");
            }
            if (table == QLatin1String("myadmin") && version < 14) dropped << QStringLiteral("can_override_credit_limit");
            if (table == QLatin1String("supplier") && version < 15) dropped << QStringLiteral("opening_balance");
            if (table == QLatin1String("customer_write_offs") && version < 17) continue;
            if ((table == QLatin1String("customers_payments") || table == QLatin1String("supplier_payments")) && version < 18)
                dropped << QStringLiteral("under_account");
            if ((table == QLatin1String("sales_invoices") || table == QLatin1String("purchases_invoices")) && version < 20)
                dropped << QStringLiteral("tax_inclusive");
            if (table == QLatin1String("purchases_invoices") && version < 21) dropped << QStringLiteral("journal_posted");

            if (table == QLatin1String("journal_entries") && version < 16) {
                // The old table kept every column in today's order but limited reference_type.
                QString sql = LocalSchema::createTableSql(table);
                sql.replace(QStringLiteral("reference_type TEXT,"),
                            QStringLiteral("reference_type TEXT CHECK(reference_type IN ('sale', 'purchase', 'manual', "
                                           "'receipt_voucher', 'payment_voucher')),"));
                run(db, sql);
                continue;
            }
            run(db, dropped.isEmpty() ? LocalSchema::createTableSql(table) : olderTable(table, dropped));
        }
        for (const LocalSchema::IndexDef& index : LocalSchema::indexes()) run(db, LocalSchema::createIndexSql(index));

        for (const LocalSeeds::Account& a : LocalSeeds::accounts()) {
            const QString code = QString::fromUtf8(a.code);
            if (code == QLatin1String("5900") && version < 17) continue;
            const int isParent = (code == QLatin1String("1112") && version < 19) ? 1 : a.isParent;
            run(db,
                QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, account_type, account_nature, "
                               "is_parent, is_system) VALUES (?, ?, ?, (SELECT id FROM accounts WHERE code = ?), ?, ?, ?, ?, ?)"),
                {code, QString::fromUtf8(a.nameAr), QString::fromUtf8(a.nameEn),
                 a.parentCode ? QVariant(QString::fromUtf8(a.parentCode)) : QVariant(), a.level, QString::fromUtf8(a.type),
                 QString::fromUtf8(a.nature), isParent, a.isSystem});
        }
        if (adjust) adjust(db);
        run(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
        run(db, QStringLiteral("COMMIT"));
    });
}

void exec(const QString& path, const QString& sql, const QVariantList& values) {
    withConnection(path, [&](QSqlDatabase& db) { run(db, sql, values); });
}

QVariant scalar(const QString& path, const QString& sql, const QVariantList& values) {
    QVariant result;
    withConnection(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        if (q.next()) result = q.value(0);
    });
    return result;
}

QStringList columns(const QString& path, const QString& table) {
    QStringList names;
    withConnection(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)")));
        q.addBindValue(table);
        ASSERT_TRUE(q.exec());
        while (q.next()) names.append(q.value(0).toString());
    });
    return names;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace OldDatabase
