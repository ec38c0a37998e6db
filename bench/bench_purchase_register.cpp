// The purchase invoice register at shop scale: 100,000 invoices with two
// lines each over 50 suppliers, or the database given with "--db FILE".
// The register's full load beside the bare joined SELECT read to its last
// value; a filter pass (supplier and a month, without the screen's pause)
// beside the bare SQLite query returning the same rows and the bare reads of
// the invoice the pass shows (its record and lines, as ours); and the list
// printout of 3,000 invoices beside a bare QPdfWriter loop drawing the same
// strings. Prints "ratio <target>: X" (ours / bare).

#include "core/functions/app_clock.h"
#include "controller/purchases/purchases_invoice_view_controller.h"
#include "data/data_source/local/purchases_register/local_purchases_register_store.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "documents/print/print_format.h"
#include "documents/purchases_register_print/purchases_list_print.h"
#include "documents/sales_register_print/register_list_print.h"

#include "bench_fill.h"
#include "bench_pdf.h"
#include "bench_register.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

constexpr int kPurchaseInvoices = 100000;
constexpr int kPurchaseSuppliers = 50;
// The print pair takes only this many invoices from the loaded list, not the whole register.
constexpr int kPrintedInvoices = 3000;

// Fills the company, the suppliers and the invoices with their lines in one transaction, which
// avoids a commit for each of some 300,000 inserts. The values are computed from the invoice
// number, so apart from the dates, which count back from now, each fill gives the same rows.
bool fillPurchases() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    if (!BenchFill::addCompany(db, QStringLiteral("الرياض"), QStringLiteral("300000000000003"))) return false;
    QSqlQuery supplier(db), invoice(db), line(db);
    supplier.prepare(QStringLiteral("INSERT INTO supplier (id, name, address, phone, tax_number, email, balance) "
                                    "VALUES (?, ?, '', '', '', '', 0)"));
    for (int s = 1; s <= kPurchaseSuppliers; ++s) {
        // Qt starts again at the first placeholder after each execution, so the calls to
        // addBindValue must stay in the order of the columns.
        supplier.addBindValue(s);
        supplier.addBindValue(QStringLiteral("مورد رقم %1").arg(s));
        if (!BenchFill::run(supplier)) return false;
    }
    invoice.prepare(QStringLiteral("INSERT INTO purchases_invoices (id, supplier_id, total_amount, tax_amount, discount_amount, "
                                   "final_amount, selected_payment_method, created_at, tax_percent, discount_percent) "
                                   "VALUES (?, ?, ?, ?, 0, ?, ?, ?, 15, 0)"));
    line.prepare(QStringLiteral("INSERT INTO purchases_invoice_details (invoice_id, product_id, product_name, quantity, "
                                "unit_price, total_price, unit) VALUES (?, '1', 'أرز', 2, ?, ?, 'كيس')"));
    // Two invoices an hour, back from now: the whole list spans about six years.
    const QDateTime t0 = AppClock::now();
    for (int n = 1; n <= kPurchaseInvoices; ++n) {
        // Totals run from 20 to 116. Invoice 100 has 20 + 3 = 23, a tax of 3.45 at 15 percent and
        // a final amount of 26.45.
        const double total = 20 + n % 97;
        invoice.addBindValue(n);
        // Every seventh invoice has no supplier, which is why the reads use a LEFT JOIN: an inner
        // join would lose those rows. The others cycle through the 50 suppliers, so invoice 8
        // belongs to supplier 9. The id is bound as text.
        invoice.addBindValue(n % 7 == 0 ? QVariant() : QVariant(QString::number(1 + n % kPurchaseSuppliers)));
        invoice.addBindValue(total);
        invoice.addBindValue(total * 0.15);
        invoice.addBindValue(total * 1.15);
        invoice.addBindValue(n % 3 == 0 ? QStringLiteral("deferred") : QStringLiteral("cash"));
        // The last invoice is dated now and each earlier one half an hour before the next. Ids and
        // dates therefore rise together, and sorting by id descending also gives the newest first.
        invoice.addBindValue(t0.addSecs(-qint64(kPurchaseInvoices - n) * 1800).toString(Qt::ISODateWithMs));
        if (!BenchFill::run(invoice)) return false;
        for (int l = 0; l < 2; ++l) {
            line.addBindValue(n);
            // Two units at a quarter of the total make a line of half the total, and two such
            // lines add up to the invoice. For a total of 23 that is 2 x 5.75 = 11.50 per line.
            line.addBindValue(total / 4);
            line.addBindValue(total / 2);
            if (!BenchFill::run(line)) return false;
        }
    }
    return db.commit();
}

