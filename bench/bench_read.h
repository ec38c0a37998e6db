#pragma once

// The bare side of the list benchmarks: SQLite's rows read with nothing of
// ours between, every column of every row touched as a view would.
// Header-only like bench_support.h: every .cpp in this folder is a program.

#include "core/services/sqlite_service.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <utility>

inline void readAllRows(QSqlQuery& q) {
    const int columns = q.record().count();
    while (q.next())
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
}

// One statement prepared, bound, run forward-only and read to its end.
inline void bareRead(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(SqliteService::db());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& v : values) q.addBindValue(v);
    q.exec();
    readAllRows(q);
}

// The bare side of a search keystroke over a list the server sent: the rows'
// Arabic and English names in a scratch SQLite file, searched with LIKE in
// both languages; nameOf(id) gives row id's names.
inline void bareNameSearch(benchmark::State& state, int rows,
                           const std::function<std::pair<QString, QString>(int)>& nameOf) {
    const QString connection = QStringLiteral("bench_names");
    QTemporaryDir dir;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(dir.filePath(QStringLiteral("names.db")));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE names (id INTEGER PRIMARY KEY, name_ar TEXT, name_en TEXT)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO names (id, name_ar, name_en) VALUES (?, ?, ?)"));
        for (int id = 1; id <= rows; ++id) {
            const auto [ar, en] = nameOf(id);
            q.addBindValue(id);
            q.addBindValue(ar);
            q.addBindValue(en);
            q.exec();
        }
        db.commit();
        for (auto _ : state) {
            QSqlQuery s(db);
            s.prepare(QStringLiteral("SELECT id, name_ar, name_en FROM names WHERE name_ar LIKE ? OR name_en LIKE ?"));
            s.addBindValue(QStringLiteral("%1234%"));
            s.addBindValue(QStringLiteral("%1234%"));
            s.exec();
            int n = 0;
            while (s.next()) ++n;
            benchmark::DoNotOptimize(n);
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

// The customers' balances derived bare: the four grouped sums (deferred
// sales, payments, write-offs, returns settled to the account) into one hash.
inline QHash<qint64, double> bareCustomerBalances(const QSqlDatabase& db, int customers) {
    static const char* const sums[] = {
        "SELECT CAST(customer_id AS INTEGER), SUM(final_amount) FROM sales_invoices "
        "WHERE selected_payment_method = 'deferred' GROUP BY CAST(customer_id AS INTEGER)",
        "SELECT customer_id, -SUM(paid_amount) FROM customers_payments GROUP BY customer_id",
        "SELECT customer_id, -SUM(amount) FROM customer_write_offs GROUP BY customer_id",
        "SELECT CAST(s.customer_id AS INTEGER), -SUM(r.final_return_amount) FROM returns_sales_invoices r "
        "JOIN sales_invoices s ON s.id = r.original_invoice_id WHERE (s.selected_payment_method = 'deferred' "
        "OR r.refund_method IN ('رصيد عميل', 'Customer credit')) "
        "GROUP BY CAST(s.customer_id AS INTEGER)",
    };
    QHash<qint64, double> balance;
    balance.reserve(customers);
    for (const char* sql : sums) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QString::fromLatin1(sql));
        while (q.next()) balance[q.value(0).toLongLong()] += q.value(1).toDouble();
    }
    return balance;
}
