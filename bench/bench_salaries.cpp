// Salaries at scale: 2,000 employees with two fixed allowances each, 60
// months of salary rows, 50,000 deductions and 1,000,000 journal lines
// generated deterministically (or a copy of the file given with --db FILE),
// each target beside the bare work in the same run:
//  - run: a month's salary run (e-mails off), beside a bare transaction
//    reading the same sums (grouped) and inserting the same rows.
//  - pay: a payment with its entry and cash movement, beside a bare
//    transaction writing the same rows and balances.
//  - list, month_filter: the salary page's load and a month filter, beside
//    bare SQL reading the same rows and a bare scan of the records.
//  - report: the salaries report of 5,000 rows to PDF bytes, beside a bare
//    QPdfWriter loop drawing the same strings.
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_salaries [--db FILE] [benchmark flags]

#include "data/data_source/local/local_employee_data/local_employees_store.h"
#include "controller/employees/salary_controller.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_employee_data/local_employee_data.h"
#include "documents/salaries_print/salaries_report.h"

#include "bench_fill.h"
#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// With 60 months each this gives 120,000 salary rows, and with two allowances each 4,000 allowance
// rows.
constexpr int kEmployees = 2000;
// Dealt out in turn, which gives each employee 25 deductions.
constexpr int kDeductions = 50000;
constexpr int kJournalEntries = 500000;  // two lines each

