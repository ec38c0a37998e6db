/*
 * Tests the aging, cash-flow and VAT controllers without a window, first on the local store and
 * then on the online one against a loopback server. A controller takes ownership of its store, a
 * load is started, and the test waits for the status to change before it reads figures, rows or
 * the printed PDF's text. Loads run in the background, so the order matters: script the reply or
 * prepare the tables, start the load, wait, then check. Two rules recur throughout: a failed load
 * leaves no earlier figures behind, and the paper shows the figures the controller holds. Aging
 * and cash-flow prints are caught by the share recorder, VAT prints by the dialog recorder.
 */
#include "advanced_reports_fixture.h"
#include "data/data_source/local/advanced_reports/local_advanced_reports_store.h"
#include "data/data_source/remote/advanced_reports/online_advanced_reports_store.h"
#include "core/functions/app_clock.h"
#include "core/functions/money.h"

#include "controller/advanced_reports/aging_report_controller.h"
#include "controller/advanced_reports/cash_flow_controller.h"
#include "controller/advanced_reports/tax_report_controller.h"
#include "controller/advanced_reports/aging_report_controller.h"
#include "controller/advanced_reports/cash_flow_controller.h"
#include "controller/advanced_reports/tax_report_controller.h"
#include "documents/tax_report_printer/tax_report_printer.h"
#include "support/quiet_wait.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Needs no more than the base fixture; the separate name groups the tests that run on the local
// store.
class LocalReportControllersTest : public AdvancedReportsTest {};

TEST_F(LocalReportControllersTest, AgingLoadsTodayThenTheNewestChosenDate) {
    const qint64 c = customer(QStringLiteral("Amal"));
    sale(c, 100, QStringLiteral("2025-06-01"));
    sale(c, 50, QStringLiteral("2025-06-20"));
    CustomersAgingController ctl(std::make_unique<LocalAdvancedReportsStore>());
    ctl.onInit();
    // The status is already loading when onInit returns, before any result can have been
    // delivered.
    EXPECT_EQ(ctl.statusRequest(), StatusRequest::loading);
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }));
    // Today is used for the query but isn't stored as a chosen date, so the choice stays empty.
    EXPECT_FALSE(ctl.asOfDate().has_value());
    EXPECT_EQ(ctl.agingData().value(QStringLiteral("as_of_date")).toString(), AppClock::today().toString(Qt::ISODate));

    // Two loads in a row: whichever worker ends first, the second date's figures stay.
    ctl.setAsOfDate(QStringLiteral("2025-06-30"));
    // Not waited for on purpose: the second load has to start while this one may still be running.
    ctl.getData();
    ctl.setAsOfDate(QStringLiteral("2025-06-10"));
    ctl.getData();
    EXPECT_TRUE(ctl.agingData().isEmpty()) << "a load starts from no figures";
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }));
    // Leaves 200 ms for a late result of the first load to arrive. Checking straight after success
    // would miss an older result overwriting the newer one.
    waitForNothing(200);
    EXPECT_EQ(ctl.agingData().value(QStringLiteral("as_of_date")).toString(), QStringLiteral("2025-06-10"));
    // On 2025-06-10 just the sale of 1 June exists, so the total is 100. The figures for
    // 2025-06-30 would give 150, which is how a wrong winner would show.
    EXPECT_DOUBLE_EQ(ctl.agingData().value(QStringLiteral("totals")).toMap().value(QStringLiteral("grand_total")).toDouble(), 100);
}

