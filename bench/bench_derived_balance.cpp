// Derived balances of 10,000 customers over 1,000,000 document rows:
// DerivedBalanceHelper::customersWithBalance (one query, every column of the
// party rows) beside the bare grouped sums over the same tables, read into a
// hash. Prints "ratio derived_balance: X" (ours / bare).

#include "core/services/sqlite_service.h"
#include "helper/posting/derived_balance_helper.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

constexpr int kCustomers = 10000;
constexpr int kInvoices = 500000;
constexpr int kPayments = 250000;
constexpr int kWriteOffs = 50000;
constexpr int kReturns = 200000;  // 1,000,000 document rows in all

bool fillDocuments(QSqlDatabase db) {
    QSqlQuery q(db);
    // The fill touches every index at random; with SQLite's default page
    // cache it spends its time re-reading spilled pages.
    q.exec(QStringLiteral("PRAGMA cache_size = -400000"));
    if (!db.transaction()) {
        std::fprintf(stderr, "no transaction: %s\n", qPrintable(db.lastError().text()));
        return false;
    }
    q.prepare(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, "
                             "district, city, postal_code, additional_number, email, balance, opening_balance) "
                             "VALUES (?, '', '', '', '', '', '', '', '', '', '', 0, ?)"));
    for (int c = 1; c <= kCustomers; ++c) {
        q.bindValue(0, QStringLiteral("عميل %1").arg(c));
        q.bindValue(1, double(c % 7) * 10);
        if (!q.exec()) return false;
    }
    q.prepare(QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, "
                             "final_amount, selected_payment_method, selected_network_or_cash_payment) "
                             "VALUES (?, 0, 0, 0, ?, ?, 'cash_payment')"));
    for (qint64 i = 0; i < kInvoices; ++i) {
        q.bindValue(0, QString::number(1 + (i * 7919) % kCustomers));
        q.bindValue(1, 10.0 + i % 90);
        q.bindValue(2, i % 2 ? QStringLiteral("deferred") : QStringLiteral("cash"));
        if (!q.exec()) return false;

    }
    q.prepare(QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount) VALUES (?, 0, ?)"));
    for (qint64 i = 0; i < kPayments; ++i) {
        q.bindValue(0, 1 + (i * 104729) % kCustomers);
        q.bindValue(1, 5.0 + i % 20);
        if (!q.exec()) return false;
    }
    q.prepare(QStringLiteral("INSERT INTO customer_write_offs (customer_id, amount, write_off_date) VALUES (?, ?, '2024-01-01')"));
    for (qint64 i = 0; i < kWriteOffs; ++i) {
        q.bindValue(0, 1 + (i * 31) % kCustomers);
        q.bindValue(1, 1.0 + i % 5);
        if (!q.exec()) return false;
    }
    q.prepare(QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                             "tax_return_percent, final_return_amount) VALUES (?, 3, 0, 3)"));
    for (qint64 i = 0; i < kReturns; ++i) {
        q.bindValue(0, 1 + (i * 2) % kInvoices);
        if (!q.exec()) return false;
    }
    if (!db.commit()) return false;
    q.exec(QStringLiteral("PRAGMA cache_size = -2000"));  // measured with the default cache
    return true;
}

void BM_Balances_Ours(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        const QList<QVariantMap> rows = DerivedBalanceHelper::customersWithBalance(db);
        if (rows.size() != kCustomers) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows.constFirst());
    }
}

// The four grouped sums alone, into one hash by customer.
void BM_Balances_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    const char* sums[] = {
        "SELECT CAST(customer_id AS INTEGER), SUM(final_amount) FROM sales_invoices "
        "WHERE selected_payment_method = 'deferred' GROUP BY CAST(customer_id AS INTEGER)",
        "SELECT customer_id, -SUM(paid_amount) FROM customers_payments GROUP BY customer_id",
        "SELECT customer_id, -SUM(amount) FROM customer_write_offs GROUP BY customer_id",
        "SELECT CAST(s.customer_id AS INTEGER), -SUM(r.final_return_amount) FROM returns_sales_invoices r "
        "JOIN sales_invoices s ON s.id = r.original_invoice_id WHERE s.selected_payment_method = 'deferred' "
        "GROUP BY CAST(s.customer_id AS INTEGER)",
    };
    for (auto _ : state) {
        QHash<qint64, double> balance;
        balance.reserve(kCustomers);
        for (const char* sql : sums) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(QString::fromLatin1(sql));
            while (q.next()) balance[q.value(0).toLongLong()] += q.value(1).toDouble();
        }
        benchmark::DoNotOptimize(balance.size());
    }
}

BENCHMARK(BM_Balances_Bare)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Balances_Ours)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const BenchDataFolder folder;
    bool ok = false;
    {
        QuietStdout quiet;
        ok = SqliteService::db().isOpen() && fillDocuments(SqliteService::db());
    }
    if (!ok) {
        std::fprintf(stderr, "could not fill the documents\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("derived_balance", "BM_Balances_Ours", "BM_Balances_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
