/*
 * Runs the online cash-flow and VAT pages in an AppWindow against a scripted loopback server, and
 * checks what they show, which branch they ask for and what is printed. SetUp starts the server
 * and scripts the replies; each test then signs in with a user type and opens a route, in that
 * order, because the page's first requests depend on both. A test waits on the controller's status
 * or the server's request count, and settles the screen before reading widgets. The server also
 * keeps the requests it received, so the form fields of the latest one can be checked after a
 * load.
 */
#include "advanced_reports_fixture.h"

#include "controller/advanced_reports/cash_flow_controller.h"
#include "controller/advanced_reports/tax_report_controller.h"
#include "core/services/service_registry.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/advanced_reports/report_filter_card.h"
#include "widget/branches/branch_filter_widget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

namespace {

// The online cash-flow and VAT screens in the program's window, for an
// administrator (branch filter) and for a cashier (none).
class OnlineReportWindowsTest : public AdvancedReportsTest {
protected:
    void SetUp() override {
        AdvancedReportsTest::SetUp();
        startServer();
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        // Riyadh comes first in the list and Jeddah has the id that signInAs gives the user as
        // branch, so a picked branch (3) and the user's own (4) can't be mistaken for each other.
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "الرياض"}, {"name_en", "Riyadh"}},
                                               QJsonObject{{"id", 4}, {"name_ar", "جدة"}, {"name_en", "Jeddah"}}}}});
        // Amounts arrive both as numbers and as text, and the page has to read either. The figures
        // agree: -125.5 + 300 = 174.5.
        server->replyJson("/advanced_reports/cash_flow.php",
                          {{"status", "success"},
                           {"data", QJsonObject{{"period", QJsonObject{{"start", "2025-01-01"}, {"end", "2025-12-31"}}},
                                                {"net_income", "-125.5"},
                                                {"operating_activities", QJsonObject{{"net_income", -125.5}, {"total", "-125.5"}}},
                                                {"financing_activities", QJsonObject{{"loan_proceeds", 300}, {"total", 300}}},
                                                {"summary", QJsonObject{{"net_cash_change", 174.5}, {"reconciliation_difference", 0}}}}}});
        server->replyJson("/tax/tax_report.php",
                          {{"status", "success"}, {"data", QJsonObject{{"output_tax", 50}, {"input_tax", "62.5"}, {"net_tax", -12.5}}}});
    }
    void TearDown() override {
        // The page is gone before the base fixture takes down what it was using.
        window.reset();
        AdvancedReportsTest::TearDown();
    }
    // Writes the user type in two places that must agree: the stored preference and the server's
    // record for id 9, the id SetUp stored. The record carries branch 4 for an administrator as
    // well. Call it before openWindow.
    void signInAs(const QString& type) {
        prefs().setString(QStringLiteral("userType"), type);
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", type},
                                                           {"branch_id", "4"}}}}});
    }
    void openWindow(const QString& route) {
        window = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
        window->open(route);
    }
    // Null when nothing visible has the name, which is how the tests check that a widget isn't
    // shown.
    template <class W> W* find(const QString& name) const {
        for (W* w : window->page()->findChildren<W*>(name))
            if (w->isVisible()) return w;
        return nullptr;
    }
    QString labelText(const QString& name) const {
        QLabel* l = find<QLabel>(name);
        return l ? withoutIsolates(l->text()) : QStringLiteral("<none>");
    }
    std::unique_ptr<AppWindow> window;
};

