// The online salary page at scale, each target beside the bare work in one run:
//  - load: a reply of 100,000 salary rows through the list reader into
//    records, the cards' totals and the table's rows in its model, beside a
//    bare QJsonDocument::fromJson of the same bytes.
//  - filter / search: a month filter change and a search keystroke over the
//    loaded rows, with the table's rows made again for what they leave,
//    beside a bare SQLite LIKE over the same rows in memory.
//  - report: the salaries report of 10,000 rows to PDF bytes (the work done
//    under the print button's "258" state), beside a bare QPdfWriter loop
//    drawing the same strings.
//  - payment: a full payment with its summary and the rows' reload, beside
//    the same three bare POSTs to a stand-in server on the loopback.
// Prints "ratio <target>: X" (ours / bare).

#include "data/data_source/remote/online_employee_data/online_employees_store.h"
#include "controller/employees/salary_controller.h"
#include "data/services/branch_manager.h"
#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/online_employee_data/online_employee_data.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "documents/salaries_print/salaries_report.h"
#include "widget/employees/salary_table_model.h"

#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

constexpr int kRows = 100000;
constexpr int kReportRows = 10000;
// Indexed by i % 4, in step with the paid amount in salaryJson: 1 is paid in full, 2 is half paid,
// 0 and 3 have nothing paid. Half of the rows are therefore pending. Changing the order here
// without changing that expression would make status and amounts disagree.
const char* const kStatuses[] = {"pending", "paid", "partially_paid", "pending"};

// Makes row i from its number alone, so every call gives the same data. For i = 1 the net is 3000
// + 50 = 3050, all of it paid, with 0 remaining; for i = 2 it is 3100, with 1550 paid and 1550
// remaining. The 3050 of row 1 is also the amount used by the payment benchmarks.
QJsonObject salaryJson(int i) {
    const int net = 3000 + (i % 40) * 50;
    const int paid = i % 4 == 1 ? net : i % 4 == 2 ? net / 2 : 0;
    // Some amounts are written as text and others as numbers, so the list reader has to accept
    // both. Over 100,000 rows each of the 5,000 employee ids comes up 20 times, while the code and
    // the names are different in every row.
    return {{"id", i},
            {"employee_id", i % 5000 + 1},
            {"employee_code", QStringLiteral("EMP%1").arg(i, 6, 10, QLatin1Char('0'))},
            {"name_ar", QStringLiteral("موظف %1").arg(i)},
            {"name_en", QStringLiteral("Employee %1 Ali").arg(i)},
            {"basic_salary", QString::number(net - 500)},
            {"allowances", "500"},
            {"bonuses", "0"},
            {"deductions", i % 7 == 0 ? 100 : 0},
            {"net_salary", QString::number(net)},
            {"paid_amount", paid},
            {"remaining_balance", QString::number(net - paid)},
            {"salary_month", QString::number(i % 12 + 1)},
            {"salary_year", i % 3 == 0 ? "2025" : "2026"},
            {"payment_status", kStatuses[i % 4]}};
}

// Ids start at 1, so salary "1", which the payment benchmarks pay, is in every reply with at least
// one row.
QByteArray replyOf(int count) {
    QJsonArray rows;
    for (int i = 1; i <= count; ++i) rows.append(salaryJson(i));
    return QJsonDocument(QJsonObject{{"status", "success"}, {"data", rows}}).toJson(QJsonDocument::Compact);
}

const QByteArray& replyBytes() {
    // Made once and kept. The set-up in main asks for it first, so the building falls outside the
    // load timings.
    static const QByteArray bytes = replyOf(kRows);
    return bytes;
}

// The page's row actions, as it makes them.
const TableAction& action(const char* id) {
    // The three actions live for the whole run, so the references handed to the models stay valid.
    // Their handlers do nothing, because no benchmark triggers a row. An id other than "pay" or
    // "partial" gets the details action.
    static const TableAction details{.id = QStringLiteral("details"), .onTriggered = [](const QVariant&) {}};
    static const TableAction full{.id = QStringLiteral("pay"), .onTriggered = [](const QVariant&) {}};
    static const TableAction partial{.id = QStringLiteral("partial"), .onTriggered = [](const QVariant&) {}};
    return qstrcmp(id, "pay") == 0 ? full : qstrcmp(id, "partial") == 0 ? partial : details;
}