// The aging the store answers reaches the paper with the same figures: the
// totals row, the party's summary line and each overdue invoice's balance.
TEST_F(LocalReportControllersTest, AgingPaperPrintsTheFiguresTheStoreAnswered) {
    setLanguage(QStringLiteral("en"));
    const qint64 c = customer(QStringLiteral("Amal"));
    // The invoices are 76 and 10 days old on 2025-06-30, so the aging has both an old and a recent
    // one to place.
    sale(c, 100, QStringLiteral("2025-04-15"));
    sale(c, 50.25, QStringLiteral("2025-06-20"));
    CustomersAgingController ctl(std::make_unique<LocalAdvancedReportsStore>());
    ctl.setAsOfDate(QStringLiteral("2025-06-30"));
    ctl.getData();
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }));
    const QVariantMap totals = ctl.agingData().value(QStringLiteral("totals")).toMap();
    // 100 + 50.25. Checked before printing, so a wrong store figure isn't mistaken for a printing
    // error.
    ASSERT_DOUBLE_EQ(totals.value(QStringLiteral("grand_total")).toDouble(), 150.25);

    // The callback starts the print and calls done after printing has ended or 8 seconds have
    // passed.
    const ReportShareRecorder::Shared pdf = printed([&](auto done) {
        ctl.printReport();
        waitFor([&] { return !ctl.isPrinting(); }, 8000);
        done();
    });
    const QString text = PdfText::text(pdf.pdf);
    // The expected totals row is built from the store's own figures, in the order of the printed
    // columns.
    QStringList row;
    // The bands, the previous balance and what is on account (none here), the total.
    for (const char* key : {"current", "31_60", "61_90", "91_120", "over_120", "previous_balance", "under_account", "grand_total"})
        row << QRegularExpression::escape(Money::text(totals.value(QLatin1String(key)).toDouble()));
    // Joining with \s+ fixes the order of the figures but leaves the spacing of the extracted text
    // free. The figures are escaped because the dot in 150.25 would otherwise match any character.
    EXPECT_TRUE(matches(text, row.join(QStringLiteral("\\s+")))) << text.toStdString();
    // The only customer is the first summary row. The printed line must hold the name, then 2 for
    // the two invoices, then the invoiced total.
    const QVariantMap party = ctl.summaryRows().at(0);
    EXPECT_TRUE(matches(PdfText::lineWith(text, "Amal"),
                        QStringLiteral("Amal\\s+2\\s+%1").arg(QRegularExpression::escape(
                            Money::text(party.value(QStringLiteral("total_invoiced")).toDouble())))))
        << PdfText::lineWith(text, "Amal").toStdString();
    // Goes through whatever bands the store returned; an empty band adds no check.
    for (const QString& band : ctl.agingData().value(QStringLiteral("aged_invoices")).toMap().keys())
        for (const QVariant& invoice : ctl.agingData().value(QStringLiteral("aged_invoices")).toMap().value(band).toList())
            EXPECT_TRUE(text.contains(Money::text(invoice.toMap().value(QStringLiteral("balance")).toDouble()))) << band.toStdString();
}

TEST_F(LocalReportControllersTest, AFailingQueryIsAFailedLoadWithNoFigures) {
    // Removing a table the customers' query needs makes the query itself fail, which an empty
    // table would not do.
    run(QStringLiteral("DROP TABLE customer_write_offs"));
    CustomersAgingController ctl(std::make_unique<LocalAdvancedReportsStore>());
    ctl.getData();
    // Waits for any end of the load, so an unexpected status is reported by the check below and
    // not as a timeout. This relies on getData having set loading before it returns.
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() != StatusRequest::loading; }));
    EXPECT_EQ(ctl.statusRequest(), StatusRequest::failure);
    EXPECT_TRUE(ctl.agingData().isEmpty());
    // Runs on the same damaged database, which shows that the failure belongs to the one query and
    // not to the store as a whole.
    SuppliersAgingController suppliers(std::make_unique<LocalAdvancedReportsStore>());
    suppliers.getData();
    ASSERT_TRUE(waitFor([&] { return suppliers.statusRequest() != StatusRequest::loading; }));
    EXPECT_EQ(suppliers.statusRequest(), StatusRequest::success) << "the suppliers' aging reads no write-offs";
}

