// The online employee register at scale: a list reply of 20,000 employees
// with three allowances each, each target beside the bare work in one run:
//  - load: the reply's bytes through the list reader into records, the
//    cards' statistics and the filters, beside a bare QJsonDocument::fromJson
//    of the same bytes.
//  - search: a search keystroke over the loaded register, beside a bare
//    SQLite LIKE over names, codes, departments and positions of the same
//    employees in memory.
//  - report: the employees report of 5,000 rows to PDF bytes (the work done
//    under the print button's busy state), beside a bare QPdfWriter loop
//    drawing the same strings.
// Prints "ratio <target>: X" (ours / bare).

#include "data/data_source/remote/online_employee_data/online_employees_store.h"
#include "controller/employees/employees_view_controller.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/remote/online_employee_data/online_employee_data.h"
#include "documents/employees_print/employees_report.h"

#include "bench_fill.h"
#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Sets the size of the reply, and with it the register and the in-memory table, which are both
// made from that reply. The report takes only the first part of it.
constexpr int kEmployees = 20000;
const char* const kDepartments[] = {"الشؤون المالية", "الموارد البشرية", "تقنية المعلومات", "المبيعات والتسويق"};
// Picked with i % 5, so repeating a word sets its share: three in five employees are active, one
// is inactive and one terminated.
const char* const kStatuses[] = {"active", "active", "active", "inactive", "terminated"};

// The bytes are made once and then shared by the load benchmarks and by loaded(). Later code
// dereferences names, codes, departments, positions, salaries and statuses without checking, so
// these keys must stay filled for every employee.
const QByteArray& replyBytes() {
    static const QByteArray bytes = [] {
        QJsonArray rows;
        for (int i = 1; i <= kEmployees; ++i) {
            QJsonArray allowances;
            const char* kinds[] = {"housing_allowance", "food_allowance", "overtime_allowance"};
            // The three allowances are 100 and 200 as fixed amounts and 300 as a percentage, so
            // the reader meets both types in every employee.
            for (int k = 0; k < 3; ++k)
                allowances.append(QJsonObject{{"allowance_id", kinds[k]},
                                              {"allowance_amount", QString::number(100 * (k + 1))},
                                              {"allowance_type", k == 2 ? "percentage" : "fixed"},
                                              {"is_active", 1}});
            // Salaries are sent as text and cycle from 3000 to 7900 in steps of 100. Codes are
            // padded to six digits, so employee 12 is EMP000012.
            rows.append(QJsonObject{{"id", i},
                                    {"branch_id", i % 3 + 1},
                                    {"employee_code", QStringLiteral("EMP%1").arg(i, 6, 10, QLatin1Char('0'))},
                                    {"name_ar", QStringLiteral("موظف %1").arg(i)},
                                    {"name_en", QStringLiteral("Employee %1 Ali").arg(i)},
                                    {"email", QStringLiteral("e%1@shop.sa").arg(i)},
                                    {"phone", QStringLiteral("05%1").arg(i, 8, 10, QLatin1Char('0'))},
                                    {"department_name", QString::fromUtf8(kDepartments[i % 4])},
                                    {"position_name", QStringLiteral("محاسب")},
                                    {"basic_salary", QString::number(3000 + (i % 50) * 100)},
                                    {"hire_date", "2020-06-10"},
                                    {"employee_status", kStatuses[i % 5]},
                                    {"image", QJsonValue()},
                                    {"allowances", allowances}});
        }
        return QJsonDocument(QJsonObject{{"status", "success"}, {"data", rows}}).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

// The register's controller with its load step in reach.
class BenchRegister : public EmployeesViewControllerImp {
public:
    BenchRegister() : EmployeesViewControllerImp(std::make_unique<OnlineEmployeesStore>()) {}
    // No request is made here, so the status that a finished request would leave is set by hand
    // before the rows are handed to the base class.
    void load(QList<EmployeeModel> rows) {
        m_status = StatusRequest::success;
        setLoaded(std::move(rows));
    }
};

void BM_Load_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // A new controller per iteration means that no list or filter is left over from the last
        // one; creating and destroying it is part of the measured time.
        BenchRegister c;
        OnlineEmployeeData::ListResult r = OnlineEmployeeData::readList(replyBytes());
        c.load(std::move(r.employees));
        // The figures for the cards and the filter lists are asked for explicitly, so their cost
        // is counted even if the controller works them out only on request.
        benchmark::DoNotOptimize(c.averageSalary());
        benchmark::DoNotOptimize(c.getUniqueDepartments().size());
        benchmark::DoNotOptimize(c.shownPositions().size());
    }
}

