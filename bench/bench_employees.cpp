// Employees at scale: 20,000 employees with 3 allowances each and 240,000
// salary rows generated deterministically (or a copy of the file given with
// --db FILE), each target beside the bare work in the same run:
//  - load: the register's load (employees, allowances, statistics, filters),
//    beside bare SELECTs reading the same rows, one query per table.
//  - search, status_filter: a search keystroke and a status filter over the
//    loaded register, beside a bare scan of the records.
//  - save: an employee with ten allowance rows in one commit, beside a bare
//    transaction writing the same rows.
//  - report: the employees report of 5,000 rows to PDF bytes (the work done
//    while the printing overlay shows), beside a bare QPdfWriter loop
//    drawing the same strings.
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_employees [--db FILE] [benchmark flags]

#include "data/data_source/local/local_employee_data/local_employees_store.h"
#include "controller/employees/employees_view_controller.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_employee_data/local_employee_data.h"
#include "documents/employees_print/employees_report.h"

#include "bench_fill.h"
#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Sets the size of the whole fill: each employee gets 3 allowance rows and 12 monthly salary rows,
// so 20,000 employees make 60,000 allowances and 240,000 salaries.
constexpr int kEmployees = 20000;
// Picked with i % 4 in the fill, so the list and that modulus have to change together. The names
// are UTF-8, hence fromUtf8 where they are bound.
const char* const kDepartments[] = {"الشؤون المالية", "الموارد البشرية", "تقنية المعلومات", "المبيعات والتسويق"};
// Picked with i % 5, and repeating "active" sets the mix: of 20,000 employees 12,000 are active,
// 4,000 inactive and 4,000 terminated. The status filter therefore has 4,000 rows to find in the
// generated data.
const char* const kStatuses[] = {"active", "active", "active", "inactive", "terminated"};

// Writes all 320,000 rows in one transaction, since SQLite would otherwise commit every insert by
// itself. A failed insert returns false before the commit is reached. The bound values depend only
// on the loop counters, so each run fills in the same ones.
bool fillEmployees(QSqlDatabase db) {
    if (!db.transaction()) return false;
    QSqlQuery e(db), a(db), s(db);
    // The three statements are prepared once and only rebound for each row. Position and hire date
    // are fixed in the SQL, so all generated employees share them.
    e.prepare(QStringLiteral("INSERT INTO employees (employee_code, name_ar, name_en, email, phone, national_id, "
                             "department_name, position_name, basic_salary, hire_date, employee_status) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, 'محاسب', ?, '2020-06-10', ?)"));
    a.prepare(QStringLiteral("INSERT INTO employee_allowances_data (employee_id, allowance_id, allowance_amount, "
                             "allowance_type, is_active) VALUES (?, ?, ?, ?, 1)"));
    s.prepare(QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, net_salary, salary_month, "
                             "salary_year, payment_status) VALUES (?, ?, ?, ?, 2024, 'paid')"));
    for (int i = 1; i <= kEmployees; ++i) {
        // Padded to six digits, so i = 12 gives EMP000012. The padding only adds zeros in front
        // and creates no extra match for the search key "12".
        e.bindValue(0, QStringLiteral("EMP%1").arg(i, 6, 10, QLatin1Char('0')));
        e.bindValue(1, QStringLiteral("موظف %1").arg(i));
        e.bindValue(2, QStringLiteral("Employee %1 Ali").arg(i));
        e.bindValue(3, QStringLiteral("e%1@shop.sa").arg(i));
        // Phone and national id have a fixed length and differ for each i: 12 gives 0500000012
        // here and 1000000012 on the next line.
        e.bindValue(4, QStringLiteral("05%1").arg(i, 8, 10, QLatin1Char('0')));
        e.bindValue(5, QStringLiteral("1%1").arg(i, 9, 10, QLatin1Char('0')));
        e.bindValue(6, QString::fromUtf8(kDepartments[i % 4]));
        // Runs from 3000 to 7900 in steps of 100 and repeats every 50 employees; i = 12 gives
        // 4200.
        e.bindValue(7, 3000.0 + (i % 50) * 100);
        e.bindValue(8, QString::fromLatin1(kStatuses[i % 5]));
        if (!BenchFill::run(e)) return false;
        // The allowance and salary rows below point to this id, so it is read right after the
        // employee's insert.
        const qint64 id = e.lastInsertId().toLongLong();
        const char* kinds[] = {"housing_allowance", "food_allowance", "overtime_allowance"};
        // One row of each kind, with amounts 100, 200 and 300. The last one is stored as a
        // percentage, so both allowance types occur in the data.
        for (int k = 0; k < 3; ++k) {
            a.bindValue(0, id);
            a.bindValue(1, QString::fromLatin1(kinds[k]));
            a.bindValue(2, 100.0 * (k + 1));
            a.bindValue(3, k == 2 ? QStringLiteral("percentage") : QStringLiteral("fixed"));
            if (!BenchFill::run(a)) return false;
        }
        // One salary row for each month of 2024, with the same amounts for everybody.
        for (int m = 1; m <= 12; ++m) {
            s.bindValue(0, id);
            s.bindValue(1, 3000.0);
            s.bindValue(2, 3300.0);
            s.bindValue(3, m);
            if (!BenchFill::run(s)) return false;
        }
    }
    return db.commit();
}