// The controller with its load and redraw steps in reach.
class BenchSalaries : public SalaryControllerImp {
public:
    BenchSalaries() : SalaryControllerImp(std::make_unique<OnlineEmployeesStore>()) {}
    // Puts the records in place without going through a request. Both lists are filled before the
    // statistics are worked out, since that step takes no arguments and works on what the
    // controller holds. The second list begins as an implicitly shared copy, so the rows are not
    // duplicated here.
    void load(QList<EmployeeSalaryModel> rows) {
        salariesList = std::move(rows);
        filteredSalaries = salariesList;
        clearApplied();
        _calculateStatistics();
    }
    // What the page does on each change: the shown rows into its model, and
    // the rows a view of 30 lines paints.
    void redraw(SalaryTableModel& model) const {
        model.setSalaries(filteredSalaries);
        // The bound is the smaller of 30 and the row count, so a filter that leaves fewer rows, or
        // none, does not read past the end.
        for (int i = 0; i < std::min(30, model.rowCount()); ++i) benchmark::DoNotOptimize(model.rowAt(i));
    }
};

void BM_Load_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // Controller and model are new in each pass, so every pass fills them from empty.
        BenchSalaries c;
        SalaryTableModel model(action("details"), action("pay"), action("partial"));
        OnlineEmployeeData::SalaryListResult r = OnlineEmployeeData::readSalaries(replyBytes());
        // The result is not needed afterwards, so its rows are moved into the controller rather
        // than copied.
        c.load(std::move(r.rows));
        c.redraw(model);
        benchmark::DoNotOptimize(c.totalNetSalaries);
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// Parses the same bytes and touches only the top object, so the gap to the other load is the cost
// of records, totals and table rows.
void BM_Load_Bare(benchmark::State& state) {
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(replyBytes());
        benchmark::DoNotOptimize(doc.object().size());
    }
}

// One filled controller shared by the filter and search benchmarks, the bare table and the report.
// It is made on the first call and stays for the rest of the run. Filters set on it would stay as
// well, so each benchmark that sets some clears them before and after its loop.
BenchSalaries* loaded() {
    static BenchSalaries* c = [] {
        auto* s = new BenchSalaries;
        s->load(OnlineEmployeeData::readSalaries(replyBytes()).rows);
        return s;
    }();
    return c;
}

// Built on the first call, which bareLike makes before its timed loop. The handle is returned by
// value, but it refers to the one named connection, so the in-memory table is the same for every
// caller.
QSqlDatabase bareDb() {
    static QSqlDatabase db = [] {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare_salaries"));
        d.setDatabaseName(QStringLiteral(":memory:"));
        d.open();
        QSqlQuery q(d);
        q.exec(QStringLiteral("CREATE TABLE s (name_ar TEXT, name_en TEXT, code TEXT, month TEXT, year TEXT, status TEXT)"));
        // A single transaction for all the inserts, so SQLite does not commit row by row.
        d.transaction();
        q.prepare(QStringLiteral("INSERT INTO s VALUES (?, ?, ?, ?, ?, ?)"));
        // Reads salariesList and not filteredSalaries, so the table holds all 100,000 rows
        // whatever filter was used before.
        for (const EmployeeSalaryModel& m : loaded()->salariesList) {
            // The fields are dereferenced without a check. This holds because salaryJson writes
            // each of them in every row; a field dropped there must be dropped here too. The
            // binding order follows the table's columns.
            q.addBindValue(*m.employeeNameAr);
            q.addBindValue(*m.employeeNameEn);
            q.addBindValue(*m.employeeCode);
            q.addBindValue(*m.salaryMonth);
            q.addBindValue(*m.salaryYear);
            q.addBindValue(*m.paymentStatus);
            q.exec();
        }
        d.commit();
        return d;
    }();
    return db;
}

