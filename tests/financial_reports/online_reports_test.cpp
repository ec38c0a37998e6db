/*
 * Drives the financial reports controller and its online store against a fake company server
 * running inside the test, and checks the request bodies sent, how replies are judged and what
 * reaches the printed PDF. The fixture owns the server and the controller; a test scripts replies
 * by path, usually calls make() for a controller whose clock stands at 14 February 2025, and waits
 * for a result before checking it, because loads and prints end asynchronously. A reply has to be
 * scripted before the load that needs it. The print tests also register a recorder as the
 * PrintOutput, so that PDFs stay in memory.
 */
#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/remote/financial_reports/online_financial_reports_store.h"
#include "support/company_server_session.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "documents/print/print_output.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"
#include "support/client_replies.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

class OnlineReportsTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // A failed ASSERT returns from SetUp at once, so the next line is not reached with a null
        // server.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        // Answers the paths for which a test has set no reply of its own. One figure is text and
        // the other a number, so a test can see that both kinds come through unchanged.
        server->setDefaultReply({200, R"({"status":"success","data":{"total_amount":"12.5","n":3}})"});
    }
    void TearDown() override {
        // The controller goes first, while the server its requests are aimed at still exists. Left
        // to the member destructors, it would outlive AppLink::reset() and the base teardown.
        controller.reset();
        AppLink::reset();
        server.reset();
        NavoTest::TearDown();
    }
    // Assigning to the member destroys the controller of an earlier call, so a reference kept from
    // that call dangles once make() runs again. The fixed clock makes the periods exact: "month"
    // becomes 2025-02-01 to 2025-02-28.
    FinancialReportsController& make() {
        controller = std::make_unique<FinancialReportsController>(std::make_unique<OnlineFinancialReportsStore>());
        controller->setClock([] { return QDateTime(QDate(2025, 2, 14), QTime(12, 0)); });
        return *controller;
    }
    // Runs one loader and hands back the body its request carried.
    QByteArray sentBy(const std::function<void()>& load, const QString& path) {
        // The log is cleared so that the count and the last request below belong to this load, and
        // the spy is attached before load() so that an early signal is not missed.
        server->clearRequests();
        QSignalSpy loaded(controller.get(), &FinancialReportsController::reportLoaded);
        load();
        EXPECT_TRUE(waitFor([&] { return loaded.count() == 1; }, 5000));
        // A missing or repeated request records a failure and returns early, which also keeps
        // last() off an empty list. An empty body can be a right answer too, as for profit and
        // loss without dates, so the recorded failure is what tells the two apart.
        if (server->count(path) != 1) {
            ADD_FAILURE() << "no request to " << path.toStdString();
            return {};
        }
        return server->requests().last().body;
    }
    void serveManager(const QString& userType, const QString& branch) {
        // Matches the id of the manager row served below, so that row describes the user the
        // preferences name.
        prefs().setString(QStringLiteral("id"), QStringLiteral("5"));
        server->replyJson(QStringLiteral("/managers/viewmanagers.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "5"}, {"name", "Sara"}, {"user_type", userType},
                                                           {"branch_id", branch}, {"branch_name_ar", "فرع الشمال"},
                                                           {"branch_name_en", "North"}}}}});
        // Two branches are served so that a test can pick 7, a branch that exists but is not the
        // one given to the manager.
        server->replyJson(QStringLiteral("/branches/viewbranches.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "3"}, {"name_ar", "فرع الشمال"}, {"name_en", "North"}},
                                               QJsonObject{{"id", "7"}, {"name_ar", "فرع الجنوب"}, {"name_en", "South"}}}}});
    }
    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<FinancialReportsController> controller;
};