TEST_F(LocalReportControllersTest, CashFlowDefaultsToTheLastYearAndPrintsItsPeriod) {
    CashFlowController ctl(std::make_unique<LocalAdvancedReportsStore>());
    ctl.onInit();
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }));
    const QVariantMap period = ctl.cashFlowData().value(QStringLiteral("period")).toMap();
    EXPECT_EQ(period.value(QStringLiteral("end")).toString(), AppClock::today().toString(Qt::ISODate));
    // The start is 31536000 seconds back, which is 365 days and not one calendar year. Across a
    // leap day the two differ: from 2025-01-10 it gives 2024-01-11.
    EXPECT_EQ(period.value(QStringLiteral("start")).toString(),
              AppClock::now().addSecs(-31536000).date().toString(Qt::ISODate));
    // The default period is in the statement but isn't written back as a picked date. The print
    // relies on this difference to choose where its period comes from.
    EXPECT_FALSE(ctl.startDate().has_value());
    // Without picked dates the print names the statement's own period.
    const auto named = ctl.printedPeriod();
    EXPECT_EQ(named.first.value_or(QString()), period.value(QStringLiteral("start")).toString());
    const ReportShareRecorder::Shared pdf = printed([&](auto done) {
        ctl.printReport();
        // Printing is already marked when printReport returns. Without this the wait below could
        // end before the job had begun.
        EXPECT_TRUE(ctl.isPrinting());
        waitFor([&] { return !ctl.isPrinting(); }, 8000);
        done();
    });
    EXPECT_TRUE(PdfText::text(pdf.pdf).contains(period.value(QStringLiteral("start")).toString()));
    // A start date alone: the end is today.
    ctl.setDateRange(QStringLiteral("2025-01-01"), std::nullopt);
    // The new range has to be in place before this call, since the load works with the dates it
    // finds.
    ctl.getCashFlow();
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(ctl.cashFlowData().value(QStringLiteral("period")).toMap().value(QStringLiteral("start")).toString(),
              QStringLiteral("2025-01-01"));
}

TEST_F(LocalReportControllersTest, TaxPresetsAndAFailedLoadKeepsNoOldFigures) {
    using L = LedgerLine;
    const qint64 c = customer(QStringLiteral("Hala"));
    const QDate today = AppClock::today();
    const qint64 s1 = sale(c, 115, today.toString(Qt::ISODate), false, 15);
    // The entry is tied to the invoice by its kind and id. It balances, 115 against 100 + 15, and
    // the 15 is the output tax expected further down.
    documentEntry(today.toString(Qt::ISODate), {L{"1111", 115, 0}, L{"4100", 0, 100}, L{"2120", 0, 15}},
                  QStringLiteral("sales_invoice"), s1);
    TaxReportController ctl(std::make_unique<LocalAdvancedReportsStore>());
    struct Case {
        QDate now;
        QString period;
        QDate start;
    };
    // A quarter begins in month 3 * ((m - 1) / 3) + 1 with whole division: May gives 4, December
    // 10 and January 1. The last entry matters beyond the loop, because the check after it expects
    // the dates this one leaves behind.
    const QList<Case> cases = {{QDate(2025, 5, 14), QStringLiteral("quarter"), QDate(2025, 4, 1)},
                               {QDate(2025, 12, 2), QStringLiteral("quarter"), QDate(2025, 10, 1)},
                               {QDate(2025, 1, 9), QStringLiteral("quarter"), QDate(2025, 1, 1)},
                               {QDate(2025, 12, 31), QStringLiteral("year"), QDate(2025, 1, 1)},
                               {QDate(2025, 5, 14), QStringLiteral("month"), QDate(2025, 5, 1)}};
    for (const Case& k : cases) {
        // The clock must be replaced before setPeriod, which derives its dates from it. The case
        // is captured by copy because the controller keeps the function after the loop variable is
        // gone.
        ctl.setClockForTesting([k] { return QDateTime(k.now, QTime(16, 30)); });
        ctl.setPeriod(k.period);
        // The start is midnight of the first day, while for the end just the day is compared.
        EXPECT_EQ(ctl.fromDate(), QDateTime(k.start, QTime(0, 0))) << k.period.toStdString();
        EXPECT_EQ(ctl.toDate().date(), k.now);
    }
    // The name is stored even though no dates belong to it, so the range is still the one of the
    // month case, from 2025-05-01.
    ctl.setPeriod(QStringLiteral("week"));
    EXPECT_EQ(ctl.period(), QStringLiteral("week"));
    EXPECT_EQ(ctl.fromDate().date(), QDate(2025, 5, 1)) << "another value keeps the dates";
    // Sets the dates and starts the load in one call. The range ends one minute after midnight, so
    // a comparison by time of day could leave out today's entry.
    ctl.setCustomRange(QDateTime(today, QTime(0, 0)), QDateTime(today, QTime(0, 1)));
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }));
    EXPECT_DOUBLE_EQ(ctl.outputTax(), 15) << "an entry on the end date counts whatever the time";
    EXPECT_EQ(ctl.salesRows().size(), 1);
    // The sales could still be read, but one failing part fails the whole report.
    run(QStringLiteral("DROP TABLE returns_purchases_invoices"));
    ctl.loadReport();
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() != StatusRequest::loading; }));
    EXPECT_EQ(ctl.statusRequest(), StatusRequest::failure);
    EXPECT_DOUBLE_EQ(ctl.outputTax(), 0) << "no figures of an earlier load beside a failed one";
    EXPECT_TRUE(ctl.salesRows().isEmpty());
}