// ==== register ===================================================================

void BM_Load_Ours(benchmark::State& state) {
    // Controller and store are new in each pass, so nothing loaded earlier can shorten the next
    // load. The average and the shown positions are read afterwards to bring the statistics and
    // the filtered list into the timing.
    for (auto _ : state) {
        EmployeesViewControllerImp c(std::make_unique<LocalEmployeesStore>());
        c.getData();
        benchmark::DoNotOptimize(c.averageSalary());
        benchmark::DoNotOptimize(c.shownPositions().size());
    }
}

// Reads each table once and adds up the text length of every value. The sum has no meaning of its
// own: it forces each column to be fetched and converted, and DoNotOptimize keeps the compiler
// from dropping the loops.
void BM_Load_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        qsizetype bytes = 0;
        QSqlQuery q(db);
        // Has to be set before exec; Qt then need not keep the rows already passed for stepping
        // back.
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT * FROM employees ORDER BY id DESC"))) {
            // SkipWithError only marks the run as failed and does not leave the loop, so the break
            // is needed.
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        // The width comes from the result because the query is SELECT *; it is read once, outside
        // the row loop.
        const int n = q.record().count();
        while (q.next())
            for (int i = 0; i < n; ++i) bytes += q.value(i).toString().size();
        QSqlQuery a(db);
        a.setForwardOnly(true);
        // Five columns are named here and the loop below reads exactly five, so the two have to
        // change together.
        a.exec(QStringLiteral("SELECT employee_id, allowance_id, allowance_amount, allowance_type, is_active "
                              "FROM employee_allowances_data ORDER BY id"));
        while (a.next())
            for (int i = 0; i < 5; ++i) bytes += a.value(i).toString().size();
        benchmark::DoNotOptimize(bytes);
    }
}

// Loads one register on the first call and hands the same one to every later caller, which keeps
// the load out of the search and filter loops. It stays for the life of the process. Filters set
// by one benchmark would still be set in the next, so those who filter also clear.
EmployeesViewControllerImp* loaded() {
    static EmployeesViewControllerImp* c = [] {
        auto* r = new EmployeesViewControllerImp(std::make_unique<LocalEmployeesStore>());
        r->getData();
        return r;
    }();
    return c;
}

void BM_Search_Ours(benchmark::State& state) {
    EmployeesViewControllerImp* c = loaded();
    // The register is shared and this function runs once per repetition, so it starts from an
    // unfiltered list and leaves one behind.
    c->clearFilters();
    for (auto _ : state) {
        // The field's text and the search argument are given the same key, so the two agree as
        // they would after typing.
        c->searchController.setText(QStringLiteral("12"));
        c->searchEmployees(QStringLiteral("12"));
        benchmark::DoNotOptimize(c->shownPositions().size());
    }
    c->clearFilters();
}

void BM_Search_Bare(benchmark::State& state) {
    const QList<EmployeeModel>& all = loaded()->employees();
    const QString needle = QStringLiteral("12");
    // Collects row indexes instead of copying employees. The tests stop at the first field that
    // matches: employee 12 is found by the Arabic name at once, while a row without a match costs
    // all five comparisons. The fill sets all five fields, which the direct reads through -> count
    // on.
    for (auto _ : state) {
        QList<int> shown;
        for (int i = 0; i < all.size(); ++i) {
            const EmployeeModel& e = all[i];
            if (e.nameAr->contains(needle, Qt::CaseInsensitive) || e.nameEn->contains(needle, Qt::CaseInsensitive) ||
                e.employeeCode->contains(needle, Qt::CaseInsensitive) ||
                e.departmentName->contains(needle, Qt::CaseInsensitive) ||
                e.positionName->contains(needle, Qt::CaseInsensitive))
                shown.append(i);
        }
        benchmark::DoNotOptimize(shown.size());
    }
}

