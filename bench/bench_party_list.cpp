// The local customer list at shop scale: 50,000 customers with 200,000
// credit invoices and 200,000 payments, beside the bare SQL on the same file
// in the same run:
//  - load: the list controller's load (every customer with its derived
//    balance, turned into records), against the same reads run bare through
//    SQLite (the customer rows and the grouped sums behind the balance)
//    (target 3x);
//  - keystroke: one name-filter keystroke on the open page, offscreen, with
//    the table repainted, against a bare SELECT of the 50,000 party rows
//    (target 1x).
// Prints "ratio <target>: X" (ours / bare). Run offscreen.

#include "data/data_source/local/parties/local_parties_store.h"
#include "controller/parties/party_list_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "screen/local_screen/parties/local_customers_view.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/parties/party_list_page.h"

#include "bench_read.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <memory>

namespace {

// main fills an empty database once, then the benchmarks read that same file without writing to
// it. Each measure is a pair, bare and ours, and main divides their times by name. The load pair
// works on a controller without a page, while the keystroke pair needs a shown page, built on
// first use and kept in a static. That page must be destroyed before the service registry and the
// database are closed.
constexpr int kCustomers = 50000;
constexpr int kInvoices = 200000;
constexpr int kPayments = 200000;

// Everything goes in under one transaction, as SQLite would otherwise commit each of the 450,000
// inserts by itself. A failed insert prints the database's message and returns false before the
// commit, and main then exits with 1.
bool fillParties() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, "
                             "district, city, postal_code, additional_number, email, opening_balance) "
                             "VALUES (?, 'الرياض', ?, '300000000000003', '', '', '', '', '', '', '', ?)"));
    for (int c = 1; c <= kCustomers; ++c) {
        q.bindValue(0, QStringLiteral("عميل %1").arg(c));
        q.bindValue(1, QStringLiteral("05%1").arg(c, 8, 10, QLatin1Char('0')));
        q.bindValue(2, double(c % 5) * 10);
        if (!q.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    q.prepare(QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, "
                             "final_amount, selected_payment_method, selected_network_or_cash_payment) "
                             "VALUES (?, 0, 0, 0, ?, 'deferred', 'cash_payment')"));
    for (int i = 0; i < kInvoices; ++i) {
        // 7919 shares no factor with 50,000, so the customers are visited in scattered order and
        // each gets exactly 4 invoices; i = 1 goes to customer 7920. The largest product, 199,999
        // × 7919, is about 1.58 billion and still fits an int; more invoices or a larger
        // multiplier may not.
        q.bindValue(0, QString::number(1 + (i * 7919) % kCustomers));
        q.bindValue(1, 10.0 + i % 90);
        if (!q.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    q.prepare(QStringLiteral("INSERT INTO customers_payments (customer_id, invoice_id, reference_id, paid_amount) VALUES (?, ?, 0, ?)"));
    for (int i = 0; i < kPayments; ++i) {
        // Widened to qint64 because 199,999 × 104,729 is about 20.9 billion, far past an int. Each
        // customer again gets 4 payments; i = 1 goes to customer 4730.
        q.bindValue(0, 1 + (qint64(i) * 104729) % kCustomers);
        q.bindValue(1, 1 + i % kInvoices);
        q.bindValue(2, 5.0 + i % 20);
        if (!q.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return db.commit();
}

void bareSelect(const char* sql) {
    QSqlQuery q(SqliteService::db());
    // Forward only, so Qt need not keep the rows already passed. The text is read as Latin-1, so
    // no Arabic literal can go in the SQL.
    q.setForwardOnly(true);
    q.exec(QString::fromLatin1(sql));
    readAllRows(q);
}

void BM_Load_Bare(benchmark::State& state) {
    const QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        bareSelect("SELECT * FROM customers");
        benchmark::DoNotOptimize(bareCustomerBalances(db, kCustomers).size());
    }
}

void BM_Load_Ours(benchmark::State& state) {
    CustomersViewController c{std::make_unique<LocalCustomersStore>()};
    for (auto _ : state) {
        c.getData();
        // The count is checked straight after getData(), so this relies on the load being finished
        // when the call returns.
        if (c.shownCount() != kCustomers) state.SkipWithError("the list did not load every customer");
    }
}

// Returned as a reference to the pointer so that main can destroy the page through it. The first
// call also shows and paints the page, which keeps the opening cost out of the keystroke loop.
std::unique_ptr<LocalCustomersView>& openedPage() {
    static std::unique_ptr<LocalCustomersView> page;
    if (!page) {
        Services::remove<CustomersViewController>(true);
        Services::put<CustomersViewController>(new CustomersViewController(std::make_unique<LocalCustomersStore>()));
        page = std::make_unique<LocalCustomersView>();
        page->resize(1366, 768);
        page->show();
        page->repaint();
        QApplication::processEvents();
    }
    return page;
}

void BM_Key_Bare(benchmark::State& state) {
    for (auto _ : state) bareSelect("SELECT * FROM customers");
}

// Two fragments taking turns, each matching about one name in a thousand.
const QString kFragments[] = {QStringLiteral("عميل 123"), QStringLiteral("عميل 456")};

void BM_Key_Ours(benchmark::State& state) {
    LocalCustomersView* page = openedPage().get();
    CustomDataTable* table = page->page()->list()->table();
    int n = 0;
    for (auto _ : state) {
        // The text has to differ each time: QLineEdit sends no textChanged for the text it already
        // holds, so a single fragment would filter once and then measure nothing.
        page->page()->nameField()->setText(kFragments[n++ % 2]);
        table->viewport()->repaint();
        QApplication::processEvents();
        // Each fragment occurs in 111 names (123, 1230 to 1239, 12300 to 12399), well inside the
        // limit of 500.
        if (table->rowCount() == 0 || table->rowCount() > kCustomers / 100) state.SkipWithError("the filter did not narrow");
    }
}

// A fixed iteration count adds "/iterations:5" to the benchmark's name, and main must ask for the
// ratio under that full name.
BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Key_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Key_Ours)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    const bool filled = startBenchmarks(&argc, argv, [] {
        Services::put<MyServices>((new MyServices)->init(), true);
        MyTranslation::setCurrentLanguage(QStringLiteral("ar"));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        return fillParties();
    }, "the parties");
    if (!filled) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("load", "BM_Load_Ours/iterations:5", "BM_Load_Bare/iterations:5");
    reporter.printRatio("keystroke", "BM_Key_Ours", "BM_Key_Bare");
    benchmark::Shutdown();
    // Widgets must be gone before the QApplication is, and a static would outlive it.
    openedPage().reset();
    Services::reset();
    SqliteService::close();
    return 0;
}