// The VAT figures the store answers reach the paper with the same cells the
// screen shows, under the local company's first name (its Arabic one) and
// its VAT number.
TEST_F(LocalReportControllersTest, VatPaperPrintsTheStoresRowsUnderTheLocalCompany) {
    using L = LedgerLine;
    setLanguage(QStringLiteral("en"));
    // Two different names are stored so that the paper reveals which one was used: in English the
    // second must appear and the first must not.
    run(QStringLiteral("UPDATE company_info SET name_ar = 'Oasis Trading', name_en = 'Second Name', tax_number = '300111222300003'"));
    const qint64 c = customer(QStringLiteral("Hala"));
    const QDate day(2025, 5, 10);
    const qint64 s1 = sale(c, 115, day.toString(Qt::ISODate), false, 15);
    documentEntry(day.toString(Qt::ISODate), {L{"1111", 115, 0}, L{"4100", 0, 100}, L{"2120", 0, 15}}, QStringLiteral("sales_invoice"), s1);
    TaxReportController ctl(std::make_unique<LocalAdvancedReportsStore>());
    // The range is the invoice's own day, so the report holds this one sale whatever the current
    // date is.
    ctl.setCustomRange(QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 0)));
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }));
    // Stops here when the count is wrong, since taking the first row of an empty list isn't
    // allowed.
    ASSERT_EQ(ctl.salesRows().size(), 1);
    const QStringList cells = TaxReportPrinter::invoiceCells(ctl.salesRows().first());
    // The cells follow from the sale: 115 less 15 tax is 100.00 net, and 15 on 100 is 15%.
    EXPECT_EQ(cells, (QStringList{QString::number(s1), "2025-05-10", "Hala", "100.00", "15%", "15.00", "115.00"}));

    ctl.printReport();
    ASSERT_TRUE(waitFor([&] { return !ctl.isPrinting(); }));
    // The VAT report goes through the print dialog, so its PDF is found here and not among the
    // shares.
    ASSERT_EQ(dialogRecorder->dialogPdfs.size(), 1);
    const QString text = PdfText::text(dialogRecorder->dialogPdfs.first());
    // The English paper names the company by its English name.
    for (const QString& shown : cells + QStringList{"Second Name", "300111222300003"})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Oasis Trading")));
}