// Bodies are compared byte for byte, so the order of fields and the absence of one count as much
// as the values.
TEST_F(OnlineReportsTest, FormFieldsByKindDatesAndBranch) {
    FinancialReportsController& c = make();
    // No dates, no branch.
    EXPECT_EQ(sentBy([&] { c.getProfitLossReport(); }, QStringLiteral("/reports/profit_loss_report.php")), QByteArray());
    // Fixed fields go out even when no filter is set: source=journal for salaries here, limit=20
    // for top selling items below.
    EXPECT_EQ(sentBy([&] { c.getSalariesReport(); }, QStringLiteral("/reports/salaries_report.php")), "source=journal");
    EXPECT_EQ(sentBy([&] { c.getTopSellingItemsReport(); }, QStringLiteral("/reports/top_selling_items_report.php")), "limit=20");

    // The clock stands on the 14th, yet the month runs to its last day, the 28th, instead of
    // stopping at today.
    c.setPeriod(QStringLiteral("month"));
    c.branches().setSelectedBranchId(QStringLiteral("7"));
    EXPECT_EQ(sentBy([&] { c.getTaxReport(); }, QStringLiteral("/tax/tax_report.php")),
              "from_date=2025-02-01&to_date=2025-02-28&branch_id=7&source=journal");
    // The limit comes before branch_id here, while the tax body above puts source after it.
    EXPECT_EQ(sentBy([&] { c.getTopSellingItemsReport(); }, QStringLiteral("/reports/top_selling_items_report.php")),
              "from_date=2025-02-01&to_date=2025-02-28&limit=20&branch_id=7");
    // The month is still selected, but inventory valuation sends no dates, just the branch.
    EXPECT_EQ(sentBy([&] { c.getInventoryValuationReport(); }, QStringLiteral("/reports/inventory_valuation_report.php")),
              "branch_id=7");
    c.branches().setSelectedBranchId(QStringLiteral("all"));
    EXPECT_EQ(sentBy([&] { c.getInventoryValuationReport(); }, QStringLiteral("/reports/inventory_valuation_report.php")),
              QByteArray());
    // An id that is not a number is left out just as "all" is, and the dates still go.
    c.branches().setSelectedBranchId(QStringLiteral("x1"));
    EXPECT_EQ(sentBy([&] { c.getSalesReport(); }, QStringLiteral("/reports/sales_report.php")),
              "from_date=2025-02-01&to_date=2025-02-28");
    // Numbers as text or numbers stay as the server sent them.
    EXPECT_EQ(c.salesData().value(QStringLiteral("total_amount")).toString(), QStringLiteral("12.5"));
    EXPECT_EQ(c.salesData().value(QStringLiteral("n")).toInt(), 3);
}

TEST_F(OnlineReportsTest, ANonAdministratorAlwaysSendsTheirOwnBranch) {
    serveManager(QStringLiteral("cashier"), QStringLiteral("3"));
    FinancialReportsController& c = make();
    QSignalSpy finished(&c, &FinancialReportsController::sequenceFinished);
    // No branch is selected by the test, so the 3 in the sales body below can come only from the
    // manager's row, which has to be read before the reports are requested.
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }, 8000));
    const auto sales = [this] {
        // Takes the oldest sales request. If there was none, the empty body makes the comparison
        // below fail.
        for (const auto& r : server->requests())
            if (r.path == QStringLiteral("/reports/sales_report.php")) return r.body;
        return QByteArray();
    }();
    EXPECT_EQ(sales, "from_date=2025-02-01&to_date=2025-02-28&branch_id=3");
    // For this cashier a selection made by hand changes neither the id sent nor the name shown:
    // both stay with branch 3.
    c.branches().setSelectedBranchId(QStringLiteral("7"));
    EXPECT_EQ(c._getBranchIdForAPI(), 3);
    EXPECT_EQ(c.getBranchNameForReport(), QStringLiteral("فرع الشمال"));
}

struct ReplyCase {
    const char* name;
    FakeCompanyServer::Reply reply;
    bool ok;
    // Whether the sales map is empty afterwards. A failed reply leaves the earlier figures
    // standing, so this is true just for a success whose data object is empty.
    bool emptied;
};

TEST_F(OnlineReportsTest, JudgingTheServersAnswer) {
    const QString path = QStringLiteral("/reports/sales_report.php");
    const QList<ReplyCase> cases = {
        {"data object after text", {200, R"(Notice: x {"status":"success","data":{"total_amount":9}})"}, true, false},
        {"data empty object", {200, R"({"status":"success","data":{}})"}, true, true},
        {"data list", {200, R"({"status":"success","data":[]})"}, false, false},
        {"data null", {200, R"({"status":"success","data":null})"}, false, false},
        {"status failure", {200, R"({"status":"failure","message":"x"})"}, false, false},
        {"HTTP 500", {500, R"({"status":"success","data":{}})"}, false, false},
    };
    FinancialReportsController& c = make();
    for (const ReplyCase& rc : cases) {
        // Starts each case from a good load of total_amount 1. After "data null" that 1 must still
        // be there, while "data empty object" must replace it with nothing; without this load the
        // two could not be told apart.
        server->setReply(path, {200, R"({"status":"success","data":{"total_amount":1}})"});
        sentBy([&] { c.getSalesReport(); }, path);
        server->setReply(path, rc.reply);
        sentBy([&] { c.getSalesReport(); }, path);
        EXPECT_EQ(c.statusRequest(), rc.ok ? StatusRequest::success : StatusRequest::failure) << rc.name;
        EXPECT_EQ(c.salesData().isEmpty(), rc.emptied) << rc.name;
    }
    // No reply at all: a failure once the request gives up.
    Crud::get()->setTimeoutMs(300);
    // The 300 ms limit runs out well inside the 5000 ms that sentBy() waits. reportLoaded has to
    // fire for the failed load too, or sentBy() would record a failure.
    server->replyNever(path);
    sentBy([&] { c.getSalesReport(); }, path);
    EXPECT_EQ(c.statusRequest(), StatusRequest::failure);
}

