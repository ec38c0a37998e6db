// Derived balances of 10,000 customers over 1,000,000 document rows:
// DerivedBalanceHelper::customersWithBalance (one query, every column of the
// party rows) beside the bare grouped sums over the same tables (the returns
// counted as the balance counts them: of credit invoices, or refunded to the
// customer's account), read into a hash. Prints "ratio derived_balance: X"
// (ours / bare).

#include "core/services/sqlite_service.h"
#include "data/domain/posting/derived_balance_helper.h"

#include "bench_read.h"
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
    // One return in ten of a paid invoice refunds to the customer's account.
    q.prepare(QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                             "tax_return_percent, final_return_amount, refund_method) VALUES (?, 3, 0, 3, ?)"));
    for (qint64 i = 0; i < kReturns; ++i) {
        q.bindValue(0, 1 + (i * 2) % kInvoices);
        q.bindValue(1, i % 10 == 0 ? QStringLiteral("رصيد عميل") : QStringLiteral("نقدي"));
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
    const QSqlDatabase db = SqliteService::db();
    for (auto _ : state) benchmark::DoNotOptimize(bareCustomerBalances(db, kCustomers).size());
}

BENCHMARK(BM_Balances_Bare)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Balances_Ours)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv, [] { return SqliteService::db().isOpen() && fillDocuments(SqliteService::db()); },
                         "the documents"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("derived_balance", "BM_Balances_Ours", "BM_Balances_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
