// A till's day of visits in one program: the program's own window over a
// shop file of 100,000 items and 100,000 sales invoices (three lines each,
// a tenth as many purchases, 400 returns of each kind, a journal entry per
// invoice), and the pages a cashier goes back to opened 50 times each, as
// the menu opens them, with the home page between: the sales and purchases
// registers, both returns registers, the journal, the customers, the
// suppliers, the items, the favorites and the login log.
// Prints "ratio rss_after_50_rounds: X" (the resident memory at home after
// round 50 over after round 1; target 1.10) and "ratio visit_50_vs_1: X"
// (the interface thread's time of round 50's openings over round 1's;
// target 1.2), and the
// figures of each round it samples.
//
// Options: --db FILE (a copy of FILE instead of the generated shop),
// --rounds N (50).

#include "app/app_navigator.h"
#include "app/my_app.h"
#include "bindings/initial_bindings.h"
#include "controller/home/home_dashboard_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/services/sqlite_service.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <ctime>
#include <unistd.h>

namespace {

constexpr int kItems = 100000;
constexpr int kInvoices = 100000;
constexpr int kReturns = 400;

const char* const kPages[] = {
    "/localSalesInvoiceView", "/localPurchasesInvoiceView", "/localReturnsSalesInvoiceView",
    "/localReturnsPurchasesInvoiceView", "/localJournalEntriesView", "/localCustomersView", "/localSupplierView",
    "/localItemsView", "/localFavorites", "/local_login_log",
};

// A page's message goes unanswered: the visits go on.
class UnansweredDialogs : public DialogPresenter {
public:
    void show(const Request&, Answer) override {}
};

bool exec(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    q.prepare(sql);
    return BenchFill::run(q);
}

QString numbers(int count) {
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count);
}

bool fillShop() {
    QSqlDatabase db = SqliteService::db();
    if (!db.transaction()) return false;
    const BenchFill::Catalogue catalogue{kItems, QStringLiteral("تمر"), QStringLiteral("Dates"), QStringLiteral("628"),
                                         {{"حبة", "Piece"}}, 2.5, 1000};
    bool ok = BenchFill::addCompany(db, QStringLiteral("الرياض"), QStringLiteral("300000000000003")) &&
              BenchFill::addDefaultCashBox(db, 0) && BenchFill::fillCatalogue(db, catalogue) &&
              BenchFill::fillSalesInvoices(db, catalogue, kInvoices, 3, true);
    ok = ok && exec(db, numbers(kReturns) +
                            QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, "
                                           "street_name, district, city, postal_code, additional_number, email) "
                                           "SELECT 'عميل ' || i, '', '05', '', '', '', '', '', '', '', '' FROM n"));
    ok = ok && exec(db, numbers(kReturns) + QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email) "
                                                           "SELECT 'مورد ' || i, '', '05', '', '' FROM n"));
    ok = ok && exec(db, numbers(kInvoices / 10) +
                            QStringLiteral("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, "
                                           "discount_amount, final_amount, selected_payment_method, created_at) "
                                           "SELECT i % 400 + 1, 20, 0, 0, 20, 'cash', '2026-01-01 10:00:00' FROM n"));
    ok = ok && exec(db, numbers(kReturns) +
                            QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, "
                                           "total_return_amount, tax_return_percent, final_return_amount, return_reason, "
                                           "notes, refund_method, created_at) SELECT i * 100, 10, 0, 10, 'r', '', 'نقدي', "
                                           "'2026-01-01 10:00:00' FROM n"));
    ok = ok && exec(db, numbers(kReturns) +
                            QStringLiteral("INSERT INTO returns_purchases_invoices (original_invoice_id, "
                                           "total_return_amount, tax_return_percent, final_return_amount, return_reason, "
                                           "notes, refund_method, created_at) SELECT i * 20, 10, 0, 10, 'r', '', 'نقدي', "
                                           "'2026-01-01 10:00:00' FROM n"));
    BenchFill::Journal journal{kInvoices * 4, QStringLiteral("sales_invoice"), QStringLiteral("فاتورة %1"), 50, 7,
                               {"1111", "4100", "1111", "4100"}, {50, 0, 0, 0}, {0, 50, 0, 0}};
    ok = ok && BenchFill::fillJournal(db, journal);
    return ok && db.commit();
}

// The events of an opening handled, the page painted, and what a left
// page retired deleted.
void settle(MyApp& window) {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    window.repaint();
    QApplication::processEvents();
}

// The interface thread's processor time: an opening's work, whatever else
// the machine runs meanwhile (the pages read and draw on this thread).
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void waitForHome() {
    for (;;) {
        for (QObject* o : Services::instances())
            if (auto* home = qobject_cast<HomeDashboardController*>(o); home && home->kpiLoaded()) return;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

int takeRounds(int& argc, char** argv) {
    int rounds = 50;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(2, std::atoi(argv[++i]));
            continue;
        }
        argv[out++] = argv[i];
    }
    argc = out;
    return rounds;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString given = takeDbArgument(argc, argv);
    const int rounds = takeRounds(argc, argv);
    {
        QuietStdout quiet;
        if (!BenchFill::openShopAsAdmin(given, new UnansweredDialogs, fillShop)) {
            std::fprintf(stderr, "could not make the shop file: %s\n", qPrintable(SqliteService::lastError()));
            return 1;
        }
    }
    prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
    prefs().setString(QStringLiteral("userName"), QStringLiteral("bench"));
    prefs().setString(QStringLiteral("name"), QStringLiteral("Bench"));
    prefs().setString(QStringLiteral("local_step"), QStringLiteral("2"));
    Services::put<SessionManager>(new SessionManager(600), true);
    InitialBindings::dependencies();

    std::vector<long> rss;
    std::vector<double> roundMs;
    std::map<std::string, std::vector<double>> pageMs;
    {
        MyApp window;
        window.resize(1366, 768);
        window.show();
        QuietStdout quiet;
        window.start(QStringLiteral("/localHome"));
        settle(window);
        waitForHome();
        AppNavigator* nav = window.navigator();
        for (int round = 1; round <= rounds; ++round) {
            double ms = 0;
            for (const char* page : kPages) {
                const double before = threadCpuMs();
                nav->to(QString::fromLatin1(page));
                settle(window);
                const double took = threadCpuMs() - before;
                ms += took;
                pageMs[page].push_back(took);
                // Home between, as the frame's Home button opens it, and its
                // figures read before the next page is timed.
                nav->to(QStringLiteral("/localHome"));
                settle(window);
                waitForHome();
            }
            roundMs.push_back(ms);
            rss.push_back(residentKb());
        }
        nav->clear();
        settle(window);
    }
    SqliteService::close();

    for (int round = 1; round <= rounds; ++round)
        if (round <= 5 || round % 10 == 0 || round == rounds)
            std::printf("round %2d: openings %.1f ms, resident at home %.1f MB\n", round, roundMs.at(size_t(round - 1)),
                        double(rss.at(size_t(round - 1))) / 1024);
    for (const char* page : kPages)
        std::printf("%-36s first %.1f ms, last %.1f ms\n", page, pageMs[page].front(), pageMs[page].back());
    std::printf("ratio rss_after_50_rounds: %.3f\n", double(rss.back()) / double(rss.front()));
    std::printf("ratio visit_50_vs_1: %.3f\n", roundMs.back() / std::max(roundMs.front(), 0.001));
    Services::reset();
    return 0;
}