void BM_Load_Bare(benchmark::State& state) {
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(replyBytes());
        benchmark::DoNotOptimize(doc.object().size());
    }
}

// One register, created on first use and kept until the process ends. The search, the in-memory
// table and the report all read it, so whoever changes its filters has to put them back.
BenchRegister* loaded() {
    static BenchRegister* c = [] {
        auto* r = new BenchRegister;
        r->load(OnlineEmployeeData::readList(replyBytes()).employees);
        return r;
    }();
    return c;
}

// The connection has its own name, so it does not replace the default one. The database lives in
// memory only as long as the connection is open, and the static handle keeps it for the whole run.
// Filling happens once, on the first call.
QSqlDatabase bareDb() {
    static QSqlDatabase db = [] {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare_like"));
        d.setDatabaseName(QStringLiteral(":memory:"));
        d.open();
        QSqlQuery q(d);
        q.exec(QStringLiteral("CREATE TABLE e (name_ar TEXT, name_en TEXT, code TEXT, dept TEXT, pos TEXT)"));
        d.transaction();
        q.prepare(QStringLiteral("INSERT INTO e VALUES (?, ?, ?, ?, ?)"));
        // The rows come from the loaded register, not from the reply, so both searches cover
        // exactly the same employees. The bound values must follow the column order of the table.
        for (const EmployeeModel& m : loaded()->employees()) {
            q.addBindValue(*m.nameAr);
            q.addBindValue(*m.nameEn);
            q.addBindValue(*m.employeeCode);
            q.addBindValue(*m.departmentName);
            q.addBindValue(*m.positionName);
            q.exec();
        }
        d.commit();
        return d;
    }();
    return db;
}

void BM_Search_Ours(benchmark::State& state) {
    BenchRegister* c = loaded();
    // Filters are cleared before the loop because the register is shared, and again after it so
    // that later users see the full list.
    c->clearFilters();
    for (auto _ : state) {
        // The field and the call are given the same text, so the controller sees one consistent
        // search whether it reads the field or the argument.
        c->searchController.setText(QStringLiteral("12"));
        c->searchEmployees(QStringLiteral("12"));
        benchmark::DoNotOptimize(c->shownPositions().size());
    }
    c->clearFilters();
}

void BM_Search_Bare(benchmark::State& state) {
    QSqlQuery q(bareDb());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT rowid FROM e WHERE name_ar LIKE ? OR name_en LIKE ? OR code LIKE ? "
                             "OR dept LIKE ? OR pos LIKE ?"));
    for (auto _ : state) {
        // The five placeholders take the same pattern and are bound by index from 0 to 4. For "12"
        // this finds employee 12 through both names and the code; the departments and the position
        // contain no digits.
        for (int i = 0; i < 5; ++i) q.bindValue(i, QStringLiteral("%12%"));
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        // The matches are counted by stepping through them, because SQLite finds rows while
        // stepping and exec() alone would not search the whole table.
        int n = 0;
        while (q.next()) ++n;
        benchmark::DoNotOptimize(n);
    }
}