void BM_StatusFilter_Ours(benchmark::State& state) {
    EmployeesViewControllerImp* c = loaded();
    // Clears what an earlier benchmark may have left on the shared register, so that only the
    // status decides what is shown.
    c->clearFilters();
    for (auto _ : state) {
        c->filterByStatus(QStringLiteral("inactive"));
        benchmark::DoNotOptimize(c->shownPositions().size());
    }
    c->clearFilters();
}

void BM_StatusFilter_Bare(benchmark::State& state) {
    const QList<EmployeeModel>& all = loaded()->employees();
    const QString status = QStringLiteral("inactive");
    // One equality test per employee, so this is the least work that still yields the list of
    // matching rows.
    for (auto _ : state) {
        QList<int> shown;
        for (int i = 0; i < all.size(); ++i)
            if (all[i].employeeStatus == status) shown.append(i);
        benchmark::DoNotOptimize(shown.size());
    }
}

// ==== save =======================================================================

QVariantMap benchEmployee(int n) {
    return {{"employee_code", QStringLiteral("BENCH%1").arg(n)},
            {"name_ar", QStringLiteral("موظف")},
            {"name_en", QStringLiteral("Bench")},
            {"email", QStringLiteral("bench%1@shop.sa").arg(n)},
            {"phone", QStringLiteral("09%1").arg(n)},
            {"national_id", QStringLiteral("9%1").arg(n)},
            {"department_name", QStringLiteral("الشؤون المالية")},
            {"position_name", QStringLiteral("محاسب")},
            {"basic_salary", QStringLiteral("5000")},
            {"hire_date", QStringLiteral("2024-01-01")},
            {"employee_status", QStringLiteral("active")}};
}

// Amounts run from "100.0" to "109.0" and are passed as text. The bare save writes the same ten
// rows from its own loop, so a change here has to be made there too.
QVariantList tenAllowances() {
    QVariantList out;
    for (int k = 0; k < 10; ++k)
        out.append(QVariantMap{{"allowance_id", QStringLiteral("housing_allowance")},
                               {"allowance_amount", QStringLiteral("%1.0").arg(100 + k)},
                               {"allowance_type", QStringLiteral("fixed")}});
    return out;
}

void BM_Save_Ours(benchmark::State& state) {
    // Static because the function is entered again for each repetition. Starting over would save
    // BENCH1 a second time; this way 3 repetitions of 200 passes use BENCH1 to BENCH600.
    static int n = 0;
    const QVariantList allowances = tenAllowances();
    for (auto _ : state) {
        const QVariantMap r = LocalEmployeeData().addEmployee(benchEmployee(++n), std::nullopt, allowances);
        // A refused save may cost far less than a real one, so a failure ends the run instead of
        // counting as a fast pass.
        if (r.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            state.SkipWithError(qPrintable(r.value(QStringLiteral("message")).toString()));
            break;
        }
    }
}