TEST_F(OnlineReportWindowsTest, CashFlowForAnAdministratorWithItsBranchFilter) {
    signInAs(QStringLiteral("admin"));
    // The first reply is held back so that the page can be examined while it is still loading.
    // Without the hold the load could finish before the print button was looked at.
    server->hold(QStringLiteral("/advanced_reports/cash_flow.php"));
    openWindow(QStringLiteral("/online_cash_flow_view"));
    auto* ctl = Services::find<CashFlowController>();
    ASSERT_TRUE(ctl);
    // Once the server holds the request, the load has surely begun and can't end until the release
    // below.
    ASSERT_TRUE(waitFor([&] { return server->heldCount(QStringLiteral("/advanced_reports/cash_flow.php")) == 1; }));
    RealScreens::settle();
    QPushButton* print = find<QPushButton>(QStringLiteral("reportPrintButton"));
    ASSERT_TRUE(print);
    EXPECT_FALSE(print->isEnabled()) << "no print before the first load has succeeded";
    server->release(QStringLiteral("/advanced_reports/cash_flow.php"));
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("reportPrintButton"))->isEnabled());
    // The amount came as the text "-125.5" and is shown with two decimals.
    EXPECT_EQ(labelText(QStringLiteral("netIncomeAmount")), QStringLiteral("-125.50"));
    EXPECT_TRUE(find<QLabel>(QStringLiteral("netIncomeFalling")));
    EXPECT_EQ(labelText(QStringLiteral("cashFlowLabel_loan_proceeds")), QStringLiteral("New Loans"));
    EXPECT_EQ(labelText(QStringLiteral("netIncomePeriod")), QStringLiteral("Period: 2025-01-01 → 2025-12-31"));
    // A null name matches any object name, so the type alone picks the card here.
    auto* card = find<ReportFilterCard>(QString());
    ASSERT_TRUE(card);
    // The two widths sit on either side of the limit: at 699 the card stacks its parts, at 700 it
    // doesn't.
    card->resize(699, card->height());
    EXPECT_TRUE(card->isStacked());
    card->resize(700, card->height());
    EXPECT_FALSE(card->isStacked());
    RealScreens::settle();

    auto* branch = find<BranchFilterWidget>(QStringLiteral("cashFlowBranch"));
    ASSERT_TRUE(branch);
    QComboBox* combo = branch->comboBox();
    ASSERT_TRUE(combo);
    // The count so far is the baseline, so the wait below is met by a new request and not by one
    // from the first load.
    const int before = server->count(QStringLiteral("/advanced_reports/cash_flow.php"));
    WindowInput::click(combo);
    RealScreens::settle();
    ASSERT_TRUE(combo->view()->isVisible()) << "the list opens on a click";
    QWidget* list = combo->view();
    // The keys go to the open list and not to the combo box. One step down from the entry it opens
    // on reaches branch 3, the first one the server listed.
    WindowInput::key(list, Qt::Key_Down);
    WindowInput::key(list, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return server->count(QStringLiteral("/advanced_reports/cash_flow.php")) > before; }))
        << server->count(QStringLiteral("/advanced_reports/cash_flow.php")) << " " << before;
    // Reads the newest request of any path, so it relies on the cash-flow request being the last
    // one sent.
    EXPECT_EQ(server->last().form.value(QStringLiteral("branch_id")), QStringLiteral("3")) << "a branch reloads at once";
    // The print must start from the branch's finished load, otherwise the paper could lack its
    // figures.
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();

    WindowInput::click(find<QPushButton>(QStringLiteral("reportPrintButton")));
    // Both conditions are needed: the PDF must have been handed over and the controller must be
    // done with the job. Printing gets up to 8 seconds.
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1 && !ctl->isPrinting(); }, 8000));
    const QString paper = PdfText::text(recorder->shares.first().pdf);
    EXPECT_TRUE(paper.contains(QStringLiteral("Riyadh"))) << paper.toStdString();
    EXPECT_TRUE(paper.contains(QStringLiteral("2025-12-31"))) << "the statement's own period without picked dates";
}

TEST_F(OnlineReportWindowsTest, CashierSeesNoBranchFilterAndVatShowsItsFailure) {
    // The cashier's record has branch 4, and this is the id expected in the request below although
    // no filter is on the page.
    signInAs(QStringLiteral("cashier"));
    openWindow(QStringLiteral("/onlineTaxReport"));
    auto* ctl = Services::find<TaxReportController>();
    ASSERT_TRUE(ctl);
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();
    EXPECT_FALSE(find<QWidget>(QStringLiteral("taxBranch")));
    EXPECT_EQ(server->last().form.value(QStringLiteral("branch_id")), QStringLiteral("4")) << "the cashier's own branch";
    // The net is output less input tax: 50 - 62.5 = -12.5, shown with two decimals.
    EXPECT_EQ(labelText(QStringLiteral("taxNetAmount")), QStringLiteral("-12.50"));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("taxNet"))->styleSheet().contains(QStringLiteral("#3d6b2a"))) << "a refund is green";

    // Replaces the scripted reply, so the first load has its figures and the refresh gets an
    // error.
    server->replyJson("/tax/tax_report.php", {{"status", "error"}, {"message", "down"}});
    WindowInput::click(find<QPushButton>(QStringLiteral("taxRefresh")));
    // The status is still success from the first load, so waiting for failure can't be met by the
    // old state.
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::failure; }));
    RealScreens::settle();
    EXPECT_EQ(labelText(QStringLiteral("taxNetAmount")), QStringLiteral("0.00")) << "no figures of the earlier load";
    // After the failed refresh the page itself must still be there. Plain findChild is used, so
    // this doesn't ask whether it is visible.
    auto* page = window->page()->findChild<QWidget*>(QStringLiteral("TaxReportPage"));
    ASSERT_TRUE(page);
}

}  // namespace