// The handle is passed by value, but copies of a QSqlDatabase share one connection, so the
// transaction covers the work of all the queries here. An early return leaves the commit undone,
// so a failed fill is not kept.
bool fillSalaries(QSqlDatabase db) {
    if (!db.transaction()) return false;
    QSqlQuery e(db), a(db), s(db), d(db), t(db), h(db), l(db);
    e.prepare(QStringLiteral("INSERT INTO employees (employee_code, name_ar, name_en, department_name, position_name, "
                             "basic_salary, hire_date, employee_status) VALUES (?, ?, ?, 'المبيعات', 'محاسب', ?, "
                             "'2020-01-01', 'active')"));
    a.prepare(QStringLiteral("INSERT INTO employee_allowances_data (employee_id, allowance_id, allowance_amount, "
                             "allowance_type, is_active) VALUES (?, 'housing_allowance', ?, 'fixed', 1)"));
    // The fixed 300 stands for the two allowances of 150 that each employee gets below, so basic
    // plus 300 must equal the net amount bound for the row.
    s.prepare(QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, allowances, deductions, net_salary, "
                             "salary_month, salary_year, payment_status, paid_amount, remaining_balance, auto_generated) "
                             "VALUES (?, ?, 300, 0, ?, ?, ?, ?, ?, ?, 1)"));
    d.prepare(QStringLiteral("INSERT INTO employee_deduction_entries (employee_id, deduction_type_id, deduction_amount, "
                             "salary_month, salary_year, deduction_reason, is_active) VALUES (?, 1, ?, ?, ?, '', 1)"));
    t.prepare(QStringLiteral("INSERT INTO employee_deduction_types (deduction_name_ar, deduction_name_en, deduction_type) "
                             "VALUES ('تأخير', 'Late Arrival', 'fixed')"));
    // The deduction rows below refer to type 1, so the type goes in before them.
    if (!BenchFill::run(t)) return false;
    for (int i = 1; i <= kEmployees; ++i) {
        e.bindValue(0, QStringLiteral("EMP%1").arg(i, 6, 10, QLatin1Char('0')));
        e.bindValue(1, QStringLiteral("موظف %1").arg(i));
        e.bindValue(2, QStringLiteral("Employee %1").arg(i));
        // Basic pay runs from 3,000 to 7,900 in steps of 100 and repeats after 50 employees:
        // employee 7 gets 3,700.
        e.bindValue(3, 3000.0 + (i % 50) * 100);
        if (!BenchFill::run(e)) return false;
        // The allowances and salaries hang on the id that SQLite assigned, not on the loop
        // counter.
        const qint64 id = e.lastInsertId().toLongLong();
        // Two equal rows per employee, so a salary run has to add them up to 300 and cannot get by
        // with reading one.
        for (int k = 0; k < 2; ++k) {
            a.bindValue(0, id);
            a.bindValue(1, 150.0);
            if (!BenchFill::run(a)) return false;
        }
        for (int m = 0; m < 60; ++m) {
            // This is the basic pay above plus 300, and the row's basic is found again as net -
            // 300. For employee 7 that is 4,000 and 3,700.
            const double net = 3300.0 + (i % 50) * 100;
            // The last two months stay unpaid: m = 58 and 59 are November and December 2024. That
            // leaves 4,000 pending rows for the payment benches to use up.
            const bool paid = m < 58;
            s.bindValue(0, id);
            s.bindValue(1, net - 300);
            s.bindValue(2, net);
            s.bindValue(3, m % 12 + 1);
            s.bindValue(4, 2020 + m / 12);
            s.bindValue(5, paid ? QStringLiteral("paid") : QStringLiteral("pending"));
            // Paid and remaining add up to the net amount in both cases, so a pending row still
            // owes all of it.
            s.bindValue(6, paid ? net : 0.0);
            s.bindValue(7, paid ? 0.0 : net);
            if (!BenchFill::run(s)) return false;
        }
    }
    for (int k = 0; k < kDeductions; ++k) {
        // Spreads the deductions over employees, months and the years 2020 to 2026. For k = 13
        // this is employee 14, an amount of 16, month 2 and year 2026.
        d.bindValue(0, k % kEmployees + 1);
        d.bindValue(1, 10.0 + k % 7);
        d.bindValue(2, k % 12 + 1);
        d.bindValue(3, 2020 + k % 7);
        if (!BenchFill::run(d)) return false;
    }
    const qint64 cash = BenchFill::accountId(db, QStringLiteral("1111"));
    const qint64 cost = BenchFill::accountId(db, QStringLiteral("5200"));
    h.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                             "reference_id, total_debit, total_credit, is_posted, created_by) "
                             "VALUES (?, '2024-01-01', 'قيد', 'manual', ?, 100, 100, 1, 1)"));
    l.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                             "line_number) VALUES (?, ?, ?, ?, 'line', ?)"));
    for (int k = 1; k <= kJournalEntries; ++k) {
        // Seven padded digits give each of the 500,000 entries its own number, from JE-0000001 to
        // JE-0500000.
        h.bindValue(0, QStringLiteral("JE-%1").arg(k, 7, 10, QLatin1Char('0')));
        h.bindValue(1, k);
        if (!BenchFill::run(h)) return false;
        const qint64 id = h.lastInsertId().toLongLong();
        // The first line debits the cost account and the second credits the cash account with 100
        // each, so the entry balances and agrees with the totals of 100 in its header.
        for (int n = 0; n < 2; ++n) {
            l.bindValue(0, id);
            l.bindValue(1, n == 0 ? cost : cash);
            l.bindValue(2, n == 0 ? 100.0 : 0.0);
            l.bindValue(3, n == 0 ? 0.0 : 100.0);
            l.bindValue(4, n + 1);
            if (!BenchFill::run(l)) return false;
        }
    }
    if (!BenchFill::addDefaultCashBox(db, 1e12)) return false;
    QSqlQuery money(db);
    // Gives the cash account the same balance as the cash box above, high enough that the payments
    // of 100 do not run it down.
    money.exec(QStringLiteral("UPDATE accounts SET current_balance = 1e12 WHERE code = '1111'"));
    return db.commit();
}

// ==== the run ====================================================================

int g_runYear = 2100;

// Runs January of a new year for all employees through the data class, so each iteration has to
// create new rows instead of meeting those of the run before.
void BM_Run_Ours(benchmark::State& state) {
    for (auto _ : state) {
        const QVariantMap r = LocalEmployeeData().downloadSalaries(1, ++g_runYear, false);
        if (r.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            state.SkipWithError(qPrintable(r.value(QStringLiteral("message")).toString()));
            // SkipWithError marks the bench as failed but does not leave a range-based loop, so
            // the break is needed to stop.
            break;
        }
    }
}

