/*
 * Runs the online performance and report screens against the loopback server and checks three
 * sides: the form fields sent, the figures the controllers hold, and the text of the printed PDF.
 * A test scripts the server's reply first and then opens a page, because opening it sends the
 * request. The pages are reached through the real routes, and their controllers are looked up in
 * Services once the page stands. One test calls the report service without a screen, to see what
 * its callback receives for an unreadable reply.
 */
#include "controller/cost_centers/cost_center_report_controller.h"
#include "controller/cost_centers/cost_centers_performance_controller.h"
#include "cost_center_reports_fixture.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_cost_centers/online_cost_center_report_view.h"
#include "screen/online_screen/online_cost_centers/online_cost_centers_performance_view.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/cost_center/cost_center_report_page.h"
#include "widget/cost_center/cost_centers_performance_page.h"
#include "widget/cost_center/cost_center_performance_card.h"
#include "widget/cost_center/cost_center_report_widget.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/handling_data_view.h"

#include <QPushButton>

namespace {

const QString kPerformance = QStringLiteral("/cost_centers/performance.php");
const QString kReport = QStringLiteral("/cost_centers/get_cost_center_report.php");

class OnlineCostCenterReportTest : public CostCenterReportsTest {
protected:
    void SetUp() override {
        CostCenterReportsTest::SetUp();
        startBranches();
    }
    void TearDown() override {
        // The screens go first, so that pages and controllers are destroyed while the base fixture
        // they work with still stands.
        screens.reset();
        CostCenterReportsTest::TearDown();
    }
    void openScreens() { screens = std::make_unique<RealScreens>(appRoutes()); }
    // The values are QJsonValue so that a reply can mix numbers, texts and null in the same field.
    // An undefined level leaves the key out altogether, which is not the same as sending null.
    static QJsonObject center(const QJsonValue& id, const char* code, const QJsonValue& parent, const QJsonValue& level,
                              const QJsonValue& revenue, const QJsonValue& expenses) {
        QJsonObject o{{"id", id}, {"code", code}, {"name_ar", QStringLiteral("مركز ") + QLatin1String(code)},
                      {"parent_id", parent}, {"total_revenue", revenue}, {"total_expenses", expenses}, {"extra", "kept"}};
        if (!level.isUndefined()) o.insert("level", level);
        return o;
    }
    // A › B › C with C sent without a level, a row whose id is "x", totals as text.
    void scriptChain() {
        // Ids and parents come partly as numbers and partly as text ("2" under "1", "3" under 2),
        // so links match only if both are read as numbers. The totals 100 and 30 leave out the 5/5
        // of row "x".
        server->replyJson(kPerformance,
                          {{"status", "success"},
                           {"data", QJsonObject{{"centers", QJsonArray{center(1, "A", QJsonValue::Null, 0, 0, 0),
                                                                       center("2", "B", "1", "1", 0, "30"),
                                                                       center("3", "C", 2, QJsonValue::Undefined, "100", 0),
                                                                       center("x", "X", QJsonValue::Null, 0, 5, 5)}},
                                                {"total_revenue", "100"}, {"total_expenses", "30"}, {"net_income", "70"}}}});
    }
    CostCentersPerformancePage* openPerformance() {
        // The first call creates the screens; later ones reuse them, so a test can open the page
        // again for another reply.
        if (!screens) openScreens();
        screens->nav()->to(QStringLiteral("/online-cost-center-performance"));
        RealScreens::settle();
        auto* view = qobject_cast<OnlineCostCentersPerformanceView*>(screens->nav()->currentPage());
        // Looked up anew at each opening, as the controller belongs to the services and not to
        // this fixture.
        perf = Services::find<CostCentersPerformanceControllerImp>();
        if (!view || !perf) return nullptr;
        // Both outcomes end the wait, so a scripted failure returns as well. The result of the
        // wait is not passed on: the caller has to check the status itself.
        waitFor([this] { return perf->statusRequest() == StatusRequest::success || perf->statusRequest() == StatusRequest::empty; });
        return view->page();
    }
    // Needs openPerformance to have succeeded, as it reads through perf.
    QVariantMap rowOfCenters(const QString& code) const { return rowOf(perf->centers(), code); }

