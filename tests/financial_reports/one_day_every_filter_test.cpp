/*
 * Stores one set of documents at a zoned moment close to midnight and at two plain mid-month
 * times, then asks a table of readers how many they find in a day, in its month and in the month
 * beside it. Every table entry reduces a report, register, history or log to a count and an
 * optional day label, so a single loop can hold them all to the same expected numbers. The zoned
 * document is told apart by its amount, which the others don't share. Each pass sets the zone
 * before it makes its rows and deletes them at the end, because the next pass counts the same
 * tables again.
 */
#include "data/data_source/local/auth_data/local_login_log_data.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_data.h"
#include "data/data_source/local/cashier_closure/local_closures_history_data.h"
#include "data/data_source/local/home/local_home_data.h"
#include "data/data_source/local/returns/returns_register_rows.h"
#include "data/data_source/local/sales/sales_register_rows.h"
#include "data/domain/document_time/document_time.h"
#include "financial_reports_fixture.h"
#include "support/test_clock.h"
#include "support/test_zone.h"

#include "core/services/sqlite_service.h"

#include <QSqlQuery>

#include <functional>

namespace {

// A range of days holds a document whose shop day is in it, whatever form
// its time was stored in: every filter, report, register, shift window and
// log that takes a range reads the stored time as DocumentTime does. One
// document is stored "2025-03-31T22:30:00Z" (1 April, 01:30 in Riyadh; 31
// March in UTC), or with a space before its time as an import writes it,
// the others in the shop's plain local text; each reader
// below is asked for the zoned document's day, its month and the month
// beside, in both zones a run is made in.
class OneDayEveryFilter : public FinancialReportsTest {
protected:
    static constexpr double kZoned = 77;  // the zoned document's amount: the one its row is found by
    // The sales, returns and salaries belong to this user. The closures made by documents() go to
    // kCashier + 1, so they can't be taken for the previous shift that the shift reader inserts
    // for kCashier.
    static constexpr qint64 kCashier = 41;

    // What a reader shows for a range: how many documents it counts, and,
    // where it lists days, the day it labels the zoned one with (empty when
    // it does not list that document).
    struct Seen {
        // A reader that gets no answer puts -1 here where it can, a number no range expects, so a
        // failed query can't pass for an empty result.
        qint64 count = 0;
        std::optional<QString> label;
    };
    struct Reader {
        const char* name;
        bool today;  // answers for today only (the clock is moved to the range's day)
        std::function<Seen(const QDate& from, const QDate& to)> read;
    };

    static QString iso(const QDate& d) { return d.toString(Qt::ISODate); }
    static std::optional<QString> opt(const QDate& d) { return iso(d); }
    // Gives the first row whose amount is exactly 77, or an empty map. The exact comparison of
    // doubles holds because 77 is a whole number. In a list grouped by day the match works because
    // the zoned document is alone on its day; a row that added one of the 100s would hold 177 and
    // not match.
    static QVariantMap rowOf(const QVariantList& rows, const char* amountKey) {
        for (const QVariant& r : rows)
            if (r.toMap().value(QString::fromLatin1(amountKey)).toDouble() == kZoned) return r.toMap();
        return {};
    }
    // Keeps the first ten characters, so "2025-04-01T01:30:00" and "2025-04-01" both give
    // "2025-04-01". A missing row gives an empty string, which still fills the optional label, so
    // the test fails on it where the zoned document is expected instead of skipping the check.
    static QString labelOf(const QVariantList& rows, const char* amountKey, const char* dayKey) {
        return rowOf(rows, amountKey).value(QString::fromLatin1(dayKey)).toString().left(10);
    }
    static QVariantList listOf(const QVariantMap& m, const char* key) { return m.value(QString::fromLatin1(key)).toList(); }
    static qint64 countOf(const QVariantMap& m, const char* key) { return m.value(QString::fromLatin1(key)).toLongLong(); }