// The online twins against a loopback company server, signed in as an
// administrator (branch 3 "Riyadh" listed twice, once without an id).
class OnlineReportControllersTest : public AdvancedReportsTest {
protected:
    void SetUp() override {
        AdvancedReportsTest::SetUp();
        // The server has to run before signInAs and the replies below, which script it.
        startServer();
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        signInAs(QStringLiteral("admin"));
        // The first entry for id 3 is the one that counts: the tests expect its name on paper and
        // its id as the administrator's first branch.
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "الرياض"}, {"name_en", "Riyadh"}},
                                               QJsonObject{{"id", 3}, {"name_ar", "مكرر"}, {"name_en", "Twice"}},
                                               QJsonObject{{"name_ar", "بلا رقم"}, {"name_en", "No id"}},
                                               QJsonObject{{"id", 4}, {"name_ar", "جدة"}, {"name_en", "Jeddah"}}}}});
    }
    // Can be called again to change the user, as the cashier test does before it creates a
    // controller. The preference and the server's record must name the same type.
    void signInAs(const QString& type) {
        prefs().setString(QStringLiteral("userType"), type);
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", type},
                                                           {"branch_id", "4"}}}}});
    }
    // Keeps the server's order, so the size tells how many loads reached a path and the last entry
    // is the latest of them.
    QList<FakeCompanyServer::Request> to(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out << r;
        return out;
    }
    // One sample reply that serves both the customers' and the suppliers' aging. The bands add up
    // to the total, 100 + 50 = 150, and some amounts are text while others are numbers.
    static QJsonObject agingData() {
        return QJsonObject{
            {"as_of_date", "2025-06-30"},
            {"totals", QJsonObject{{"current", 100}, {"31_60", 50}, {"61_90", 0}, {"91_120", 0}, {"over_120", 0},
                                   {"grand_total", 150}, {"previous_balance", 0}, {"under_account", 0}, {"returns", 0}}},
            {"aged_invoices", QJsonObject{{"current", QJsonArray{QJsonObject{{"invoice_number", "SI-1"}, {"balance", "100.00"},
                                                                             {"days_outstanding", 3}, {"customer_name", "Amal"}}}},
                                          {"31_60", QJsonArray{}}}},
            {"risk_analysis", QJsonObject{{"risk_level", "low"}, {"overdue_percentage", "33.33"}, {"over120_percentage", "0.00"},
                                          {"recommendations", QJsonArray{"x"}}}}};
    }
};

TEST_F(OnlineReportControllersTest, AgingAsksForTheAdministratorsBranchAndReadsTheReply) {
    server->replyJson("/advanced_reports/customers_aging.php", {{"status", "success"}, {"data", agingData()}});
    CustomersAgingController ctl(std::make_unique<OnlineAdvancedReportsStore>());
    ctl.onInit();
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }));
    auto sent = to(QStringLiteral("/advanced_reports/customers_aging.php"));
    // Opening the report must cost one request and not two.
    ASSERT_EQ(sent.size(), 1);
    // The raw body is compared, so the order of the fields counts too. An unchosen branch and date
    // are sent as empty fields and not left out.
    EXPECT_EQ(sent[0].body, QByteArray("user_type=admin&branch_id=&as_of_date="));
    EXPECT_DOUBLE_EQ(ctl.agingData().value(QStringLiteral("totals")).toMap().value(QStringLiteral("grand_total")).toDouble(), 150);
    ctl.filterByBranch(QStringLiteral("3"));
    // The status alone wouldn't do: it is still success from the first load, so the second request
    // must have arrived as well.
    ASSERT_TRUE(waitFor([&] { return to(QStringLiteral("/advanced_reports/customers_aging.php")).size() == 2 &&
                                     ctl.statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(to(QStringLiteral("/advanced_reports/customers_aging.php")).last().form.value(QStringLiteral("branch_id")),
              QStringLiteral("3"));
    // The printed title names the branch.
    const ReportShareRecorder::Shared pdf = printed([&](auto done) {
        ctl.printReport();
        waitFor([&] { return !ctl.isPrinting(); }, 8000);
        done();
    });
    // No language is set in this test, and the Arabic name is expected. It is that of the first
    // entry with id 3, not of the repeated one.
    EXPECT_TRUE(PdfText::text(pdf.pdf).contains(QStringLiteral("الرياض")));

    // A case scripts the server's next reply and names the status the load must end in.
    struct Case {
        const char* what;
        std::function<void()> script;
        StatusRequest status;
    };
    // The four endings are kept apart: an empty answer is a state of its own, success without data
    // is a failure, a body that isn't an object is a server exception, and HTTP 500 is a server
    // failure.
    const QList<Case> cases = {
        {"empty", [&] { server->replyJson("/advanced_reports/customers_aging.php", {{"status", "empty"}}); }, StatusRequest::empty},
        {"no data", [&] { server->replyJson("/advanced_reports/customers_aging.php", {{"status", "success"}}); }, StatusRequest::failure},
        {"not an object", [&] { server->replyRaw("/advanced_reports/customers_aging.php", "[1,2]", 200, "application/json"); },
         StatusRequest::serverException},
        {"server error", [&] { server->replyStatus("/advanced_reports/customers_aging.php", 500); }, StatusRequest::serverFailure},
    };
    for (const Case& k : cases) {
        // The reply must be scripted before the load starts, or the request could still get the
        // previous case's answer.
        k.script();
        ctl.getData();
        ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() != StatusRequest::loading; })) << k.what;
        EXPECT_EQ(ctl.statusRequest(), k.status) << k.what;
        // Holds for the empty answer too, and not just for the errors.
        EXPECT_TRUE(ctl.agingData().isEmpty()) << k.what;
    }
}