    std::unique_ptr<RealScreens> screens;
    CostCentersPerformanceControllerImp* perf = nullptr;
};

TEST_F(OnlineCostCenterReportTest, PerformanceRollsUpServerRowsAndShowsTheServerTotals) {
    scriptChain();
    CostCentersPerformancePage* p = openPerformance();
    ASSERT_TRUE(p);
    ASSERT_EQ(perf->statusRequest(), StatusRequest::success);
    auto* branchFilter = p->filterBar()->findChild<BranchFilterWidget*>();  // an administrator's
    ASSERT_TRUE(branchFilter);
    // The server sends A with 0/0. C's "100" and B's "30" are added on the client, giving 100/30
    // for A and B, while C stays at 100/0.
    EXPECT_EQ(figures(rowOfCenters(QStringLiteral("A"))), QStringLiteral("100/30"));
    EXPECT_EQ(figures(rowOfCenters(QStringLiteral("B"))), QStringLiteral("100/30"));
    EXPECT_EQ(figures(rowOfCenters(QStringLiteral("C"))), QStringLiteral("100/0"));
    // The id "x" is no number, so the row is dropped. A's figures do not show this, X being a root
    // of its own.
    EXPECT_TRUE(rowOfCenters(QStringLiteral("X")).isEmpty());
    // The missing level reads as 0 although C sits two steps below A; the sums above came out
    // right, so they rest on the parent links. Fields the program does not know, such as "extra",
    // stay in the row.
    EXPECT_EQ(rowOfCenters(QStringLiteral("C")).value(QStringLiteral("level")).toInt(), 0);
    EXPECT_EQ(rowOfCenters(QStringLiteral("C")).value(QStringLiteral("extra")).toString(), QStringLiteral("kept"));
    EXPECT_DOUBLE_EQ(perf->totalRevenue(), 100);
    EXPECT_DOUBLE_EQ(perf->netIncome(), 70);

    // The administrator starts on the first branch; "all" sends no branch.
    const auto first = requestsTo(kPerformance);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.last().form.value(QStringLiteral("branch_id")), QStringLiteral("3"));
    EXPECT_EQ(first.last().form.value(QStringLiteral("start_date")), firstOfMonth());
    EXPECT_EQ(first.last().form.value(QStringLiteral("end_date")), today());
    ASSERT_TRUE(WindowInput::pick(branchFilter->comboBox(), QStringLiteral("all")));
    // The status alone would not do, as it may still be success from the first load; the count of
    // two requests shows that the choice of "all" went out.
    ASSERT_TRUE(waitFor([this] { return requestsTo(kPerformance).size() == 2 && perf->statusRequest() == StatusRequest::success; }));
    EXPECT_FALSE(requestsTo(kPerformance).last().form.contains(QStringLiteral("branch_id")));

    // Printed with the Arabic title, without a branch for all branches, with it for one.
    setLanguage(QStringLiteral("en"));
    // "all" has to come first: the filter already stands there, and only the step to branch 4 adds
    // the third request awaited below.
    for (const QString& branch : {QStringLiteral("all"), QStringLiteral("4")}) {
        if (branch != QStringLiteral("all")) {
            perf->filterByBranch(branch);
            ASSERT_TRUE(waitFor([this] { return requestsTo(kPerformance).size() == 3 && perf->statusRequest() == StatusRequest::success; }));
        }
        // The count from before the click tells this round's PDF from the one of the round before.
        const qsizetype before = recorder->shares.size();
        WindowInput::click(p->filterBar()->printControl()->button());
        ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == before + 1 && !perf->isPrinting(); }, 8000));
        const QString text = PdfText::text(recorder->shares.last().pdf);
        // The branch's name by the interface language after the Arabic "فرع".
        EXPECT_EQ(text.contains(QStringLiteral("Jeddah")), branch == QStringLiteral("4"));
        EXPECT_EQ(text.contains(QStringLiteral("فرع")), branch == QStringLiteral("4"));
        EXPECT_TRUE(text.contains(QStringLiteral("أداء المراكز التكاليفية")));
        EXPECT_TRUE(text.contains(QStringLiteral("مركز A"))) << text.toStdString();  // Arabic names in English too
    }
}

TEST_F(OnlineCostCenterReportTest, PerformanceFailuresEndEmptyAndAnEmptyListIsSuccess) {
    struct Case {
        const char* name;
        // Sets the reply just before the page is opened, so each case gets its own answer from the
        // one server.
        std::function<void(FakeCompanyServer&)> script;
        StatusRequest status;
    };
    const Case cases[] = {
        {"HTTP 500", [](FakeCompanyServer& s) { s.replyStatus(kPerformance, 500); }, StatusRequest::empty},
        {"status error", [](FakeCompanyServer& s) { s.replyJson(kPerformance, {{"status", "error"}}); }, StatusRequest::empty},
        {"no centers", [](FakeCompanyServer& s) { s.replyJson(kPerformance, {{"status", "success"}, {"data", QJsonObject{}}}); },
         StatusRequest::empty},
        {"centers not a list",
         [](FakeCompanyServer& s) { s.replyJson(kPerformance, {{"status", "success"}, {"data", QJsonObject{{"centers", "x"}}}}); },
         StatusRequest::empty},
        {"empty list",
         [](FakeCompanyServer& s) {
             // An empty list is a valid answer, and the server's totals are still read: 12.5 is
             // kept, and "abc", not being a number, becomes 0.
             s.replyJson(kPerformance, {{"status", "success"},
                                        {"data", QJsonObject{{"centers", QJsonArray{}}, {"total_revenue", 12.5}, {"net_income", "abc"}}}});
         },
         StatusRequest::success},
    };
    openScreens();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script(*server);
        CostCentersPerformancePage* p = openPerformance();
        ASSERT_TRUE(p);
        EXPECT_EQ(perf->statusRequest(), k.status);
        EXPECT_TRUE(perf->centers().isEmpty());
        // On failure the total is 0, so nothing of an earlier answer shows; the case with the
        // empty list shows the server's 12.5 without a single center row.
        EXPECT_DOUBLE_EQ(perf->totalRevenue(), k.status == StatusRequest::success ? 12.5 : 0);
        EXPECT_DOUBLE_EQ(perf->netIncome(), 0);
        // The view has to follow the controller's status, as it decides between content and the
        // empty state.
        EXPECT_EQ(p->view()->statusRequest(), k.status);
        // Leaves the page so that the next case opens it afresh and sends a new request.
        screens->nav()->back();
        RealScreens::settle();
    }
}