void BM_Save_Bare(benchmark::State& state) {
    // Counts apart from the other save, and 1,000,000 is added below: the first code is
    // BENCH1000001, clear of the numbers used there.
    static int n = 0;
    QSqlDatabase db = SqliteService::db();
    QSqlQuery e(db), a(db);
    // Both statements are prepared before the loop, so a pass pays only for binding, running and
    // committing.
    e.prepare(QStringLiteral("INSERT INTO employees (employee_code, name_ar, name_en, email, phone, national_id, "
                             "department_name, position_name, basic_salary, hire_date, employee_status) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    a.prepare(QStringLiteral("INSERT INTO employee_allowances_data (employee_id, allowance_id, allowance_amount, "
                             "allowance_type, is_active, created_at) VALUES (?, ?, ?, ?, 1, ?)"));
    for (auto _ : state) {
        ++n;
        // One transaction around the employee and its ten allowances, so eleven inserts share a
        // single commit.
        db.transaction();
        const QVariantMap m = benchEmployee(1000000 + n);
        // The values are listed in the order of the eleven placeholders; a swap would put a value
        // in the wrong column.
        bareExec(state, e,
                 {m["employee_code"], m["name_ar"], m["name_en"], m["email"], m["phone"], m["national_id"],
                  m["department_name"], m["position_name"], m["basic_salary"], m["hire_date"], m["employee_status"]});
        const qint64 id = e.lastInsertId().toLongLong();
        for (int k = 0; k < 10; ++k)
            bareExec(state, a,
                     {id, QStringLiteral("housing_allowance"), QStringLiteral("%1.0").arg(100 + k), QStringLiteral("fixed"),
                      QStringLiteral("2025-03-01T14:05:09.123000")});
        if (!db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// ==== report =====================================================================

const EmployeesReportInput& reportInput() {
    // Built once, so both report benchmarks draw the same employees and logo. mid gives the first
    // 5,000 rows, or all of them when a given database holds fewer.
    static EmployeesReportInput in = [] {
        EmployeesReportInput r;
        const QList<EmployeeModel>& all = loaded()->employees();
        r.employees = all.mid(0, 5000);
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
        // Building the report and turning it into PDF bytes are both inside the timing.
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
        // The first row starts at 180 and each takes 22, so rows sit at 180, 202 and so on up to
        // 796. The next would be at 818, past 800, so a page holds 29 rows and 5,000 employees
        // fill 173 pages.
        double y = 180;
        for (int i = 0; i < in.employees.size(); ++i) {
            const EmployeeModel& e = in.employees[i];
            // Tested before drawing, not after, so a full last page is not followed by an empty
            // one.
            if (y > 800) {
                pdf.newPage();
                drawBareReportHead(p, QStringLiteral("تقرير الموظفين"));
                y = 180;
            }
            // Ten cells, as in the loop below: they start at 15 and step by 56, so the last one
            // begins at 519 and ends at 574. Two amounts are fixed text, which leaves salary
            // arithmetic out of the bare side.
            const QString cells[] = {QString::number(i + 1), *e.employeeCode, *e.nameAr, *e.nameEn, *e.departmentName,
                                     *e.positionName, *e.basicSalary, QStringLiteral("300"), QStringLiteral("3300"),
                                     *e.employeeStatus};
            double x = 15;
            for (const QString& c : cells) {
                p.drawText(QRectF(x, y, 55, 20), Qt::AlignCenter, c);
                x += 56;
            }
            y += 22;
        }
        // The document is finished inside the loop, so completing the PDF is timed too.
        benchmark::DoNotOptimize(pdf.finish().size());
    }
}

// Benchmarks run in the order they are registered, so in a full run the loads and searches come
// before the saves have added rows. Where Iterations is absent, the library chooses the count
// itself.
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_StatusFilter_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_StatusFilter_Bare)->Unit(benchmark::kMillisecond)->Repetitions(3);
// The count is fixed because each pass adds an employee; both sides thus grow the tables by the
// same 600 employees and 6,000 allowances.
BENCHMARK(BM_Save_Ours)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3);
BENCHMARK(BM_Save_Bare)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3);
BENCHMARK(BM_Report_Ours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_Report_Bare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

// Ties a target to its two benchmarks by name. The names are plain text, so renaming a BM_
// function needs the same change in the table below; the compiler will not notice.
struct RatioLine {
    const char* target;
    const char* ours;
    const char* bare;
};
const RatioLine kRatios[] = {{"load", "BM_Load_Ours", "BM_Load_Bare"},
                             {"search", "BM_Search_Ours", "BM_Search_Bare"},
                             {"status_filter", "BM_StatusFilter_Ours", "BM_StatusFilter_Bare"},
                             {"save", "BM_Save_Ours", "BM_Save_Bare"},
                             {"report", "BM_Report_Ours", "BM_Report_Bare"}};

}  // namespace

// The platform is chosen before QGuiApplication is created, because that is when Qt reads it.
// Offscreen lets the run do without a display, and a value already set is kept. A GUI application
// is needed at all because the report draws text with fonts.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString given = takeDbArgument(argc, argv);
    // Lives until main returns, so it goes away only after the database has been closed below.
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             // The result is kept while the services and the user's preferences
                             // are put in place, and is returned last; when the start fails, main
                             // ends with 1 and runs nothing.
                             const bool ok = BenchFill::openOrFill(given, [] { return fillEmployees(SqliteService::db()); });
                             Services::put<MyServices>((new MyServices)->init(), true);
                             prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
                             prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
                             return ok;
                         },
                         "the employees"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratios need both sides of a target, so they are printed after all runs are done.
    for (const RatioLine& r : kRatios) reporter.printRatio(r.target, r.ours, r.bare);
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
