/*
 * Fills a SQLite database with ten years of generated shop and ledger rows and wraps each report
 * in one common call signature, so a benchmark can loop over them by name. fillDecade writes
 * everything in one transaction, parties first, then invoices with their lines, then the journal,
 * and stops at the first insert that fails. All values derive from loop counters, so each fill
 * produces the same data. The tables and the non-parent accounts must exist before the fill, which
 * has to succeed before the reports have this data to read.
 */
#pragma once

// The decade of a shop's data shared by the financial reports benchmarks
// (bench_financial_reports, bench_reports_screen): the fill, the periods
// and the thirteen local reports by kind. Every benchmark is its own
// program, so the definitions live here once.

#include "core/services/sqlite_service.h"
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kYears = 10;
constexpr int kEntries = 250000;
constexpr int kInvoices = 200000;
const QDate kFirst(2015, 1, 1);
// The end date is exclusive: 2015-01-01 to 2025-01-01 is 3653 days, three of them leap days. It
// relies on kFirst being defined above it, since both are initialised in order at startup.
const int kDays = int(kFirst.daysTo(QDate(2015 + kYears, 1, 1)));

// Periods are ISO text because that is what the Report signature takes; both lie inside the filled
// decade.
QString g_monthFrom = QStringLiteral("2024-06-01");
QString g_monthTo = QStringLiteral("2024-06-30");
QString g_yearFrom = QStringLiteral("2024-01-01");
QString g_yearTo = QStringLiteral("2024-12-31");

// Runs a statement that is already prepared and bound. On failure it prints the database's message
// and returns false, which fillDecade passes straight up without reaching its commit.
bool exec(QSqlQuery& q) {
    if (q.exec()) return true;
    std::fprintf(stderr, "fill failed: %s\n", qPrintable(q.lastError().text()));
    return false;
}