TEST_F(OnlineReportControllersTest, OtherUsersAlwaysAskForTheirOwnBranch) {
    // Replaces the administrator from SetUp. It comes before the controllers are created, so both
    // of them start as a cashier.
    signInAs(QStringLiteral("cashier"));
    server->replyJson("/advanced_reports/suppliers_aging.php", {{"status", "success"}, {"data", agingData()}});
    // This reply has no data on purpose: the request can still be checked, and the load must end
    // as a failure.
    server->replyJson("/advanced_reports/cash_flow.php", {{"status", "success"}});
    SuppliersAgingController aging(std::make_unique<OnlineAdvancedReportsStore>());
    aging.onInit();
    ASSERT_TRUE(waitFor([&] { return aging.statusRequest() == StatusRequest::success; }));
    // Nothing was picked in the controller, so the 4 can come only from the user's record.
    EXPECT_EQ(to(QStringLiteral("/advanced_reports/suppliers_aging.php")).last().form.value(QStringLiteral("branch_id")),
              QStringLiteral("4"));
    CashFlowController cash(std::make_unique<OnlineAdvancedReportsStore>());
    cash.onInit();
    // The none status is ruled out as well, otherwise a load that hadn't begun yet would already
    // end the wait.
    ASSERT_TRUE(waitFor([&] { return cash.statusRequest() != StatusRequest::loading && cash.statusRequest() != StatusRequest::none; }));
    // Without picked dates both fields go out empty, so choosing the period is left to the server.
    EXPECT_EQ(to(QStringLiteral("/advanced_reports/cash_flow.php")).last().body,
              QByteArray("user_type=cashier&branch_id=4&start_date=&end_date="));
    EXPECT_EQ(cash.statusRequest(), StatusRequest::failure) << "success without data";
}