// Does the run with three reads and one insert per employee. The queries are made and prepared
// inside the loop, so that cost is part of the bare time as well.
void BM_Run_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        const int year = ++g_runYear;
        db.transaction();
        QSqlQuery e(db), a(db), d(db), ins(db);
        e.exec(QStringLiteral("SELECT id, basic_salary FROM employees WHERE employee_status = 'active' ORDER BY name_ar"));
        // The sums are fetched grouped and kept by employee id, which saves two queries per
        // employee. An employee missing from a map reads as 0.0, so no allowances or no deductions
        // need no special case.
        QHash<qint64, double> allow, ded;
        a.exec(QStringLiteral("SELECT employee_id, SUM(allowance_amount) FROM employee_allowances_data WHERE is_active = 1 "
                              "AND allowance_type = 'fixed' GROUP BY employee_id"));
        while (a.next()) allow.insert(a.value(0).toLongLong(), a.value(1).toDouble());
        d.prepare(QStringLiteral("SELECT employee_id, SUM(deduction_amount) FROM employee_deduction_entries WHERE "
                                 "salary_month = 1 AND salary_year = ? AND is_active = 1 GROUP BY employee_id"));
        bareExec(state, d, {year});
        while (d.next()) ded.insert(d.value(0).toLongLong(), d.value(1).toDouble());
        ins.prepare(QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, allowances, bonuses, deductions, "
                                   "net_salary, salary_month, salary_year, payment_status, paid_amount, remaining_balance, "
                                   "auto_generated, created_at) VALUES (?, ?, ?, 0.0, ?, ?, 1, ?, 'pending', 0.0, ?, 1, ?)"));
        // The employee query stays open while rows are inserted. The inserts go to another table,
        // so they do not disturb what is still to be read.
        while (e.next()) {
            const qint64 id = e.value(0).toLongLong();
            const double basic = e.value(1).toDouble();
            // Deductions larger than the pay give 0 and not a negative salary: 3,000 + 300 - 3,500
            // becomes 0. The same net is bound again as the remaining balance, since nothing has
            // been paid yet.
            const double net = std::max(0.0, basic + allow.value(id) - ded.value(id));
            bareExec(state, ins, {id, basic, allow.value(id), ded.value(id), net, year, net,
                                  QStringLiteral("2025-03-01T14:05:09.123")});
        }
        db.commit();
    }
}

// ==== payment ====================================================================

QList<qint64> g_unpaid;
// Hands out pending salary ids, oldest first, and removes them from the list, so the two payment
// benches do not get the same row from one filling of the list. When the list runs empty it is
// read again, and rows no longer pending drop out. Returns 0 if nothing is pending.
qint64 nextUnpaid() {
    if (g_unpaid.isEmpty()) {
        QSqlQuery q(SqliteService::db());
        q.exec(QStringLiteral("SELECT id FROM employee_salaries WHERE payment_status = 'pending' ORDER BY id"));
        while (q.next()) g_unpaid.append(q.value(0).toLongLong());
    }
    return g_unpaid.isEmpty() ? 0 : g_unpaid.takeFirst();
}

// Makes a partial payment of 100 per round, with the journal switched on so that the entry and the
// cash movement are written too. The smallest filled net pay is 3,300, so a fresh salary is not
// paid off by it.
void BM_Pay_Ours(benchmark::State& state) {
    LocalEmployeeData::SalaryPosting p;
    p.journalOn = true;
    // Looked up once before the loop, so the search for the account is not timed.
    p.payingAccountId = BenchFill::accountId(SqliteService::db(), QStringLiteral("1111"));
    p.userId = QStringLiteral("1");
    for (auto _ : state) {
        const QVariantMap r = LocalEmployeeData().paySalary({{"action", "pay_salary_partial"},
                                                             {"salary_id", QString::number(nextUnpaid())},
                                                             {"payment_amount", "100.0"},
                                                             {"payment_method", "bank_transfer"},
                                                             {"transaction_reference", ""},
                                                             {"notes", ""}},
                                                            p);
        if (r.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            state.SkipWithError(qPrintable(r.value(QStringLiteral("message")).toString()));
            break;
        }
    }
}