TEST_F(OnlineReportsTest, OnlySalariesFailingStillEndsInSuccess) {
    server->replyStatus(QStringLiteral("/reports/salaries_report.php"), 500);
    FinancialReportsController& c = make();
    QSignalSpy finished(&c, &FinancialReportsController::sequenceFinished);
    c.loadCompleteReports();
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }, 8000));
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_TRUE(c.salariesData().isEmpty());
    EXPECT_FALSE(c.taxData().isEmpty());
    // The failed salaries call is one of the 13, so the error neither cut the sequence short nor
    // added a retry.
    EXPECT_EQ(server->requests().size(), 13);
}

TEST_F(OnlineReportsTest, ASupersededSequenceStopsAndItsAnswersAreDropped) {
    FinancialReportsController& c = make();
    const QString first = QStringLiteral("/reports/profit_loss_report.php");
    // Holding this reply parks the first sequence on its profit and loss request, so the second
    // one surely starts while the first is unfinished.
    server->hold(first);
    QSignalSpy finished(&c, &FinancialReportsController::sequenceFinished);
    c.setCustomDateRange(QDate(2024, 1, 1), QDate(2024, 1, 31));
    c.loadAllReports();
    ASSERT_TRUE(waitFor([&] { return server->heldCount(first) == 1; }, 5000));
    c.setPeriod(QStringLiteral("month"));
    c.loadAllReports();
    // A second held request shows that the new sequence did not wait for the old one. Releasing
    // any earlier would let the old sequence move on before it was superseded.
    ASSERT_TRUE(waitFor([&] { return server->heldCount(first) == 2; }, 5000));
    server->release(first);
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1 && !c.isLoading(); }, 8000));
    // With no reply outstanding, a late second sequenceFinished would already have been counted by
    // the check below.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
    EXPECT_EQ(finished.count(), 1);
    // A single sales request means one of the two sequences stopped after its held reply; the
    // February dates in the body show that the January 2024 one did.
    EXPECT_EQ(server->count(QStringLiteral("/reports/sales_report.php")), 1);
    for (const auto& r : server->requests()) {
        if (r.path == QStringLiteral("/reports/sales_report.php")) {
            EXPECT_EQ(r.body, "from_date=2025-02-01&to_date=2025-02-28");
        }
    }
}

TEST_F(OnlineReportsTest, OfflineAnswersFailureAndSendsNothing) {
    // The .invalid top-level domain is reserved and does not resolve, so the request fails without
    // reaching a host. loadApiUrl() has to follow, to take up the changed preference.
    prefs().setString(QStringLiteral("api_url"), QStringLiteral("http://navo-reports-offline.invalid"));
    AppLink::loadApiUrl();
    OnlineFinancialReportsData data;
    std::optional<QJsonObject> reply;
    QObject receiver;
    // Calls the data class directly, with no controller between. The failure arrives through the
    // ordinary callback as a status map, so callers need no separate error path.
    data.getSalesReport(std::nullopt, std::nullopt, std::nullopt, &receiver, [&](const QJsonObject& r) { reply = r; });
    ASSERT_TRUE(waitFor([&] { return reply.has_value(); }, 8000));
    EXPECT_EQ(*reply, (QJsonObject{{"status", "failure"}}));
    EXPECT_TRUE(server->requests().isEmpty());
}

}  // namespace