// A bare query that reads the same rows the filter leaves.
void bareLike(benchmark::State& state, const QString& sql, const QVariantList& values) {
    QSqlQuery q(bareDb());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (auto _ : state) {
        // Bound again by position in each pass, so values must hold one entry for each placeholder
        // in the SQL, in the same order.
        for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
        // A failed query is reported as an error and the loop is left at once, so its short time
        // cannot pass for a result.
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        int n = 0;
        // SQLite finds the rows while next is called, so the walk to the end is part of the
        // query's cost. Only the row id is read from each.
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}

void BM_Filter_Ours(benchmark::State& state) {
    BenchSalaries* c = loaded();
    SalaryTableModel model(action("details"), action("pay"), action("partial"));
    // Drops whatever an earlier benchmark or repetition left on the shared controller.
    c->clearFilters();
    for (auto _ : state) {
        // Sets the choices directly on the controller, then runs the filter and the redraw, so a
        // pass covers everything from the choice to the visible lines.
        c->selectedMonth = QStringLiteral("3");
        c->selectedYear = QStringLiteral("2025");
        c->filterSalaries();
        c->redraw(model);
        benchmark::DoNotOptimize(model.rowCount());
    }
    // Without this the month and year would still apply when the search benchmark uses the same
    // controller.
    c->clearFilters();
}

void BM_Filter_Bare(benchmark::State& state) {
    // There is no % in the values, so LIKE must match the whole column: month "1" would not bring
    // in 10, 11 or 12.
    bareLike(state, QStringLiteral("SELECT rowid, name_ar FROM s WHERE month LIKE ? AND year LIKE ?"),
             {QStringLiteral("3"), QStringLiteral("2025")});
}

void BM_Search_Ours(benchmark::State& state) {
    BenchSalaries* c = loaded();
    SalaryTableModel model(action("details"), action("pay"), action("partial"));
    c->clearFilters();
    for (auto _ : state) {
        // Row 123 has these digits in both names and in its code, EMP000123, and so do rows such
        // as 1230 and 41237.
        c->searchController.setText(QStringLiteral("123"));
        c->filterSalaries();
        c->redraw(model);
        benchmark::DoNotOptimize(model.rowCount());
    }
    c->clearFilters();
}

void BM_Search_Bare(benchmark::State& state) {
    // One value per column. The row's number stands in all three columns, and the zeros that pad
    // the code add no new place for "123", so the OR finds the same rows as any one of its parts.
    bareLike(state, QStringLiteral("SELECT rowid, name_ar FROM s WHERE name_ar LIKE ? OR name_en LIKE ? OR code LIKE ?"),
             {QStringLiteral("%123%"), QStringLiteral("%123%"), QStringLiteral("%123%")});
}

const SalariesReportInput& reportInput() {
    // Kept after the first call, so both report benchmarks work from one and the same input. It
    // takes the first 10,000 records of the unfiltered list.
    static SalariesReportInput in = [] {
        SalariesReportInput r;
        r.salaries = loaded()->salariesList.mid(0, kReportRows);
        r.companyName = QStringLiteral("شركة الاختبار");
        r.address = QStringLiteral("الرياض");
        r.phone = QStringLiteral("0110000000");
        r.email = QStringLiteral("co@shop.sa");
        r.logo = benchLogo();
        r.namesRequired = true;
        return r;
    }();
    return in;
}

void BM_Report_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // Laying out the document and turning it into bytes are both inside the timing, as the
        // bare loop also draws and finishes its file in each pass.
        const QByteArray pdf = SalariesReport::build(reportInput()).toPdf();
        benchmark::DoNotOptimize(pdf.size());
    }
}

void BM_Report_Bare(benchmark::State& state) {
    const SalariesReportInput& in = reportInput();
    for (auto _ : state) {
        BarePdf pdf(QPageSize(QPageSize::A4));
        QPainter& p = pdf.painter();
        p.setFont(pdf.font(7));
        // The first page gets its head here, since the check in the loop draws one only when it
        // starts a further page.
        drawBareReportHead(p, QStringLiteral("تقرير الرواتب"));
        double y = 180;
        for (int i = 0; i < in.salaries.size(); ++i) {
            const EmployeeSalaryModel& s = in.salaries[i];
            // Rows start at 180 and step by 22, so the 29th stands at 796 and the next would be at
            // 818, which opens a new page. 10,000 rows take 345 pages. Checking before drawing
            // means that a list ending exactly at the foot of a page leaves no empty page behind
            // it.
            if (y > 800) {
                pdf.newPage();
                drawBareReportHead(p, QStringLiteral("تقرير الرواتب"));
                y = 180;
            }
            // Nine cells, one every 61 units from 15, so the last begins at 503. The fields are
            // dereferenced unchecked, which relies on salaryJson filling them in every row.
            const QString cells[] = {QString::number(i + 1), *s.employeeNameAr,
                                     *s.salaryMonth + QLatin1Char('/') + *s.salaryYear, *s.basicSalary, *s.allowances,
                                     *s.deductions, *s.netSalary, *s.paidAmount, *s.paymentStatus};
            double x = 15;
            for (const QString& c : cells) {
                p.drawText(QRectF(x, y, 60, 20), Qt::AlignCenter, c);
                x += 61;
            }
            y += 22;
        }
        benchmark::DoNotOptimize(pdf.finish().size());
    }
}