TEST_F(OnlineCostCenterReportTest, ReportAsksWithoutBranchAndKeepsFiguresWhenTheServerFails) {
    // Amounts arrive partly as text ("12.5") and partly as numbers (0); both have to end up as
    // figures.
    server->replyJson(kReport, {{"status", "success"},
                                {"data", QJsonObject{{"revenues", QJsonArray{QJsonObject{{"code", "4100"}, {"name_ar", "مبيعات"}, {"total", "12.5"}}}},
                                                     {"expenses", QJsonArray{}},
                                                     {"transactions", QJsonArray{QJsonObject{{"entry_number", "JE-1"}, {"debit", 0}, {"credit", "12.5"}}}},
                                                     {"total_revenue", "12.5"}, {"total_expenses", 0}, {"net_income", "12.5"}}}});
    openScreens();
    const QVariantMap arg{{QStringLiteral("id"), 42}, {QStringLiteral("code"), QStringLiteral("C-42")},
                          {QStringLiteral("name_ar"), QStringLiteral("المبيعات")}, {QStringLiteral("name_en"), QStringLiteral("Sales")}};
    setLanguage(QStringLiteral("en"));
    // The page gets its center from the costCenter argument: the id goes into the request, the
    // names into the titles.
    screens->nav()->to(QStringLiteral("/online-cost-center-report"), QVariantMap{{QStringLiteral("costCenter"), arg}});
    RealScreens::settle();
    auto* view = qobject_cast<OnlineCostCenterReportView*>(screens->nav()->currentPage());
    auto* c = Services::find<CostCenterReportControllerImp>();
    ASSERT_TRUE(view && c);
    ASSERT_TRUE(waitFor([c] { return c->statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(c->pageTitle(), QStringLiteral("المبيعات"));  // Arabic in either language
    const auto asked = requestsTo(kReport);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.last().form.value(QStringLiteral("cost_center_id")), QStringLiteral("42"));
    // The administrator has a branch selected, yet the report's request does not carry it; it
    // appears in the printed title only.
    EXPECT_FALSE(asked.last().form.contains(QStringLiteral("branch_id")));
    EXPECT_DOUBLE_EQ(c->totalRevenue(), 12.5);
    // The raw value is still the text "12.5"; amount turns it into two decimals for display.
    EXPECT_EQ(CostCenterReportLook::amount(c->revenues().first().value(QStringLiteral("total"))), QStringLiteral("12.50"));

    // The printed title names the selected branch, in Arabic.
    WindowInput::click(view->page()->filterBar()->printControl()->button());
    ASSERT_TRUE(waitFor([&] { return !recorder->shares.isEmpty() && !c->isPrinting(); }, 8000));
    const QString printed = PdfText::text(recorder->shares.last().pdf);
    // The fixed words stay Arabic while the center and the branch appear under their English
    // names, as the language is set to English.
    EXPECT_TRUE(printed.contains(QStringLiteral("تقرير المركز: Sales - فرع Riyadh"))) << printed.toStdString();

    for (int status : {500, 404}) {
        server->replyStatus(kReport, status);
        WindowInput::click(view->page()->filterBar()->showButton());
        ASSERT_TRUE(waitFor([c] { return c->statusRequest() == StatusRequest::empty; }));
        // A failed reload changes the status but not the data: the 12.5 and the one revenue row of
        // the first answer remain.
        EXPECT_DOUBLE_EQ(c->totalRevenue(), 12.5);
        EXPECT_EQ(c->revenues().size(), 1);
    }
}

TEST_F(OnlineCostCenterReportTest, ServiceAnswersEmptyForAnUnreadableReply) {
    // Status 200 with a body that is not JSON: the request itself succeeds, so the failure lies in
    // reading the reply.
    server->replyRaw(kReport, "not json", 200);
    QObject receiver;
    // Starts out non-empty, so the final isEmpty() can hold only if the callback really handed
    // over an empty map.
    QVariantMap got{{QStringLiteral("sentinel"), 1}};
    bool done = false;
    CostCenterReportService::getOnlineReport(AppLink::costCentersReport(), 5, QStringLiteral("2025-01-01"), QStringLiteral("2025-01-31"),
                                             &receiver, [&](const QVariantMap& r) {
                                                 got = r;
                                                 done = true;
                                             });
    // The flag is needed because the answer comes later through the event loop; an empty map alone
    // would not show that the callback ran.
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_TRUE(got.isEmpty());
}

}  // namespace