    // Every document the readers read, at `at` for `amount`.
    void documents(const QString& at, double amount, qint64 customerId, qint64 supplierId) {
        // The invoice comes first because its detail line and its return need the id. One call
        // makes one invoice with one line of quantity 1 and one return of the full amount, so
        // invoices, returns and quantity sold all come to the same number in any range.
        const qint64 invoice = sale({at, amount, 0, customerId, QStringLiteral("cash"), QStringLiteral("cash_payment"), kCashier});
        run(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, "
                           "total_price, unit) VALUES (?, 0, 'قهوة', 1, ?, ?, 'حبة')"),
            {invoice, amount, amount});
        salesReturn(at, invoice, amount, {}, kCashier);
        purchase(at, amount, supplierId);
        run(QStringLiteral("INSERT INTO login_log (user_id, username, login_status, login_date) VALUES (1, ?, 'success', ?)"),
            {QString::number(amount), at});
        // Start, end and creation share one instant, so the closure falls on the same day
        // whichever of the three a reader filters by.
        run(QStringLiteral("INSERT INTO cashier_closures (cashier_name, user_id, shift_start_date, shift_end_date, "
                           "total_cash_sales, status, created_at) VALUES ('History', ?, ?, ?, ?, 'closed', ?)"),
            {kCashier + 1, at, at, amount, at});
        // A salary paid at that moment, its row made then too.
        run(QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, net_salary, salary_month, salary_year, "
                           "payment_date, payment_status, paid_amount, created_at) VALUES (?, ?, ?, 3, 2025, ?, 'paid', ?, ?)"),
            {kCashier, amount, amount, at, amount, at});
    }

    // An entry must come down to one per call of documents() in its range, since the loop compares
    // every reader with the same count. Readers that list no days leave the label unset, and the
    // loop then checks the count alone.
    const QList<Reader>& readers() const {
        static const QList<Reader> list = {
            {"sales report", false,
             [this](const QDate& f, const QDate& t) {
                 const QVariantMap m = reports().getSalesReport(opt(f), opt(t));
                 return Seen{countOf(m, "invoice_count"), labelOf(listOf(m, "daily_sales"), "daily_total", "sale_date")};
             }},
            {"purchases report", false,
             [this](const QDate& f, const QDate& t) {
                 const QVariantMap m = reports().getPurchasesReport(opt(f), opt(t));
                 return Seen{countOf(m, "invoice_count"),
                             labelOf(listOf(m, "daily_purchases"), "daily_total", "purchase_date")};
             }},
            {"profit and loss, its sales", false,
             [this](const QDate& f, const QDate& t) {
                 return Seen{countOf(reports().getProfitLossReport(opt(f), opt(t)), "sales_count"), {}};
             }},
            {"profit and loss, its purchases", false,
             [this](const QDate& f, const QDate& t) {
                 return Seen{countOf(reports().getProfitLossReport(opt(f), opt(t)), "purchases_count"), {}};
             }},
            {"profit and loss, its salary payments", false,
             [this](const QDate& f, const QDate& t) {
                 // The salary rows all carry month 3 of 2025, even the one paid on 15 April.
                 // Counting by salary month would find three in March and none in April, so the
                 // expected counts are met only by going by the moment of payment.
                 return Seen{countOf(reports().getProfitLossReport(opt(f), opt(t)), "salary_payments_count"), {}};
             }},
            {"salaries report, its payments", false,
             [this](const QDate& f, const QDate& t) {
                 return Seen{countOf(dataOf(reports().getSalariesReport(iso(f), iso(t))), "salary_records_count"), {}};
             }},
            {"salaries report, its statuses", false,
             [this](const QDate& f, const QDate& t) {
                 qint64 n = 0;
                 // The report gives a row per status, so the counts are added up over the rows to
                 // get the number of payments in the range.
                 for (const QVariant& r : listOf(dataOf(reports().getSalariesReport(iso(f), iso(t))), "salary_status"))
                     n += r.toMap().value(QStringLiteral("status_count")).toLongLong();
                 return Seen{n, {}};
             }},
            {"profit and loss, its returns", false,
             [this](const QDate& f, const QDate& t) {
                 return Seen{countOf(reports().getProfitLossReport(opt(f), opt(t)), "returns_count"), {}};
             }},
            {"returns report, its list", false,
             [this](const QDate& f, const QDate& t) {
                 // The return is for the whole invoice, so its final amount is 77 too and finds
                 // the zoned row.
                 const QVariantList l = listOf(dataOf(reports().getReturnsReport(iso(f), iso(t))), "sales_returns");
                 return Seen{l.size(), labelOf(l, "final_return_amount", "return_date")};
             }},
            {"returns report, by date", false,
             [this](const QDate& f, const QDate& t) {
                 const QVariantList l = listOf(dataOf(reports().getReturnsReport(iso(f), iso(t))), "returns_by_date");
                 qint64 n = 0;
                 for (const QVariant& r : l) n += r.toMap().value(QStringLiteral("sales_returns_count")).toLongLong();
                 return Seen{n, labelOf(l, "sales_returns_amount", "return_date")};
             }},
            {"returns report, its reasons", false,
             [this](const QDate& f, const QDate& t) {
                 const QVariantList l = listOf(dataOf(reports().getReturnsReport(iso(f), iso(t))), "return_reasons_analysis");
                 qint64 n = 0;
                 // The analysis mixes rows of several sources; those not from sales are left out
                 // so that the sum counts the returns made by documents().
                 for (const QVariant& r : l)
                     if (r.toMap().value(QStringLiteral("source_type")) == QStringLiteral("sales"))
                         n += r.toMap().value(QStringLiteral("frequency")).toLongLong();
                 return Seen{n, {}};
             }},
            {"returns report, its rate", false,
             [this](const QDate& f, const QDate& t) {
                 const QVariantMap rate =
                     dataOf(reports().getReturnsReport(iso(f), iso(t))).value(QStringLiteral("return_rate_analysis")).toMap();
                 // Every invoice here has exactly one return, so the two totals must agree in
                 // every range. They would differ if the invoices and the returns were filtered by
                 // different days.
                 EXPECT_EQ(countOf(rate, "total_sales_invoices"), countOf(rate, "total_returns"));
                 return Seen{countOf(rate, "total_returns"), {}};
             }},
            {"customers report", false,
             [this](const QDate& f, const QDate& t) {
                 // The end is passed as the start of the last day, yet documents later on that day
                 // are expected. For 1 April in Riyadh both ends are 00:00 while the sale is at
                 // 01:30, so the report has to take in the whole last day.
                 const QVariantMap m = dataOf(reports().getCustomersReport(f.startOfDay(), t.startOfDay()));
                 const QVariantMap stats = m.value(QStringLiteral("general_stats")).toMap();
                 // All the documents share one customer, so the first row stands for the whole
                 // report and its returns must equal the number of invoices.
                 const QVariantMap row = listOf(m, "customers_report").value(0).toMap();
                 EXPECT_EQ(countOf(row, "total_returns"), countOf(stats, "total_invoices"));
                 // The last purchase is the zoned document's when it is the one of the range.
                 const QVariantMap zoned = rowOf(listOf(m, "customers_report"), "total_purchases");
                 // The row is found only while the customer's total is 77. Over a month that also
                 // holds a purchase of 100 there is no match, the label stays unset and only the
                 // count is checked.
                 return Seen{countOf(stats, "total_invoices"),
                             zoned.isEmpty() ? std::nullopt
                                             : std::optional(zoned.value(QStringLiteral("last_purchase_date")).toString().left(10))};
             }},
            {"suppliers report", false,
             [this](const QDate& f, const QDate& t) {
                 const QVariantMap m = dataOf(reports().getSuppliersReport(f.startOfDay(), t.startOfDay()));
                 const QVariantList methods = listOf(m, "payment_method_analysis");
                 // The first payment method's row is expected to hold all the invoices of the
                 // range, which ties the analysis to the same days as the general figures.
                 EXPECT_EQ(countOf(methods.value(0).toMap(), "invoices_count"),
                           countOf(m.value(QStringLiteral("general_stats")).toMap(), "total_invoices"));
                 return Seen{countOf(m.value(QStringLiteral("general_stats")).toMap(), "total_invoices"), {}};
             }},
            {"top-selling items", false,
             [this](const QDate& f, const QDate& t) {
                 const QVariantMap m = dataOf(reports().getTopSellingItemsReport(opt(f), opt(t)));
                 // Each invoice sells a quantity of 1, so the total quantity is the number of
                 // invoices.
                 return Seen{qint64(m.value(QStringLiteral("summary")).toMap().value(QStringLiteral("total_quantity")).toDouble()),
                             {}};
             }},
            {"employee performance, its sales", false,
             [this](const QDate& f, const QDate& t) {
                 const QVariantMap m = dataOf(reports().getEmployeePerformanceReport(iso(f), iso(t)));
                 // Reads the first row, so the employee who made the sales has to come before the
                 // one who made none. The closures reader below depends on the same order for the
                 // other employee.
                 return Seen{countOf(listOf(m, "sales_performance").value(0).toMap(), "total_sales"), {}};
             }},
            {"employee performance, its closures", false,
             [this](const QDate& f, const QDate& t) {
                 const QVariantMap m = dataOf(reports().getEmployeePerformanceReport(iso(f), iso(t)));
                 return Seen{countOf(listOf(m, "closure_performance").value(0).toMap(), "total_closures"), {}};
             }},
            {"home, today's sales", true,
             [](const QDate& day, const QDate&) {
                 // This reader gives a sum of money, not a count. Exactly 77 becomes 1; any other
                 // sum is passed on as it is, so 177 or 0 shows up in the failure as the wrong
                 // count.
                 const double sum = LocalHomeData().todaySales(day).value_or(-1);
                 return Seen{sum == kZoned ? 1 : qint64(sum), {}};
             }},
            {"today's returns on the register", true,
             [](const QDate&, const QDate&) {
                 // Takes no day at all: what counts as today comes from the clock, which the loop
                 // has set to noon of the range's day.
                 const auto s = ReturnsRegisterRows::statistics(ReturnSide::Sales);
                 EXPECT_TRUE(s.has_value());
                 return Seen{s ? s->todayReturns : -1, {}};
             }},
            {"sales register", false,
             [](const QDate& f, const QDate& t) {
                 InvoiceRegisterRules::Filters filter;
                 filter.from = f.startOfDay();
                 filter.to = t.startOfDay();
                 const SqlRowsQuery q = SalesRegisterRows::filtered(SqliteService::db(), filter);
                 // The register hands over pieces of SQL, not rows. The count uses the lighter
                 // source when one is given, and adds WHERE only when there is a condition, since
                 // an empty one would be a syntax error. The bound values must match the
                 // placeholders of that condition.
                 QSqlQuery n = run(QStringLiteral("SELECT COUNT(*) ") + (q.countFrom.isEmpty() ? q.from : q.countFrom) +
                                       (q.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + q.where),
                                   q.values);
                 return Seen{n.next() ? n.value(0).toLongLong() : -1, {}};
             }},
            {"closures history", false,
             [](const QDate& f, const QDate& t) {
                 ClosuresHistoryFilter filter{.fromDate = iso(f), .toDate = iso(t), .userId = QString::number(kCashier + 1)};
                 const QVariantMap m = LocalClosuresHistoryData().getClosuresHistory(filter);
                 return Seen{countOf(m.value(QStringLiteral("totals")).toMap(), "count"), {}};
             }},
            {"login log", false,
             [](const QDate& f, const QDate& t) {
                 const LocalLoginLogData log;
                 return Seen{log.getTotalCount({.dateFrom = iso(f), .dateTo = iso(t)}).value_or(-1), {}};
             }},
            {"login log, today's logins", true,
             [](const QDate& day, const QDate&) {
                 // The log gets its own clock, fixed at noon of the day asked for.
                 const LocalLoginLogData log([day] { return QDateTime(day, QTime(12, 0)); });
                 return Seen{log.getStats().value_or(QVariantMap{}).value(QStringLiteral("today")).toLongLong(), {}};
             }},
            // A shift is a window of instants: one that ended at the first
            // day's start and is closed at the last day's end holds the
            // sales made between.
            {"shift closing's window", false,
             [](const QDate& f, const QDate& t) {
                 // For 1 April this makes a shift from 31 March 00:00 to 1 April 00:00, so the
                 // shift being closed starts at the first instant of the range.
                 run(QStringLiteral("INSERT INTO cashier_closures (cashier_name, user_id, shift_start_date, shift_end_date, "
                                    "status, created_at) VALUES ('Shift', ?, ?, ?, 'closed', ?)"),
                     {kCashier, iso(f.addDays(-1)) + QStringLiteral("T00:00:00.000"), iso(f) + QStringLiteral("T00:00:00.000"),
                      iso(f) + QStringLiteral("T00:00:00.000")});
                 // The sales made before the shift began were closed by the shift before.
                 QList<qint64> before;
                 // The times are compared after DocumentTime has read them, because a text in UTC
                 // and a local one don't sort by instant. The ids are gathered first so that no
                 // update runs while the SELECT over the same table is still being stepped
                 // through.
                 for (QSqlQuery q = run(QStringLiteral("SELECT id, created_at FROM sales_invoices")); q.next();)
                     if (DocumentTime::read(q.value(1).toString()) < f.startOfDay()) before.append(q.value(0).toLongLong());
                 for (qint64 id : before) run(QStringLiteral("UPDATE sales_invoices SET closure_id = 999 WHERE id = ?"), {id});
                 // The moment of closing is the last millisecond of the range. It is cleared
                 // straight after the summary is taken, so it doesn't carry over to later ranges.
                 LocalCashierClosureData::setNowForTesting(iso(t) + QStringLiteral("T23:59:59.999"));
                 const QVariantMap m = LocalCashierClosureData().getCashierSummaryByUser(QString::number(kCashier));
                 LocalCashierClosureData::setNowForTesting({});
                 // Puts the tables back as they were. This reader runs again for the next range,
                 // where a leftover shift or a sale still marked as closed would change its window
                 // or its count.
                 run(QStringLiteral("DELETE FROM cashier_closures WHERE cashier_name = 'Shift'"));
                 run(QStringLiteral("UPDATE sales_invoices SET closure_id = NULL"));
                 return Seen{countOf(m.value(QStringLiteral("cash_sales")).toMap(), "count"), {}};
             }},
        };
        return list;
    }
};