namespace {

// Shares every document; the online print's output.
class OnlineShareRecorder : public PrintOutput {
public:
    void share(const QByteArray& pdf, const QString&, Done done) override {
        shared.append(pdf);
        // A default outcome counts as success: the print tests expect printFinished to carry true
        // after it.
        if (done) done({});
    }
    void printWithDialog(const Print::PrintDocument&, Done done) override { done(PrintOutcome::cancel()); }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override { done({}); }
    QList<QByteArray> shared;
};

TEST_F(OnlineReportsTest, PrintedHeaderTakesTheCompanyFromTheServerAndNamesTheBranch) {
    // The recorder is registered before the print starts. The test keeps a plain pointer to read
    // the shared PDFs and does not delete it.
    auto* output = static_cast<OnlineShareRecorder*>(Services::put<PrintOutput>(new OnlineShareRecorder, true));
    server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"},
                                                       {"logo", "l.png"}}}}});
    server->replyStatus(QStringLiteral("/upload/logo/l.png"), 404);  // the bundled logo stands in
    FinancialReportsController& c = make();
    c.branches().setSelectedBranchId(QStringLiteral("all"));
    QSignalSpy done(&c, &FinancialReportsController::printFinished);
    c.printFinancialReport(QStringLiteral("suppliers"));
    ASSERT_TRUE(waitFor([&] { return done.count() == 1; }, 8000));
    EXPECT_TRUE(done.first().first().toBool());
    ASSERT_EQ(output->shared.size(), 1);
    const QString text = PdfText::text(output->shared.first());
    EXPECT_TRUE(text.contains(QStringLiteral("شركة الواحة"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("جميع الفروع"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("تقرير الموردين"))) << text.toStdString();
    // The logo was asked for once, and its 404 did not fail the print.
    EXPECT_EQ(server->count(QStringLiteral("/upload/logo/l.png")), 1);

    // The server no longer knows the company: no header, the error dialog.
    server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"), {{"status", "success"}, {"data", QJsonArray{}}});
    // make() destroys the first controller here, so c must not be used from this point on.
    FinancialReportsController& fresh = make();
    QSignalSpy failed(&fresh, &FinancialReportsController::printFinished);
    // Emptied so that lastRequest() below can only be a dialog of the second print.
    dialogs->clear();
    fresh.printFinancialReport(QStringLiteral("tax"));
    ASSERT_TRUE(waitFor([&] { return failed.count() == 1; }, 8000));
    EXPECT_FALSE(failed.first().first().toBool());
    EXPECT_EQ(dialogs->lastRequest().message, txt("1012"));
}

// The server's report reaches the paper through its record: the figures it
// sent are the ones printed; a report the paper cannot be made of fails the
// print with the error dialog, and nothing goes out.
TEST_F(OnlineReportsTest, TheServersReportPrintsThroughItsRecordOrNotAtAll) {
    setLanguage(QStringLiteral("en"));
    auto* output = static_cast<OnlineShareRecorder*>(Services::put<PrintOutput>(new OnlineShareRecorder, true));
    server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"}}}}});
    // Some amounts are text and some are numbers, yet both print with two decimals: "345.5"
    // becomes 345.50. The growth rate keeps its single decimal and gains a percent sign, 12.5%.
    server->setDefaultReply({200, R"({"status":"success","data":{"from_date":"2025-02-01","to_date":"2025-02-28",
        "total_amount":"345.5","invoice_count":7,"growth_rate":12.5,"average_invoice_value":49.36,
        "top_customers":[{"customer_name":"Hala","total_spent":"300.25","invoice_count":4}]}})"});
    FinancialReportsController& c = make();
    c.branches().setSelectedBranchId(QStringLiteral("all"));
    QSignalSpy done(&c, &FinancialReportsController::printFinished);
    c.printFinancialReport(QStringLiteral("sales"));
    ASSERT_TRUE(waitFor([&] { return done.count() == 1; }, 8000));
    EXPECT_TRUE(done.first().first().toBool());
    ASSERT_EQ(output->shared.size(), 1);
    const QString text = PdfText::text(output->shared.first());
    for (const char* figure : {"345.50", "49.36", "300.25", "Hala", "12.5%"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(figure))) << figure << "\n" << text.toStdString();

    // One field that cannot be read as a number, growth_rate "abc", is enough to fail the whole
    // print, although total_amount is still good.
    server->setDefaultReply({200, R"({"status":"success","data":{"growth_rate":"abc","total_amount":"345.5"}})"});
    FinancialReportsController& fresh = make();
    fresh.branches().setSelectedBranchId(QStringLiteral("all"));
    QSignalSpy failed(&fresh, &FinancialReportsController::printFinished);
    dialogs->clear();
    fresh.printFinancialReport(QStringLiteral("sales"));
    ASSERT_TRUE(waitFor([&] { return failed.count() == 1; }, 8000));
    EXPECT_FALSE(failed.first().first().toBool());
    EXPECT_EQ(dialogs->lastRequest().message, txt("1012"));
    // The 1 is the document of the first print; the failed one added none.
    EXPECT_EQ(output->shared.size(), 1);
}

}  // namespace
