/*
 * Drives a cost center's report in a real window and reads the labels a user can see. SetUp puts
 * the app in local mode and English and then builds the screens; openReport navigates by route,
 * waits until the controller has left its loading state and hands back the page. The test then
 * switches tabs with real clicks and compares the visible texts with the empty message.
 */
#include "controller/cost_centers/cost_center_report_controller.h"
#include "core/services/sqlite/sql_runner.h"
#include "cost_center_reports_fixture.h"
#include "routes/app_routes.h"
#include "screen/local_screen/local_cost_centers/local_cost_center_report_view.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/cost_center/cost_center_report_page.h"
#include "widget/cost_center/cost_center_report_widget.h"
#include "widget/general/handling_data_view.h"

#include <QLabel>
#include <QToolButton>

namespace {

class ControlsThroughTheWindow : public CostCenterReportsTest {
protected:
    void SetUp() override {
        CostCenterReportsTest::SetUp();
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
        setLanguage(QStringLiteral("en"));
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    void TearDown() override {
        // The screens go before the base fixture tears down, the reverse of the order in SetUp.
        screens.reset();
        CostCenterReportsTest::TearDown();
    }
    // Returns null when the id has no row, when another page is current or when no controller is
    // registered, so a caller must assert before using the page. The result of the wait is not
    // checked; a load that never ends shows up as a wrong status in the test.
    CostCenterReportPage* openReport(qint64 center) {
        QSqlQuery q = run(QStringLiteral("SELECT * FROM cost_centers WHERE id = ?"), {center});
        if (!q.next()) return nullptr;
        screens->nav()->to(QStringLiteral("/local-cost-center-report"),
                           QVariantMap{{QStringLiteral("costCenter"), CostCenterModel::fromJson(SqlRunner::row(q)).toJson()}});
        RealScreens::settle();
        auto* view = qobject_cast<LocalCostCenterReportView*>(screens->nav()->currentPage());
        auto* report = Services::find<CostCenterReportControllerImp>();
        if (!view || !report) return nullptr;
        waitFor([report] { return report->statusRequest() != StatusRequest::loading; });
        RealScreens::settle();
        WindowInput::ready(view);
        return view->page();
    }
    // The texts of the page's labels that a user sees now.
    static QStringList shownTexts(QWidget* page) {
        QStringList out;
        // In Qt isVisible() stays true for a label that is covered or scrolled out of view, so its
        // place in the window is checked as well.
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->isVisible() && WindowInput::visibleInWindow(l) && !l->text().isEmpty()) out.append(l->text());
        return out;
    }

    std::unique_ptr<RealScreens> screens;
};

}  // namespace

// A center with no postings shows its empty state alone, on every tab: no
// figures of a summary ("profitable", a margin of 0.0 %) behind it.
TEST_F(ControlsThroughTheWindow, ACenterWithoutPostingsShowsOnlyTheEmptyState) {
    addCenter(630, QStringLiteral("E"), QStringLiteral("فارغ"), 0, 0);
    CostCenterReportPage* p = openReport(630);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->view()->statusRequest(), StatusRequest::empty);
    // Tab 0 comes last, so it is reached by a switch from tab 1 and not just seen as the page
    // opened.
    for (int tab : {1, 0}) {
        SCOPED_TRACE(tab);
        WindowInput::click(p->tabBar()->tab(tab));
        RealScreens::settle();
        const QStringList texts = shownTexts(p);
        EXPECT_TRUE(texts.contains(p->view()->emptyMessage())) << texts.join(" | ").toStdString();
        // Nothing of a tab behind it: no "profitable" summary of zeros, no
        // table's own "no revenues".
        for (QWidget* tabContent : {static_cast<QWidget*>(p->summaryTab()), static_cast<QWidget*>(p->revenuesTable())})
            for (QLabel* l : tabContent->findChildren<QLabel*>())
                EXPECT_FALSE(l->isVisible() && !l->text().isEmpty()) << l->text().toStdString();
    }
}