// The filter both sides answer: one supplier over one month of last year.
const QString& benchSupplier() {
    // The name has to be one the fill creates. Supplier 3 gets the invoices whose number leaves 2
    // when divided by 50, except those divisible by 7, which have no supplier.
    static const QString name = QStringLiteral("مورد رقم 3");
    return name;
}
QDateTime benchFrom() { return QDateTime(AppClock::today().addYears(-1), QTime(0, 0)); }
// Thirty days after the start, with that last day counted in full by the bare query. At 48
// invoices a day the 31 days hold about 1,488, of which roughly 25 belong to the chosen supplier.
QDateTime benchTo() { return benchFrom().addDays(30); }

void BM_Load_Bare(benchmark::State& state) {
    BenchRegister::bareReadAll(
        state, QStringLiteral("SELECT purchases_invoices.*, supplier.name AS supplier_name, supplier.tax_number AS "
                              "supplier_tax_number FROM purchases_invoices LEFT JOIN supplier ON supplier.id = "
                              "purchases_invoices.supplier_id ORDER BY purchases_invoices.id DESC"));
}

void BM_Load_Ours(benchmark::State& state) {
    // The controller takes ownership of its store. It is built once outside the loop, so an
    // iteration measures only the load, repeated on the same controller.
    PurchasesInvoiceViewControllerImp c{std::make_unique<LocalPurchasesRegisterStore>()};
    for (auto _ : state) {
        c.getData();
        // An empty register would give a very short time that looks like a good result, so it is
        // reported as an error instead.
        if (c.allInvoices.size() < 1) state.SkipWithError("nothing loaded");
    }
}

void BM_Filter_Bare(benchmark::State& state) {
    // A pass runs once for each change the user makes to the filters, and
    // its statement follows which filters are set: like the screen's pass,
    // the bare prepares its statements in the pass.
    const QString from = benchFrom().toString(Qt::ISODateWithMs);
    // The end date is meant to be included, so the bound is the start of the day after it,
    // compared with "<". Both bounds have the same text form as the created_at values from the
    // fill, and in that form alphabetical order is also time order.
    const QString to = benchTo().addDays(1).toString(Qt::ISODateWithMs);
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT p.id, s.name, p.created_at, p.selected_payment_method, p.final_amount FROM purchases_invoices p "
            "LEFT JOIN supplier s ON s.id = p.supplier_id WHERE s.name = ? AND p.created_at > ? AND p.created_at < ? "
            "ORDER BY p.id DESC"));
        q.bindValue(0, benchSupplier());
        q.bindValue(1, from);
        q.bindValue(2, to);
        bareExec(state, q);
        rows = 0;
        QVariant newest;
        while (q.next()) {
            for (int i = 0; i < 5; ++i) benchmark::DoNotOptimize(q.value(i));
            // Rows come with the highest id first, so the first row holds the newest invoice. If
            // nothing matches, this stays invalid and is bound as null, and the two reads below
            // then find no rows.
            if (!newest.isValid()) newest = q.value(0);
            ++rows;
        }
        q.finish();
        // The pass shows the newest invoice it kept: its record and its lines.
        for (const QString& sql :
             {QStringLiteral("SELECT purchases_invoices.*, supplier.name FROM purchases_invoices LEFT JOIN supplier "
                             "ON supplier.id = purchases_invoices.supplier_id WHERE purchases_invoices.id = ?"),
              QStringLiteral("SELECT * FROM purchases_invoice_details WHERE invoice_id = ?")}) {
            QSqlQuery read(SqliteService::db());
            read.setForwardOnly(true);
            read.prepare(sql);
            read.bindValue(0, newest);
            bareExec(state, read);
            while (read.next())
                for (int i = 0; i < read.record().count(); ++i) benchmark::DoNotOptimize(read.value(i));
        }
    }
    // Both sides report their row count, so a difference in what they filter shows up in the
    // output next to the times.
    state.counters["rows"] = double(rows);
}