// Made on first use from the first 5,000 employees of the shared register and then reused, so both
// report benchmarks draw the same people under the same company details.
const EmployeesReportInput& reportInput() {
    static EmployeesReportInput in = [] {
        EmployeesReportInput r;
        r.employees = loaded()->employees().mid(0, 5000);
        r.companyName = QStringLiteral("شركة الاختبار");
        r.address = QStringLiteral("الرياض");
        r.phone = QStringLiteral("0110000000");
        r.email = QStringLiteral("co@shop.sa");
        r.logo = benchLogo();
        return r;
    }();
    return in;
}

void BM_Report_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // Building the document and turning it into PDF bytes are timed together, as the bare loop
        // also covers everything from the empty page to the finished bytes.
        const QByteArray pdf = EmployeesReport::build(reportInput()).toPdf();
        benchmark::DoNotOptimize(pdf.size());
    }
}

void BM_Report_Bare(benchmark::State& state) {
    const EmployeesReportInput& in = reportInput();
    for (auto _ : state) {
        BarePdf pdf(QPageSize(QPageSize::A4));
        QPainter& p = pdf.painter();
        p.setFont(pdf.font(8));
        drawBareReportHead(p, QStringLiteral("تقرير الموظفين"));
        double y = 180;
        for (int i = 0; i < in.employees.size(); ++i) {
            const EmployeeModel& e = in.employees[i];
            // Rows start at 180 and are 22 points apart, so the last one on a page starts at 796
            // and a page holds 29. For 5,000 employees that makes 173 pages, each with its own
            // head.
            if (y > 800) {
                pdf.newPage();
                drawBareReportHead(p, QStringLiteral("تقرير الموظفين"));
                y = 180;
            }
            // Ten cells as in a report row. The last two amounts are fixed texts, so no sums are
            // worked out here and only the drawing is measured.
            const QString cells[] = {QString::number(i + 1), *e.employeeCode, *e.nameAr, *e.nameEn, *e.departmentName,
                                     *e.positionName, *e.basicSalary, QStringLiteral("300"), QStringLiteral("3300"),
                                     *e.employeeStatus};
            // Cells are 55 wide and placed 56 apart, so the tenth ends at 574, inside the A4 width
            // of about 595 points.
            double x = 15;
            for (const QString& c : cells) {
                p.drawText(QRectF(x, y, 55, 20), Qt::AlignCenter, c);
                x += 56;
            }
            y += 22;
        }
        benchmark::DoNotOptimize(pdf.finish().size());
    }
}

// The load and report runs are slow, so their iterations are fixed instead of being chosen by the
// library. The searches leave that choice open and only repeat the whole measurement.
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Report_Ours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_Report_Bare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

struct RatioLine {
    const char* target;
    const char* ours;
    const char* bare;
};
// The names are plain strings that the compiler does not tie to the functions, so renaming a
// benchmark means changing its entry here as well.
const RatioLine kRatios[] = {{"load", "BM_Load_Ours", "BM_Load_Bare"},
                             {"search", "BM_Search_Ours", "BM_Search_Bare"},
                             {"report", "BM_Report_Ours", "BM_Report_Bare"}};

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first. Offscreen lets the run work without a display, and a value that is already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The database argument is taken out before the benchmark library reads the command line,
    // which has no flag of that kind.
    const QString given = takeDbArgument(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             // The fill step has nothing to insert and just reports success,
                             // because the employees come from the reply and not from the
                             // database.
                             const bool ok = BenchFill::openOrFill(given, [] { return true; });
                             Services::put<MyServices>((new MyServices)->init(), true);
                             // The mode and the user type are stored before any controller is
                             // created, so the register is built with the settings of an online
                             // administrator.
                             prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
                             prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
                             return ok;
                         },
                         "the employee reply"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed after the run, when the reporter has seen both sides of each pair; the database is
    // closed last, while its folder still exists.
    for (const RatioLine& r : kRatios) reporter.printRatio(r.target, r.ours, r.bare);
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