// Spreads count rows evenly over the decade; i must stay below count or the day falls outside it.
// Hours run from 8 to 19. For i = 100000 of 200000 the offset is 1826 days, giving "2020-01-01
// 12:40:00".
QString stamp(int i, int count) {
    const QDate day = kFirst.addDays(qint64(i) * kDays / count);
    return day.toString(Qt::ISODate) + QStringLiteral(" %1:%2:00").arg(8 + i % 12, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
}

bool fillDecade(QSqlDatabase db) {
    // One transaction around about 1.7 million inserts; without it SQLite would commit each insert
    // separately, which is far slower.
    if (!db.transaction()) return false;
    QSqlQuery q(db);
    for (int i = 0; i < 1000; ++i) {
        q.prepare(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, "
                                 "district, city, postal_code, additional_number, email, balance) "
                                 "VALUES (?, '', '05', '', '', '', '', '', '', '', '', ?)"));
        q.addBindValue(QStringLiteral("عميل %1").arg(i));
        q.addBindValue(double(i % 7) * 10);
        if (!exec(q)) return false;
    }
    for (int i = 0; i < 100; ++i) {
        q.prepare(QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email, balance, date) "
                                 "VALUES (?, '', '05', '', '', ?, ?)"));
        q.addBindValue(QStringLiteral("مورد %1").arg(i));
        q.addBindValue(double(i % 5) * 100);
        // Scaling both arguments by 1000 keeps the suppliers about 36 days apart across the whole
        // decade.
        q.addBindValue(stamp(i * 1000, 100000));
        if (!exec(q)) return false;
    }
    for (int i = 0; i < 30; ++i) {
        q.prepare(QStringLiteral("INSERT INTO employees (employee_code, name_ar, name_en, department_name, position_name, "
                                 "basic_salary, employee_status) VALUES (?, ?, ?, ?, 'موظف', 3000, 'active')"));
        q.addBindValue(QStringLiteral("E%1").arg(i));
        q.addBindValue(QStringLiteral("موظف %1").arg(i));
        q.addBindValue(QStringLiteral("Employee %1").arg(i));
        q.addBindValue(i % 3 ? QStringLiteral("المبيعات والتسويق") : QStringLiteral("الشؤون المالية"));
        if (!exec(q)) return false;
    }
    // These two are prepared once and rebound for each row, which avoids parsing the SQL again
    // hundreds of thousands of times. Bind positions count only the question marks, so columns
    // with a literal take none: in inv, position 3 is final_amount and 7 is user_id.
    QSqlQuery inv(db), line(db);
    inv.prepare(QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                               "selected_payment_method, selected_network_or_cash_payment, created_at, tax_percent, user_id) "
                               "VALUES (?, ?, ?, 0, ?, ?, ?, ?, 15, ?)"));
    line.prepare(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, "
                                "total_price, unit) VALUES (?, ?, ?, 1, ?, ?, 'حبة')"));
    for (int i = 0; i < kInvoices; ++i) {
        const double amount = 20 + i % 300;
        // Every third invoice gets a NULL customer; the rest cycle through 1 to 1000. This assumes
        // the customers inserted above received ids starting at 1.
        inv.bindValue(0, i % 3 ? QVariant(1 + i % 1000) : QVariant());
        inv.bindValue(1, amount);
        // Tax is 15 percent on top, matching the literal tax_percent: i = 80 gives an amount of
        // 100, tax of 15 and a final amount of 115.
        inv.bindValue(2, amount * 0.15);
        inv.bindValue(3, amount * 1.15);
        inv.bindValue(4, i % 5 ? QStringLiteral("cash") : QStringLiteral("deferred"));
        inv.bindValue(5, i % 2 ? QStringLiteral("cash_payment") : QStringLiteral("network_payment"));
        inv.bindValue(6, stamp(i, kInvoices));
        inv.bindValue(7, 1 + i % 30);
        if (!exec(inv)) return false;
        // The id must be read before inv runs again, since it is what ties the line to its
        // invoice.
        line.bindValue(0, inv.lastInsertId());
        line.bindValue(1, 1 + i % 500);
        line.bindValue(2, QStringLiteral("صنف %1").arg(i % 500));
        line.bindValue(3, amount);
        line.bindValue(4, amount);
        if (!exec(line)) return false;
    }
    // Each of the 20,000 rounds adds one purchase, one customer payment and one expense. The three
    // statements share q, so each is prepared again before its values are bound.
    for (int i = 0; i < kInvoices / 10; ++i) {
        q.prepare(QStringLiteral("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, discount_amount, "
                                 "final_amount, selected_payment_method, created_at) VALUES (?, ?, 0, 0, ?, 'cash', ?)"));
        q.addBindValue(1 + i % 100);
        q.addBindValue(500.0);
        q.addBindValue(500.0);
        q.addBindValue(stamp(i, kInvoices / 10));
        if (!exec(q)) return false;
        q.prepare(QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount, payment_date) "
                                 "VALUES (?, 0, 50, ?)"));
        q.addBindValue(1 + i % 1000);
        // Keeps the first ten characters, the date without the time.
        q.addBindValue(stamp(i, kInvoices / 10).left(10));
        if (!exec(q)) return false;
        q.prepare(QStringLiteral("INSERT INTO expenses (expense_title, expense_description, expense_amount, expense_category, "
                                 "expense_date) VALUES ('م', '', ?, ?, ?)"));
        q.addBindValue(QString::number(100 + i % 50));
        q.addBindValue(QStringLiteral("فئة %1").arg(i % 8));
        q.addBindValue(stamp(i, kInvoices / 10).left(10));
        if (!exec(q)) return false;
    }
    // Returns every fortieth invoice. With ids starting at 1, invoice 1 + i * 40 is the one made
    // at index i * 40, so the return carries that invoice's own timestamp. The amounts agree as
    // well: 20 plus 15 percent is 23.
    for (int i = 0; i < kInvoices / 40; ++i) {
        q.prepare(QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                                 "tax_return_percent, final_return_amount, created_at, user_id) VALUES (?, 20, 15, 23, ?, ?)"));
        q.addBindValue(1 + i * 40);
        q.addBindValue(stamp(i * 40, kInvoices));
        q.addBindValue(1 + i % 30);
        if (!exec(q)) return false;
    }
    // Journal lines are posted only to accounts that are not parents. The list must not be empty,
    // because its size is the divisor when a line picks its account; the ordering keeps that pick
    // repeatable.
    QList<qint64> accounts;
    q.exec(QStringLiteral("SELECT id FROM accounts WHERE is_parent = 0 ORDER BY id"));
    while (q.next()) accounts.append(q.value(0).toLongLong());
    QSqlQuery entry(db);
    entry.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, reference_type, reference_id, "
                                 "total_debit, total_credit, is_posted) VALUES (?, ?, ?, ?, ?, ?, 1)"));
    // Reuses the query object for another table, which drops the invoice line statement; that is
    // fine only because all the invoice lines are written by now.
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, line_number) "
                                "VALUES (?, ?, ?, ?, ?)"));
    static const QStringList types = {QStringLiteral("sales_invoice"), QStringLiteral("purchase_invoice"),
                                      QStringLiteral("receipt_voucher"), QStringLiteral("payment_voucher"),
                                      QStringLiteral("salary"), QStringLiteral("sales_return")};
    for (int e = 1; e <= kEntries; ++e) {
        const double amount = 10.0 + e % 500;
        entry.bindValue(0, QStringLiteral("JE-%1").arg(e, 7, 10, QLatin1Char('0')));
        // Dividing by kEntries + 1 keeps the last entry inside the decade: e = 250000 gives day
        // 3652, 2024-12-31, where dividing by kEntries would give 2025-01-01.
        entry.bindValue(1, kFirst.addDays(qint64(e) * kDays / (kEntries + 1)).toString(Qt::ISODate));
        entry.bindValue(2, types.at(e % types.size()));
        entry.bindValue(3, e);
        entry.bindValue(4, amount * 2);
        entry.bindValue(5, amount * 2);
        if (!exec(entry)) return false;
        const qint64 id = entry.lastInsertId().toLongLong();
        // Two debit lines followed by two credit lines of the same amount, so the entry balances
        // against its totals: e = 1 has lines of 11 and totals of 22.
        for (int n = 1; n <= 4; ++n) {
            line.bindValue(0, id);
            // The steps of 7 and 13 scatter the postings: e = 1 picks indexes 20, 33, 46 and 59,
            // wrapped to the number of accounts.
            line.bindValue(1, accounts.at((e * 7 + n * 13) % accounts.size()));
            line.bindValue(2, n <= 2 ? amount : 0.0);
            line.bindValue(3, n <= 2 ? 0.0 : amount);
            line.bindValue(4, n);
            if (!exec(line)) return false;
        }
    }
    // ANALYZE collects the table statistics SQLite's planner uses to choose indexes, so it has to
    // follow the fill. It is skipped when the commit fails.
    return db.commit() && QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
}