TEST_F(OnlineReportControllersTest, VatFieldsFiguresAndFailuresShowNoOldFigures) {
    // The reply mixes text, a number and a text that is no number, and leaves out the purchases
    // and returns.
    server->replyJson("/tax/tax_report.php",
                      {{"status", "success"},
                       {"data", QJsonObject{{"output_tax", "120.5"}, {"input_tax", 20}, {"returns_tax", "x"}, {"net_tax", 100.5},
                                            {"sales", QJsonArray{QJsonObject{{"invoice_id", 7}, {"tax_percent", "15.0"}}}}}}});
    TaxReportController ctl(std::make_unique<OnlineAdvancedReportsStore>());
    ctl.onInit();
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }));
    // The expected dates are taken from the controller itself, so the check doesn't depend on the
    // day it runs.
    const QByteArray body = to(QStringLiteral("/tax/tax_report.php")).last().body;
    // An administrator starts on the first branch, as the branch filter shows it.
    EXPECT_TRUE(body.startsWith("branch_id=3&user_id=9&user_type=admin&from_date=" + ctl.fromText().toLatin1() +
                                "&to_date=" + ctl.toText().toLatin1()))
        << body.constData();
    EXPECT_TRUE(body.endsWith("&source=journal"));
    EXPECT_DOUBLE_EQ(ctl.outputTax(), 120.5);
    EXPECT_DOUBLE_EQ(ctl.inputTax(), 20);
    // The value "x" can't be read as a number and counts as 0; it doesn't fail the load.
    EXPECT_DOUBLE_EQ(ctl.returnsTax(), 0);
    EXPECT_DOUBLE_EQ(ctl.netTax(), 100.5);
    ASSERT_EQ(ctl.salesRows().size(), 1);
    // A list missing from the reply is read as empty.
    EXPECT_TRUE(ctl.purchaseRows().isEmpty());
    // Picking a branch starts a load without a further call. The word "all" isn't sent: the field
    // goes out empty.
    ctl.onBranchPicked(QStringLiteral("all"));
    // The first load already left the status at success, so the request count is what proves the
    // second one.
    ASSERT_TRUE(waitFor([&] { return to(QStringLiteral("/tax/tax_report.php")).size() == 2 && ctl.statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(to(QStringLiteral("/tax/tax_report.php")).last().form.value(QStringLiteral("branch_id")), QString()) << "all branches";

    struct Case {
        const char* what;
        std::function<void()> script;
        StatusRequest status;
    };
    // The last case has a list holding the number 1 where a row object belongs. Such a reply is
    // refused as a whole and not read with the bad row skipped.
    const QList<Case> cases = {
        {"error status", [&] { server->replyJson("/tax/tax_report.php", {{"status", "error"}, {"message", "x"}}); }, StatusRequest::failure},
        {"unreachable", [&] { server->replyStatus("/tax/tax_report.php", 503); }, StatusRequest::serverFailure},
        {"rows not objects", [&] { server->replyJson("/tax/tax_report.php", {{"status", "success"}, {"data", QJsonObject{{"sales", QJsonArray{1}}}}}); },
         StatusRequest::failure},
    };
    for (const Case& k : cases) {
        k.script();
        ctl.loadReport();
        // Any end of the load will do here; which one it was is checked next, with the case named
        // in the message.
        ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() != StatusRequest::loading; })) << k.what;
        EXPECT_EQ(ctl.statusRequest(), k.status) << k.what;
        // The first case follows loads that had 120.5, so this proves that the old figure is
        // cleared.
        EXPECT_DOUBLE_EQ(ctl.outputTax(), 0) << k.what;
        EXPECT_TRUE(ctl.salesRows().isEmpty()) << k.what;
    }
}

TEST_F(OnlineReportControllersTest, VatDocumentTakesTheCompanyFromTheServer) {
    // The report reply has no company details, so the number found on the paper can only come from
    // this one.
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"},
                                                       {"tax_number", "300111222300003"}, {"logo", "l.png"}}}}});
    // The net tax is the one figure sent, and the load must succeed without the others.
    server->replyJson("/tax/tax_report.php", {{"status", "success"}, {"data", QJsonObject{{"net_tax", -12.5}}}});
    TaxReportController ctl(std::make_unique<OnlineAdvancedReportsStore>());
    ctl.onInit();
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }));
    ctl.printReport();
    // Waits up to 8 seconds for the print to finish, because the PDF is read right after.
    ASSERT_TRUE(waitFor([&] { return !ctl.isPrinting(); }, 8000));
    ASSERT_EQ(dialogRecorder->dialogPdfs.size(), 1);
    const QString text = PdfText::text(dialogRecorder->dialogPdfs.first());
    EXPECT_TRUE(text.contains(QStringLiteral("300111222300003"))) << text.toStdString();
    // A negative net keeps its sign on paper, with two decimals.
    EXPECT_TRUE(text.contains(QStringLiteral("-12.50"))) << text.toStdString();
}