// --- the payment -----------------------------------------------------------------------

const QByteArray& smallReply() {
    // The list sent after a payment has 50 rows, so neither side spends its time on parsing the
    // 100,000-row reply.
    static const QByteArray bytes = replyOf(50);
    return bytes;
}

int g_listsServed = 0;

// Starts the server on the first call and returns its port from then on; 0 stands for not started,
// and the set-up in main treats it as failure. The server belongs to the application object, so
// that must exist first. It answers only while an event loop runs on this thread.
quint16 standInPort() {
    static quint16 port = 0;
    if (!port) {
        auto* server = new QHttpServer(QCoreApplication::instance());
        // Fixed replies that agree with salary 1: 3050 paid, nothing remaining.
        server->route(QStringLiteral("/employee/salary_processing.php"), [](const QHttpServerRequest&) {
            return QHttpServerResponse(QJsonObject{{"status", "success"}, {"payment_amount", 3050}, {"total_paid", 3050},
                                                   {"remaining_balance", 0}, {"payment_status", "paid"}});
        });
        server->route(QStringLiteral("/journal_entries/add_journal_entry_auto.php"), [](const QHttpServerRequest&) {
            return QHttpServerResponse(QJsonObject{{"status", "success"}, {"entry_number", "JE-000031"}});
        });
        server->route(QStringLiteral("/employee/employee_salaries_view.php"), [](const QHttpServerRequest&) {
            ++g_listsServed;
            return QHttpServerResponse(QByteArrayLiteral("application/json"), smallReply());
        });
        // Port 0 asks the system for a free one, so runs do not collide on a fixed number. The
        // routes are set before listening starts.
        port = server->listen(QHostAddress::LocalHost, 0);
    }
    return port;
}

// The form of a full payment of salary 1, with its net of 3050 as the amount. Empty fields are
// listed too, so they are part of the encoded body.
Crud::FormFields payBody() {
    return {{QStringLiteral("action"), QStringLiteral("pay_salary_full")},
            {QStringLiteral("salary_id"), QStringLiteral("1")},
            {QStringLiteral("payment_amount"), QStringLiteral("3050.0")},
            {QStringLiteral("payment_method"), QStringLiteral("bank_transfer")},
            {QStringLiteral("transaction_reference"), QString()},
            {QStringLiteral("notes"), QString()},
            {QStringLiteral("branch_id"), QStringLiteral("3")}};
}

void BM_Payment_Ours(benchmark::State& state) {
    SalaryControllerImp c(std::make_unique<OnlineEmployeesStore>());
    {
        // Loads the list once before timing, so the controller knows salary 1 when it is asked to
        // pay it.
        QEventLoop loop;
        c.reloadSalaries([&] { loop.quit(); });
        loop.exec();
    }
    for (auto _ : state) {
        // Read before the payment starts, so any later list request shows up as a higher count.
        const int served = g_listsServed;
        QEventLoop loop;
        const QMetaObject::Connection on = QObject::connect(&c, &Controller::changed, &loop, [&] {
            // Both tests are needed. The controller can signal a change several times along the
            // way, and its status may still be success from the previous pass, so the count shows
            // that this payment's reload was answered. The count alone would be too early, as it
            // rises when the server replies, before the controller has taken in the rows.
            if (g_listsServed > served && c.statusRequest == StatusRequest::success) loop.quit();
        });
        c.paySalary(QStringLiteral("1"), QString(), 3050);
        loop.exec();
        // Both the loop and served belong to this pass, and the connection is removed before they
        // go out of scope.
        QObject::disconnect(on);
    }
}

