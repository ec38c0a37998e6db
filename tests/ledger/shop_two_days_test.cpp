#include "core/services/sqlite/local_clock.h"
#include "shop_days_fixture.h"
#include "core/functions/app_clock.h"

#include "core/services/backup/backup_manager.h"
#include "core/services/backup/backup_security_service.h"

#include "data/domain/local_cash_flow_helper/local_cash_flow_helper.h"

#include <QSqlError>
#include <QSqlQuery>

#include <sodium.h>

// The second day goes on from the first day's closed books: a cash
// purchase, three sales (one on credit, one with a discount, one paid by the
// customer and returned to the account), a receipt, an expense, the shift's
// closing, a salary, in the English interface a sale, its cash return and
// an expense with VAT, a van bought on credit with its month's depreciation,
// the month's closing once more, and a backup that a restore brings back.
TEST_F(BooksAddUp, TheSecondDayGoesOnFromTheFirstAndARestoreBringsEveryFigureBack) {
    Expected want;
    const Expected dayOneOpen = dayOne(want);
    if (HasFatalFailure()) return;

    // The month was closed yesterday: it takes no document until it is
    // reopened; reopened, it holds the first day's income again.
    {
        QSqlQuery refused(db());
        refused.prepare("INSERT INTO sales_invoices (total_amount, final_amount, created_at) VALUES (1, 1, ?)");
        refused.addBindValue(LocalClock::nowText());
        EXPECT_FALSE(refused.exec());
        EXPECT_TRUE(refused.lastError().databaseText().contains(
            scalar("SELECT period_name FROM accounting_periods WHERE id = ?", {thisMonth()}).toString()))
            << refused.lastError().text().toStdString();
    }
    prefs().setString("userType", "accountant");
    const QVariantMap reopened = LocalPeriodClosingHelper::reopenPeriod(thisMonth(), QStringLiteral("second day"));
    ASSERT_TRUE(reopened.value("success").toBool()) << reopened.value("message").toString().toStdString();
    prefs().setString("userType", "admin");
    for (const auto& [code, balance] : dayOneOpen.accounts)
        if (isIncomeAccount(code)) want.accounts[code] += balance;
    want.accounts["3200"] = 0;
    expectStatements(want, "the month reopened");

    // Five boxes of tea for cash: 30.00 and 4.50 of tax from the cash box.
    buy("cash", 5);
    want.accounts["5100"] += 30.00;
    want.accounts["2120"] -= 4.50;
    want.accounts["1111"] -= 34.50;
    want.expenses += 30.00;
    want.assets -= 34.50;
    want.liabilities -= 4.50;
    want.box -= 34.50;
    want.inputTax += 4.50;
    expectStatements(want, "the cash purchase");

    // On credit at 15 %: 115.00 owed.
    sell("deferred", {}, "15", "0", customer);
    want.accounts["4100"] += 100.00;
    want.accounts["2120"] += 15.00;
    want.accounts["1120"] += 115.00;
    want.revenue += 100.00;
    want.assets += 115.00;
    want.liabilities += 15.00;
    want.customer += 115.00;
    want.outputTax += 15.00;
    expectStatements(want, "the credit sale");

    // For cash at 15 % with 5 % off the 115.00: 5.75 off, 109.25 paid.
    sell("cash", "cash_payment", "15", "5", std::nullopt, "110");
    want.accounts["4100"] += 100.00;
    want.accounts["4150"] += 5.75;
    want.accounts["2120"] += 15.00;
    want.accounts["1111"] += 109.25;
    want.revenue += 100.00 - 5.75;
    want.assets += 109.25;
    want.liabilities += 15.00;
    want.box += 109.25;
    want.outputTax += 15.00;
    expectStatements(want, "the discounted cash sale");

    // The customer pays 100.00 cash at no tax, then brings a box of tea back
    // and has its 10.00 put to the account: no money leaves the drawer, the
    // customer owes 10.00 less, and no credit invoice carries that credit.
    const qint64 paid = sell("cash", "cash_payment", "0", "0", customer, "100");
    want.accounts["4100"] += 100.00;
    want.accounts["1111"] += 100.00;
    want.revenue += 100.00;
    want.assets += 100.00;
    want.box += 100.00;
    expectStatements(want, "the customer's cash sale");
    returnOneTea(paid, QStringLiteral("رصيد عميل"));
    want.accounts["4110"] += 10.00;
    want.accounts["1120"] -= 10.00;
    want.revenue -= 10.00;
    want.assets -= 10.00;
    want.customer -= 10.00;
    want.customerCredit = 10.00;
    expectStatements(want, "the return to the account");

    // The customer settles yesterday's invoice, 43.15, into the cash box.
    receive("43.15");
    want.accounts["1120"] -= 43.15;
    want.accounts["1111"] += 43.15;
    want.box += 43.15;
    want.customer -= 43.15;
    expectStatements(want, "the receipt");

    const QString expenseCode = spend("23.45");
    want.accounts[expenseCode] += 23.45;
    want.accounts["1111"] -= 23.45;
    want.expenses += 23.45;
    want.assets -= 23.45;
    want.box -= 23.45;
    expectStatements(want, "the expense");

    // The drawer holds the day's two cash sales; the return went to the account.
    const QVariantMap closure = closeShift("209.25");
    EXPECT_EQ(Money::text(closure.value("expected").toDouble()), "209.25");
    EXPECT_EQ(Money::text(closure.value("cash").toDouble()), "209.25");
    EXPECT_EQ(closure.value("difference").toDouble(), 0.0);
    EXPECT_EQ(Money::text(closure.value("deferred").toDouble()), "115.00");
    expectStatements(want, "the shift's closing");

    paySalary("E2", 150.00, 4);
    want.accounts["5200"] += 150.00;
    want.accounts["1112"] -= 150.00;
    want.expenses += 150.00;
    want.assets -= 150.00;
    want.bank -= 150.00;
    expectStatements(want, "the salary");

    // In the English interface: a cash sale at 15 %, one box of tea brought
    // back for cash (10.00 and its 1.50 of tax from the drawer) and an
    // electricity bill of 46.00 with 6.90 of VAT paid from the cash box.
    setLanguage("en");
    const qint64 english = sell("cash", "cash_payment", "15", "0", std::nullopt, "115");
    want.accounts["4100"] += 100.00;
    want.accounts["2120"] += 15.00;
    want.accounts["1111"] += 115.00;
    want.revenue += 100.00;
    want.assets += 115.00;
    want.liabilities += 15.00;
    want.box += 115.00;
    want.outputTax += 15.00;
    expectStatements(want, "the English cash sale");
    returnOneTea(english, QString());
    want.accounts["4110"] += 10.00;
    want.accounts["2120"] -= 1.50;
    want.accounts["1111"] -= 11.50;
    want.revenue -= 10.00;
    want.assets -= 11.50;
    want.liabilities -= 1.50;
    want.box -= 11.50;
    want.salesReturnsTax += 1.50;
    expectStatements(want, "the English return");
    const QString billCode = spend("46", "15", "Electricity");
    want.accounts[billCode] += 46.00;
    want.accounts["2120"] -= 6.90;
    want.accounts["1111"] -= 52.90;
    want.expenses += 46.00;
    want.assets -= 52.90;
    want.liabilities -= 6.90;
    want.box -= 52.90;
    want.inputTax += 6.90;
    expectStatements(want, "the English expense with VAT");
    setLanguage("ar");

    // A van for 1,200.00 owed to the supplier, three years straight to
    // nothing: the supplier is owed it in every figure, then the month
    // charges 33.33 (the shelves had this month's already).
    acquire("FA-2", "Van", 1200, 3, "1230", "1231", "credit");
    want.accounts["1230"] = 1200.00;
    want.accounts["2110"] += 1200.00;
    want.assets += 1200.00;
    want.liabilities += 1200.00;
    want.supplier += 1200.00;
    expectStatements(want, "the van on credit");
    depreciate(1);
    want.accounts["5700"] += 33.33;
    want.accounts["1231"] = 33.33;
    want.expenses += 33.33;
    want.assets -= 33.33;
    expectStatements(want, "the van's month");

    // The cash flow of the two days by hand: every document moved cash
    // through the box (1111) or the bank (1112); the van on credit moved
    // none and its payable is no operating cash; the month's closing is no
    // movement of the period. The sections add up to the change in cash.
    {
        QSqlDatabase db = SqliteService::db();
        // The month's depreciation is dated on its last day.
        const QDate today = AppClock::today();
        const QDate first = std::min(today.addDays(-1), QDate(today.year(), today.month(), 1));
        const QVariantMap flow = LocalCashFlowHelper::calculateCashFlow(
            db, first.toString("yyyy-MM-dd"), QDate(today.year(), today.month(), today.daysInMonth()).toString("yyyy-MM-dd"));
        const auto at = [&flow](const char* section, const char* key) {
            return Money::text(flow.value(QLatin1String(section)).toMap().value(QLatin1String(key)).toDouble());
        };
        const double netIncome = want.revenue - want.expenses;
        const double depreciation = stored("1221") + stored("1231");
        const double payables = stored("2110") - 1200.00;
        const double operating = netIncome + depreciation - stored("1120") + payables + stored("2120");
        EXPECT_EQ(Money::text(flow.value("net_income").toDouble()), Money::text(netIncome));
        EXPECT_EQ(at("operating_activities", "depreciation"), Money::text(depreciation));
        EXPECT_EQ(at("operating_activities", "receivables_change"), Money::text(-stored("1120")));
        EXPECT_EQ(at("operating_activities", "payables_change"), Money::text(payables));
        EXPECT_EQ(at("operating_activities", "tax_change"), Money::text(stored("2120")));
        EXPECT_EQ(at("operating_activities", "total"), Money::text(operating));
        EXPECT_EQ(at("investing_activities", "asset_purchases"), "-360.00");
        EXPECT_EQ(at("investing_activities", "total"), "-360.00");
        EXPECT_EQ(at("financing_activities", "total"), "0.00");
        EXPECT_EQ(at("summary", "net_cash_change"), Money::text(stored("1111") + stored("1112")));
        EXPECT_EQ(at("summary", "net_cash_change"), Money::text(operating - 360.00));
        EXPECT_EQ(at("summary", "reconciliation_difference"), "0.00");
    }

    // Closed once more, the month carries both days' net.
    closeTheMonth(want);
    expectStatements(want, "the month closed again");

    // A backup, a document after it, and the restore: every figure is what
    // it was when the backup was made.
    BackupManager::instance().resetForTesting();
    BackupSecurityService::setKdfLimitsForTesting(
        BackupSecurityService::KdfLimits{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN});
    const BackupResult made = BackupManager::answerInline([](const auto& c, auto d) {
        BackupManager::instance().createEnhancedBackup(true, true, "secret1", c, std::move(d));
    });
    ASSERT_TRUE(made.isSuccess) << made.errorMessage.toStdString();
    // After the backup the month is reopened and takes two more documents.
    prefs().setString("userType", "accountant");
    ASSERT_TRUE(LocalPeriodClosingHelper::reopenPeriod(thisMonth(), QStringLiteral("after the backup")).value("success").toBool());
    prefs().setString("userType", "admin");
    spend("40.00");
    sell("deferred", {}, "15", "0", customer);
    const BackupResult restored = BackupManager::answerInline([&](const auto& c, auto d) {
        BackupManager::instance().restoreWithRollback(made.data.toString(), "secret1", c, std::move(d));
    });
    BackupSecurityService::setKdfLimitsForTesting(std::nullopt);
    ASSERT_TRUE(restored.isSuccess) << restored.errorMessage.toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices").toInt(), 6);
    expectStatements(want, "the restore");
    BackupManager::instance().resetForTesting();
}