using Report = std::function<QVariantMap(const LocalFinancialReportsData&, const QString&, const QString&)>;

// Built once and returned by reference. The names label the reports, and every entry takes the
// same arguments even where the report has no use for them: inventory ignores the period.
const std::vector<std::pair<std::string, Report>>& allReports() {
    using D = LocalFinancialReportsData;
    // The customers and suppliers reports take QDateTime, so the ISO text is turned into midnight
    // of that day. Their lambdas capture this helper by value, because the static list outlives
    // the local.
    const auto day = [](const QString& t) { return QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0)); };
    static const std::vector<std::pair<std::string, Report>> list = {
        {"profit_loss", [](const D& d, const QString& f, const QString& t) { return d.getProfitLossReport(f, t); }},
        {"sales", [](const D& d, const QString& f, const QString& t) { return d.getSalesReport(f, t); }},
        {"purchases", [](const D& d, const QString& f, const QString& t) { return d.getPurchasesReport(f, t); }},
        {"expenses", [](const D& d, const QString& f, const QString& t) { return d.getExpensesReport(f, t); }},
        {"salaries", [](const D& d, const QString& f, const QString& t) { return d.getSalariesReport(f, t); }},
        {"cash_flow", [](const D& d, const QString& f, const QString& t) { return d.getCashFlowReport(f, t); }},
        {"inventory", [](const D& d, const QString&, const QString&) { return d.getInventoryValuationReport(); }},
        {"top_selling", [](const D& d, const QString& f, const QString& t) { return d.getTopSellingItemsReport(f, t); }},
        {"customers", [day](const D& d, const QString& f, const QString& t) { return d.getCustomersReport(day(f), day(t)); }},
        {"suppliers", [day](const D& d, const QString& f, const QString& t) { return d.getSuppliersReport(day(f), day(t)); }},
        {"returns", [](const D& d, const QString& f, const QString& t) { return d.getReturnsReport(f, t); }},
        {"tax", [](const D& d, const QString& f, const QString& t) { return d.getTaxReport(f, t); }},
        {"employee_performance", [](const D& d, const QString& f, const QString& t) { return d.getEmployeePerformanceReport(f, t); }},
    };
    return list;
}

}  // namespace