// Writes the payment by hand: the salary row, its history, an entry with two lines, two account
// balances, the cash box and its movement. All of it falls into one transaction per round.
void BM_Pay_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    const qint64 cash = BenchFill::accountId(db, QStringLiteral("1111"));
    const qint64 cost = BenchFill::accountId(db, QStringLiteral("5200"));
    QSqlQuery read(db), row(db), hist(db), head(db), line(db), acc(db), box(db), move(db);
    read.prepare(QStringLiteral("SELECT remaining_balance, paid_amount, notes FROM employee_salaries WHERE id = ?"));
    row.prepare(QStringLiteral("UPDATE employee_salaries SET paid_amount = ?, remaining_balance = ?, payment_status = ?, "
                               "payment_method = ?, transaction_reference = ?, updated_at = ?, notes = ? WHERE id = ?"));
    hist.prepare(QStringLiteral("INSERT INTO employee_salary_payment_history (salary_id, payment_amount, payment_date, "
                                "payment_method, reference_number, notes, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    head.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                "reference_id, total_debit, total_credit, is_posted, created_by) "
                                "VALUES (?, '2025-03-01', 'راتب', 'salary', ?, 100, 100, 1, 1)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number) VALUES (?, ?, ?, ?, 'line', ?)"));
    // Adds a signed amount to the stored balance, so no read is needed first. The caller chooses
    // the sign: +100 for the cost account, -100 for the cash account.
    acc.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE id = ?"));
    box.prepare(QStringLiteral("UPDATE treasuries SET current_balance = current_balance - 100 WHERE id = 1"));
    move.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, reference_type, "
                                "reference_id, balance_before, balance_after, description, created_at) "
                                "VALUES (1, 'out', 100, 'payment_voucher', ?, 0, 0, 'راتب', '2025-03-01T10:00:00')"));
    // Static because the function is called again for each repetition; a local counter would hand
    // out the same entry numbers twice. The prefix JEB- keeps them apart from the JE- numbers of
    // the fill.
    static int n = 0;
    const QString now = QStringLiteral("2025-03-01T14:05:09.123");
    for (auto _ : state) {
        // Taken before the transaction starts, so a refill of the list does not run inside it.
        const qint64 id = nextUnpaid();
        db.transaction();
        bareExec(state, read, {id});
        read.next();
        // A fresh row with 3,300 left and nothing paid becomes 3,200 left and 100 paid. The sum of
        // the two stays the net pay.
        const double remaining = read.value(0).toDouble() - 100;
        const double paid = read.value(1).toDouble() + 100;
        // Ended as the program ends its reads: a read left open keeps its
        // snapshot past the commit, and the log then never checkpoints.
        read.finish();
        // The new status takes the row out of the pending ones, so a later refill of the list does
        // not offer it again.
        bareExec(state, row, {paid, remaining, QStringLiteral("partially_paid"),
                              QStringLiteral("bank_transfer"), QString(), now, QStringLiteral("دفعة جزئية: 100.0  -  "), id});
        bareExec(state, hist, {id, 100.0, now, QStringLiteral("bank_transfer"), QString(), QString(), now});
        bareExec(state, head, {QStringLiteral("JEB-%1").arg(++n), id});
        const qint64 entry = head.lastInsertId().toLongLong();
        // Debit and credit lines of 100 match the header's totals, and the two balance updates
        // below move the same accounts by the same amount.
        bareExec(state, line, {entry, cost, 100.0, 0.0, 1});
        bareExec(state, line, {entry, cash, 0.0, 100.0, 2});
        bareExec(state, acc, {100.0, cost});
        bareExec(state, acc, {-100.0, cash});
        bareExec(state, box);
        bareExec(state, move, {id});
        db.commit();
    }
}