// Sends the three requests one after another, each waiting for the one before. With freshClient
// false they share one manager, which can keep its connection open between posts; with true each
// post pays for a new manager and connection.
void paymentBare(benchmark::State& state, bool freshClient) {
    QNetworkAccessManager shared;
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(standInPort());
    // The bodies are encoded once, before the loop, so the timing covers sending, waiting and
    // parsing.
    const QByteArray payBytes = Crud::encodeFormInOrder(payBody());
    const QByteArray summaryBytes = Crud::encodeFormInOrder({{QStringLiteral("entry_type"), QStringLiteral("salary")},
                                                             {QStringLiteral("reference_id"), QStringLiteral("1")},
                                                             {QStringLiteral("amount"), QStringLiteral("3050.0")}});
    const QByteArray listBytes = Crud::encodeFormInOrder({{QStringLiteral("action"), QStringLiteral("get_salaries_list")}});
    const auto post = [&](const char* path, const QByteArray& bytes) {
        // Holds a manager only in the fresh case and lives until the end of the post. The reply is
        // a child of its manager, so it must be read before this goes out of scope.
        std::unique_ptr<QNetworkAccessManager> own(freshClient ? new QNetworkAccessManager : nullptr);
        QNetworkAccessManager& nam = freshClient ? *own : shared;
        QNetworkRequest req(QUrl(base + QString::fromLatin1(path)));
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = nam.post(req, bytes);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        benchmark::DoNotOptimize(QJsonDocument::fromJson(reply->readAll()));
        reply->deleteLater();
    };
    for (auto _ : state) {
        post("/employee/salary_processing.php", payBytes);
        post("/journal_entries/add_journal_entry_auto.php", summaryBytes);
        post("/employee/employee_salaries_view.php", listBytes);
    }
}

void BM_Payment_Bare(benchmark::State& state) { paymentBare(state, false); }
// The same with a new client per post, as the shared transport makes them:
// shows how much of the gap is the client's set-up rather than our work.
void BM_Payment_BareFreshClient(benchmark::State& state) { paymentBare(state, true); }

// Benchmarks run in the order they are registered. The loads and reports have a fixed number of
// passes, because one pass already handles 100,000 records or a document of hundreds of pages.
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_Filter_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Filter_Bare)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Report_Ours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_Report_Bare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
// Measured by the wall clock, because much of a payment is waiting in an event loop, which
// processor time would leave out.
BENCHMARK(BM_Payment_Bare)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_Payment_BareFreshClient)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_Payment_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// One printed ratio: the label, then the names of the two benchmarks to divide.
struct RatioLine {
    const char* target;
    const char* ours;
    const char* bare;
};
// The names must match the registered functions exactly. The payment appears twice, against the
// shared client and against the fresh one, so the two lines can be compared to see the client's
// share.
const RatioLine kRatios[] = {{"load", "BM_Load_Ours", "BM_Load_Bare"},
                             {"filter", "BM_Filter_Ours", "BM_Filter_Bare"},
                             {"search", "BM_Search_Ours", "BM_Search_Bare"},
                             {"report", "BM_Report_Ours", "BM_Report_Bare"},
                             {"payment", "BM_Payment_Ours", "BM_Payment_Bare"},
                             {"payment_fresh_client", "BM_Payment_Ours", "BM_Payment_BareFreshClient"}};

}  // namespace

int main(int argc, char** argv) {
    // Lets the program run without a display. A platform that is already set is respected, and the
    // choice has to be made before QApplication is constructed, since that is when Qt reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [] {
                             Services::put<MyServices>((new MyServices)->init(), true);
                             // These settings stand for an online session of an admin in branch 3,
                             // the same branch that payBody sends.
                             prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
                             prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
                             prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
                             prefs().setString(BranchManager::kIdKey, QStringLiteral("3"));
                             // The first call of standInPort starts the server. The address is
                             // stored before AppLink::loadApiUrl runs, so the controller's
                             // requests go to the loopback server.
                             prefs().setString(QStringLiteral("api_url"),
                                               QStringLiteral("http://127.0.0.1:%1").arg(standInPort()));
                             AppLink::loadApiUrl();
                             Services::put<Crud>(new Crud, true);
                             // Reports success only with a reply in hand and a server that is
                             // listening; with port 0 no payment could be answered.
                             return !replyBytes().isEmpty() && standInPort() != 0;
                         },
                         "the salary reply and the stand-in server"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const RatioLine& r : kRatios) reporter.printRatio(r.target, r.ours, r.bare);
    benchmark::Shutdown();
    // The link and the services are reset while the application and the data folder still exist,
    // as both are destroyed only when main returns.
    AppLink::reset();
    Services::reset();
    return 0;
}