void BM_Filter_Ours(benchmark::State& state) {
    PurchasesInvoiceViewControllerImp c{std::make_unique<LocalPurchasesRegisterStore>()};
    // Removes the pause before a pass, which would otherwise be counted in each iteration.
    c.setFilterDelayForTesting(0);
    // The filter works on the loaded invoices, so the load must come first. It stays outside the
    // loop and is not measured.
    c.getData();
    c.supplierFilter = benchSupplier();
    c.fromDate = benchFrom();
    c.toDate = benchTo();
    QEventLoop loop;
    // Connected once before the loop. The signal ends the wait in exec() below.
    QObject::connect(&c, &PurchasesInvoiceViewControllerImp::filtered, &loop, &QEventLoop::quit);
    for (auto _ : state) {
        // The pass reports its end through the filtered signal, so the time runs until that
        // arrives. This depends on the signal coming after applyFilters() has returned: a quit()
        // given before exec() has no effect, and the loop would go on waiting.
        c.applyFilters();
        loop.exec();
    }
    state.counters["rows"] = double(c.filteredInvoices.size());
    if (c.filteredInvoices.isEmpty()) state.SkipWithError("the filter kept nothing");
}

const PurchasesListPrintData& printData() {
    // Built on the first call and kept, so both print benchmarks draw the same invoices and the
    // same texts.
    static const PurchasesListPrintData d = [] {
        PurchasesListPrintData out;
        PurchasesInvoiceViewControllerImp c{std::make_unique<LocalPurchasesRegisterStore>()};
        c.getData();
        // Takes the first 3,000 in the order the controller holds them. A given database with
        // fewer invoices simply yields a shorter list.
        out.invoices = c.allInvoices.all().mid(0, kPrintedInvoices);
        out.companyName = QStringLiteral("شركة النور للتجارة");
        out.address = QStringLiteral("الرياض");
        out.phone = QStringLiteral("0555");
        out.logo = benchLogo();
        out.currency = benchLogo();
        return out;
    }();
    return d;
}

void BM_PrintList_Bare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BenchRegister::barePurchasesList(printData()));
}

void BM_PrintList_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // The document is laid out and turned into PDF within the same iteration, because the bare
        // side also does its drawing and writing in one go.
        const Print::PrintDocument doc = PurchasesListPrint::buildA4(printData(), benchPrintFont());
        benchmark::DoNotOptimize(doc.toPdf());
    }
}

// The macros register these before main starts, but nothing runs until RunSpecifiedBenchmarks, by
// which time the tables are filled. Each benchmark does its three repetitions in a row, the bare
// one of a pair before ours.
BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Filter_Bare)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Filter_Ours)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_PrintList_Bare)->Unit(benchmark::kMillisecond)->MinTime(2)->Repetitions(3);
BENCHMARK(BM_PrintList_Ours)->Unit(benchmark::kMillisecond)->MinTime(2)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is built, so this must come first. It lets
    // the benchmark run without a display, and a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A GUI application is needed, not just a core one, because the print benchmarks use fonts and
    // draw text.
    QGuiApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString given = takeDbArgument(argc, argv);
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             // The services are registered before the preferences are used in the
                             // next line, and both are in place before the database is opened or
                             // filled.
                             Services::put<MyServices>((new MyServices)->init(), true);
                             prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
                             return BenchFill::openOrFill(given, fillPurchases);
                         },
                         "the purchase register's tables"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The second and third arguments are the names of the benchmark functions as the macros
    // register them. Renaming a function means changing its name here too.
    reporter.printRatio("purchase_register_load", "BM_Load_Ours", "BM_Load_Bare");
    reporter.printRatio("purchase_register_filter", "BM_Filter_Ours", "BM_Filter_Bare");
    reporter.printRatio("purchase_register_print_list", "BM_PrintList_Ours", "BM_PrintList_Bare");
    benchmark::Shutdown();
    // Runs after the last benchmark, when the controllers local to those functions are already
    // gone. The services are dropped before the database is closed.
    Services::reset();
    SqliteService::close();
    return 0;
}