TEST_F(OneDayEveryFilter, EveryRangeCountsAZonedTimeOnItsShopDayAndLabelsItSo) {
    for (const QString& zonedAt : {QStringLiteral("2025-03-31T22:30:00Z"), QStringLiteral("2025-03-31 22:30:00Z")})
    for (const char* zone : {"Asia/Riyadh", "UTC"}) {
        // Has to stand before any document is made or read, and lasts to the end of the pass.
        const TestZone shop(zone);
        run(QStringLiteral("INSERT INTO myadmin (id, user_name, name, password) VALUES (?, 'cashier', 'Cashier', 'h')"),
            {kCashier});
        for (const qint64 user : {kCashier, kCashier + 1})
            run(QStringLiteral("INSERT INTO employees (id, employee_code, name_ar, name_en, department_name, basic_salary, "
                               "employee_status) VALUES (?, ?, 'موظف', 'Employee', 'المبيعات والتسويق', 1000, 'active')"),
                {user, QStringLiteral("E%1").arg(user)});
        // One customer and one supplier serve all three sets of documents, so their reports add
        // the amounts up in a single row.
        const qint64 c = customer(QStringLiteral("عميل"));
        const qint64 s = supplier(QStringLiteral("مورد"));
        documents(zonedAt, kZoned, c, s);
        // The two plain documents fall on the 15th, far from midnight, one in March and one in
        // April. Each month therefore holds one of them in either zone, and the zoned document
        // adds one to the month it belongs to.
        documents(QStringLiteral("2025-03-15 10:00:00"), 100, c, s);
        documents(QStringLiteral("2025-04-15T10:00:00.000"), 100, c, s);

        const QDate day = DocumentTime::day(zonedAt);
        // Shows that the zone took effect before anything is counted: 22:30 UTC plus three hours
        // is 01:30 on 1 April in Riyadh. With a wrong day here the ranges below would mean
        // nothing.
        ASSERT_EQ(day, std::string_view(zone) == "UTC" ? QDate(2025, 3, 31) : QDate(2025, 4, 1));
        const QDate monthStart(day.year(), day.month(), 1);
        const QDate otherStart = day.month() == 4 ? QDate(2025, 3, 1) : QDate(2025, 4, 1);
        // In Riyadh the ranges are 1 April, 1 to 30 April and 1 to 31 March, with counts of 1, 2
        // and 1. In UTC they are 31 March, all of March and all of April. Adding a month and
        // taking off a day gives the month's last day whatever its length.
        const struct {
            QDate from, to;
            qint64 count;  // the zoned document and the plain one of the month
            bool holdsZoned;
        } ranges[] = {
            {day, day, 1, true},
            {monthStart, monthStart.addMonths(1).addDays(-1), 2, true},
            {otherStart, otherStart.addMonths(1).addDays(-1), 1, false},
        };
        for (const Reader& reader : readers()) {
            for (const auto& r : ranges) {
                // Readers of today can't answer for a month, so they run on the one-day range
                // alone.
                if (reader.today && r.from != r.to) continue;
                SCOPED_TRACE(testing::Message() << zonedAt.toStdString() << ", " << zone << ", " << reader.name << ", " << iso(r.from).toStdString() << " to "
                                                << iso(r.to).toStdString());
                const TestClock::At clock(QDateTime(r.to, QTime(12, 0)));
                const Seen seen = reader.read(r.from, r.to);
                EXPECT_EQ(seen.count, r.count);
                // The label is compared only where the range holds the zoned document and the
                // reader gave a day.
                if (r.holdsZoned && seen.label) {
                    EXPECT_EQ(*seen.label, iso(day));
                }
            }
        }
        // Detail lines and returns go before the invoices they point to, and the invoices before
        // the customers and suppliers. Rows left behind would be counted again in the next pass.
        for (const char* table : {"employee_salaries", "sales_invoice_details", "returns_sales_invoices", "sales_invoices", "purchases_invoices",
                                  "login_log", "cashier_closures", "customers", "supplier", "employees"})
            run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // Unlike the tables above, this one loses only the user this pass added, which also frees
        // the id for the next pass.
        run(QStringLiteral("DELETE FROM myadmin WHERE id = ?"), {kCashier});
    }
}

}  // namespace
