#include "second_week_fixture.h"

#include "routes/financial_reports_routes.h"
#include "widget/financial_reports/financial_reports_page.h"

#include <QMenu>

// Ctrl+P on the financial reports page opens the menu of reports its Print
// button opens, whichever language the window speaks.
TEST_F(SecondWeek, CtrlPOpensTheFinancialReportsPrintMenu) {
    for (const char* lang : {"ar", "en"}) {
        SCOPED_TRACE(lang);
        setLanguage(lang);
        openOn({FinancialReportsRoutes::localFinancialReportsView(), RealScreens::standIn("/localHome")},
               "/localFinancialReportsView");
        auto* reports = page<FinancialReportsPage>();
        ASSERT_NE(reports, nullptr);
        QMenu* menu = reports->printMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->isVisible());
        keyIntoWindow(Qt::Key_P, QStringLiteral("p"), Qt::ControlModifier);
        EXPECT_TRUE(waitFor([&] { return menu->isVisible(); }, 3000)) << "Ctrl+P opened no menu";
        menu->hide();
        closeDialogs();
        app.reset();
        RealScreens::settle();
    }
}