// ==== the list ===================================================================

void BM_List_Ours(benchmark::State& state) {
    // A new controller in each round makes the load start from nothing, so rows kept from an
    // earlier round cannot shorten it. Its construction is part of the time.
    for (auto _ : state) {
        SalaryControllerImp c(std::make_unique<LocalEmployeesStore>());
        c.getSalariesList();
        benchmark::DoNotOptimize(c.totalNetSalaries);
    }
}

void BM_List_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        qsizetype bytes = 0;
        QSqlQuery q(db);
        // Lets Qt drop a row once the next one is read, so the scan does not store the whole
        // result.
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT es.*, e.name_ar, e.name_en, e.employee_code, e.department_name, e.position_name "
                              "FROM employee_salaries es JOIN employees e ON es.employee_id = e.id "
                              "WHERE e.employee_status != 'deleted' "
                              "ORDER BY es.salary_year DESC, es.salary_month DESC, e.name_ar ASC"));
        // The salary table is selected with a star, so the number of columns is asked from the
        // result and not written down here.
        const int n = q.record().count();
        // Turns each column into text and adds up the lengths, so that the values are really
        // fetched and the work cannot be optimised away.
        while (q.next())
            for (int i = 0; i < n; ++i) bytes += q.value(i).toString().size();
        benchmark::DoNotOptimize(bytes);
    }
}

// Loads the salary list once, on the first call, and shares that controller between the month
// filter and report benches. It is not deleted and lives until the program ends. The list is a
// snapshot: salaries written after the first call do not appear in it.
SalaryControllerImp* loaded() {
    static SalaryControllerImp* c = [] {
        auto* r = new SalaryControllerImp(std::make_unique<LocalEmployeesStore>());
        r->getSalariesList();
        return r;
    }();
    return c;
}

void BM_MonthFilter_Ours(benchmark::State& state) {
    // Fetched before the loop, so that the first load of the list is not counted as filtering.
    SalaryControllerImp* c = loaded();
    for (auto _ : state) {
        // The month is text and is matched as text, so it is "5" and not "05"; the bare side
        // compares with the same string.
        c->selectedMonth = QStringLiteral("5");
        c->filterSalaries();
        benchmark::DoNotOptimize(c->filteredSalaries.size());
    }
    // The controller is shared, so the filter is taken off again for whoever uses it next.
    c->clearFilters();
}

void BM_MonthFilter_Bare(benchmark::State& state) {
    // A reference to the shared list, so no copy is made. The bare filter then walks the same
    // records that the controller filters.
    const QList<EmployeeSalaryModel>& all = loaded()->salariesList;
    const QString month = QStringLiteral("5");
    for (auto _ : state) {
        // A new list in each round, so the matching records are collected afresh as a filter would
        // have to do.
        QList<EmployeeSalaryModel> shown;
        for (const EmployeeSalaryModel& s : all)
            if (s.salaryMonth == month) shown.append(s);
        benchmark::DoNotOptimize(shown.size());
    }
}

// ==== report =====================================================================

const SalariesReportInput& reportInput() {
    // Built once and then reused, so both report benches draw the same strings. It needs the
    // shared controller, and mid() gives fewer than 5,000 rows if the list is shorter.
    static SalariesReportInput in = [] {
        SalariesReportInput r;
        r.salaries = loaded()->salariesList.mid(0, 5000);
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
        // Building the document and turning it into PDF bytes are timed together, as the bare side
        // also goes from records to finished bytes.
        const QByteArray pdf = SalariesReport::build(reportInput()).toPdf();
        benchmark::DoNotOptimize(pdf.size());
    }
}