// The rows the server sends are read once; the screen's cells and the
// printed tables are the same texts, odd values included.
TEST_F(OnlineReportControllersTest, VatRowsOfTheReplyPrintAsTheScreenShowsThem) {
    // The texts compared below, such as "Sales Return", are the English ones.
    setLanguage(QStringLiteral("en"));
    // The three rows differ on purpose: a complete sale, a purchase without a date and with an
    // unreadable total, and a return whose rate is sent as text.
    server->replyJson(
        "/tax/tax_report.php",
        {{"status", "success"},
         {"data", QJsonObject{{"output_tax", 15}, {"net_tax", 15},
                              {"sales", QJsonArray{QJsonObject{{"invoice_id", 7}, {"created_at", "2025-03-07T09:05:00"},
                                                               {"party_name", "Sara Stores"}, {"total_amount", "100"}, {"tax_percent", 15},
                                                               {"tax_amount", 15}, {"final_amount", 115}}}},
                              {"purchases", QJsonArray{QJsonObject{{"invoice_id", "P-9"}, {"party_name", "Rami Trading"},
                                                                   {"total_amount", "n/a"}, {"tax_percent", 12.5}, {"tax_amount", 4.25}}}},
                              {"returns", QJsonArray{QJsonObject{{"return_id", 3}, {"created_at", "2025-03-09"}, {"party_name", "Hala Shop"},
                                                                 {"return_type", "sales_return"}, {"tax_return_percent", "5"},
                                                                 {"final_return_amount", 57.5}}}}}}});
    TaxReportController ctl(std::make_unique<OnlineAdvancedReportsStore>());
    ctl.onInit();
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }));
    // These counts guard the calls to first() below, which need a row to be there.
    ASSERT_EQ(ctl.salesRows().size(), 1);
    ASSERT_EQ(ctl.purchaseRows().size(), 1);
    ASSERT_EQ(ctl.returnRows().size(), 1);
    const QStringList sale = TaxReportPrinter::invoiceCells(ctl.salesRows().first());
    const QStringList purchase = TaxReportPrinter::invoiceCells(ctl.purchaseRows().first());
    const QStringList shownReturn = TaxReportPrinter::returnCells(ctl.returnRows().first(), false);
    // The time of day is cut from the date, and both the text "100" and the number 15 come out
    // with two decimals in the amount columns.
    EXPECT_EQ(sale, (QStringList{"7", "2025-03-07", "Sara Stores", "100.00", "15%", "15.00", "115.00"}));
    // The gaps are shown in different ways: the missing date as a dash, the unreadable total "n/a"
    // as a plain 0, and the missing final amount as 0.00. The rate keeps its fraction, 12.5%.
    EXPECT_EQ(purchase, (QStringList{"P-9", "—", "Rami Trading", "0", "12.5%", "4.25", "0.00"}));
    // A return has six cells, with its type in fourth place, where a sale has its net amount.
    EXPECT_EQ(shownReturn, (QStringList{"3", "2025-03-09", "Hala Shop", "Sales Return", "5%", "57.50"}));

    ctl.printReport();
    ASSERT_TRUE(waitFor([&] { return !ctl.isPrinting(); }));
    ASSERT_EQ(dialogRecorder->dialogPdfs.size(), 1);
    const QString text = PdfText::text(dialogRecorder->dialogPdfs.first());
    // The return's type, at index 3, is left out of the search, so the paper isn't held to the
    // screen's wording for it. What remains is the number, date and party before it and the rate
    // and amount after it.
    QStringList printed = sale + purchase + shownReturn.mid(0, 3) + shownReturn.mid(4);
    // The dash for the missing date isn't searched for either, since it is no value from the
    // reply.
    printed.removeAll(QStringLiteral("—"));
    for (const QString& cell : printed) EXPECT_TRUE(text.contains(cell)) << cell.toStdString() << "\n" << text.toStdString();
}

}  // namespace
