#include "data/data_source/local/periods/local_periods_store.h"
#include "shop_days_fixture.h"

#include "controller/period_closing/period_closing_controller.h"
#include "support/test_clock.h"

// A shop whose file was made in an earlier year works on 1 January as on any
// day: the period page stands on the new year, whose periods the accountant
// generates there, and the day's sales, returns, vouchers, purchase,
// expenses, salary, asset and closing keep every statement in step, just
// after midnight as the day begins.
TEST_F(BooksAddUp, NewYearsDayKeepsTheBooksAsAnyOtherDay) {
    const TestClock::At newYear(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 30)));
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM accounting_periods WHERE fiscal_year = 2027").toInt(), 0);
    {
        prefs().setString("userType", "accountant");
        PeriodClosingControllerImp periods{std::make_unique<LocalPeriodsStore>()};
        EXPECT_EQ(periods.selectedYear(), 2027);
        periods.generateFiscalYear(periods.selectedYear());
        prefs().setString("userType", "admin");
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM accounting_periods WHERE fiscal_year = 2027 AND status = 'open'").toInt(), 12);
    EXPECT_EQ(scalar("SELECT start_date || ' ' || end_date FROM accounting_periods WHERE fiscal_year = 2027 AND "
                     "period_number = 1")
                  .toString(),
              "2027-01-01 2027-01-31");
    Expected want;
    dayOne(want);
    if (HasFatalFailure()) return;
    // Every document of the day is dated on the new year's first day (the
    // month's closing entry, on the month's last).
    for (const char* sql : {"SELECT COUNT(*) FROM sales_invoices WHERE substr(created_at, 1, 10) <> '2027-01-01'",
                            "SELECT COUNT(*) FROM journal_entries WHERE substr(entry_date, 1, 10) <> '2027-01-01' AND "
                            "reference_type <> 'period_closing'"})
        EXPECT_EQ(scalar(sql).toInt(), 0) << sql;
}