void BM_Report_Bare(benchmark::State& state) {
    // Fetched before the loop, so preparing the input does not count towards the bare time.
    const SalariesReportInput& in = reportInput();
    for (auto _ : state) {
        BarePdf pdf(QPageSize(QPageSize::A4));
        QPainter& p = pdf.painter();
        p.setFont(pdf.font(7));
        drawBareReportHead(p, QStringLiteral("تقرير الرواتب"));
        double y = 180;
        for (int i = 0; i < in.salaries.size(); ++i) {
            const EmployeeSalaryModel& s = in.salaries[i];
            // Tested before a row is drawn, so no empty page follows the last one. Rows start at
            // 180 and are 22 apart, the 29th at 796 still fits, and 5,000 rows therefore take 173
            // pages.
            if (y > 800) {
                pdf.newPage();
                drawBareReportHead(p, QStringLiteral("تقرير الرواتب"));
                y = 180;
            }
            // The fields are dereferenced without a test, so the rows must have values in all of
            // them. The nine cells are built per row because the bare side should include making
            // the strings.
            const QString cells[] = {QString::number(i + 1), *s.employeeNameAr, *s.salaryMonth + QLatin1Char('/') + *s.salaryYear,
                                     *s.basicSalary, *s.allowances, *s.deductions, *s.netSalary, *s.paidAmount,
                                     *s.paymentStatus};
            // Cells are 60 wide and start 62 apart, which leaves a gap of 2; the ninth runs from
            // 511 to 571.
            double x = 15;
            for (const QString& c : cells) {
                p.drawText(QRectF(x, y, 60, 20), Qt::AlignCenter, c);
                x += 62;
            }
            y += 22;
        }
        benchmark::DoNotOptimize(pdf.finish().size());
    }
}

// The counts are fixed because each run adds rows to the database. Both sides then do the same
// number of runs, and the years used stay predictable.
BENCHMARK(BM_Run_Ours)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Run_Bare)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
// Two benches with 200 payments and 3 repetitions use 1,200 salaries, well within the 4,000
// pending rows of the fill. Raising the counts needs more pending rows.
BENCHMARK(BM_Pay_Ours)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3);
BENCHMARK(BM_Pay_Bare)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3);
BENCHMARK(BM_List_Ours)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_List_Bare)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
// Filtering writes nothing to the database, so here the library may choose the number of
// iterations.
BENCHMARK(BM_MonthFilter_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_MonthFilter_Bare)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Report_Ours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_Report_Bare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

// Ties a printed target to its two benches. The names are plain text and must match the registered
// functions, so renaming a bench means changing it here too.
struct RatioLine {
    const char* target;
    const char* ours;
    const char* bare;
};
const RatioLine kRatios[] = {{"run", "BM_Run_Ours", "BM_Run_Bare"},
                             {"pay", "BM_Pay_Ours", "BM_Pay_Bare"},
                             {"list", "BM_List_Ours", "BM_List_Bare"},
                             {"month_filter", "BM_MonthFilter_Ours", "BM_MonthFilter_Bare"},
                             {"report", "BM_Report_Ours", "BM_Report_Bare"}};

}  // namespace

int main(int argc, char** argv) {
    // A platform already set in the environment is kept. The choice must be made before the
    // application object is built, since Qt reads it there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Taken out before the arguments go on to the benchmark start below.
    const QString given = takeDbArgument(argc, argv);
    // Lives to the end of main, so it goes away after the database has been closed.
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             // The result is kept and returned last, so the services and
                             // preferences are set up in either case and the caller still learns
                             // whether the data is ready.
                             const bool ok = BenchFill::openOrFill(given, [] { return fillSalaries(SqliteService::db()); });
                             Services::put<MyServices>((new MyServices)->init(), true);
                             // The same user id as in the payment bench's posting data.
                             prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
                             prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
                             return ok;
                         },
                         "the salaries"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratios come after the run, once the reporter has seen the results of both sides.
    for (const RatioLine& r : kRatios) reporter.printRatio(r.target, r.ours, r.bare);
    benchmark::Shutdown();
    // Closed after the last bench and before the data folder object goes out of scope.
    SqliteService::close();
    return 0;
}
