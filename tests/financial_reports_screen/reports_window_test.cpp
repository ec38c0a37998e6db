/*
 * Drives the financial reports page from end to end: real clicks and keys go in, and the
 * controller's state, the widgets' properties and the recorded print output are compared with the
 * rows written at the start. Loads run asynchronously, so each step waits on a condition before it
 * reads. Signal spies are created before the click they watch, or an early signal would be missed.
 * The first test is one long session whose steps build on each other; the others cover a failed
 * load, the bar's width limit and a language switch.
 */
#include "core/functions/app_clock.h"
#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/local/financial_reports/local_financial_reports_store.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "financial_reports/financial_reports_fixture.h"
#include "financial_reports_screen/screen_helpers.h"
#include "documents/print/print_output.h"
#include "support/real_window.h"
#include "widget/financial_reports/financial_reports_page.h"

#include "support/qstring_printer.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/report_look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

#include <memory>

using namespace ScreenRead;

namespace {

// Leaves one company row in the table, with a name and its other texts empty, so the tests start
// from the same company details.
class ReportsWindowTest : public ReportsWindowFixture {
protected:
    void SetUp() override {
        ReportsWindowFixture::SetUp();
        run(QStringLiteral("DELETE FROM company_info"));
        run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                           "gmail_email, logo) VALUES ('شركة النور', 'Noor Co', '', '', '', '', '', '', '')"));
    }
    FinancialReportsPage* open() { return openReports(); }
    // A timestamp in the current month, never on a later day than today: on the 2nd, today(3)
    // gives the 2nd. This keeps the rows inside the month on its first days too, where several
    // sales then share a date.
    QString today(int day) const {
        const QDate t = AppClock::today();
        return QDate(t.year(), t.month(), std::min(day, t.day())).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 10:00:00");
    }
};

TEST_F(ReportsWindowTest, OpensOnTheBasicTabShowsAllAfterShowAndPrintsAKind) {
    const qint64 noor = customer(QStringLiteral("نور"));
    // Three sales to one customer: total 400.00, count 3, average 133.33. The later expectations
    // are derived from this list, so changing it needs no other edit.
    const QList<double> sales = {100, 250.5, 49.5};
    double total = 0;
    for (int i = 0; i < sales.size(); ++i) {
        sale({today(1 + i), sales[i], 0, noor});
        total += sales[i];
    }
    purchase(today(1), 80);

    FinancialReportsPage* page = open();
    ASSERT_TRUE(page);
    // Tab 0 fills by itself with this month's figures.
    ASSERT_TRUE(waitFor([&] { return !controller->isLoading() && !controller->salesData().isEmpty(); }, 10000));
    RealWindow::settle();
    const Figure totalKpi = kpi(body(page), QStringLiteral("إجمالي المبيعات"));
    EXPECT_EQ(totalKpi.value, QString::number(total, 'f', 2));
    EXPECT_EQ(kpi(body(page), QStringLiteral("عدد الفواتير")).value, QString::number(sales.size()));
    const QList<QWidget*> cols = blocks(body(page), "_PLCol");
    ASSERT_EQ(cols.size(), 3);
    // Profit and loss reads the journal: the card's costs and net are its own sums of the map.
    const QVariantMap pl = controller->profitLossData();
    // The map holds no ready sum for costs, so purchases, salaries and general expenses are added
    // here. The third column is compared with the absolute difference, so a loss is shown there
    // without a minus sign.
    const double costs = pl.value("total_purchases").toDouble() + pl.value("total_salaries").toDouble() + pl.value("general_expenses").toDouble();
    EXPECT_EQ(cols[0]->property("valueText").toString(), QString::number(pl.value("total_sales").toDouble(), 'f', 2));
    EXPECT_EQ(cols[1]->property("valueText").toString(), QString::number(costs, 'f', 2));
    EXPECT_EQ(cols[2]->property("valueText").toString(), QString::number(std::abs(pl.value("total_sales").toDouble() - costs), 'f', 2));
    // Customer figures belong to a report that opening the first tab does not load; they must stay
    // empty until Show is pressed.
    EXPECT_TRUE(controller->customersData().isEmpty());
    window->shot(QStringLiteral("financial_reports_tab0"));

    // Tab 2 before Show: the two empty cards with the hint.
    ASSERT_TRUE(chooseTab(page, 2));
    RealWindow::settle();
    const QList<QWidget*> empties = blocks(body(page), "_Empty");
    ASSERT_EQ(empties.size(), 2);
    for (QWidget* e : empties) EXPECT_EQ(e->findChild<QLabel*>(QStringLiteral("emptyHint"))->text(), QStringLiteral("اضغط عرض لتحميل البيانات"));

    // Show: all thirteen, the veil counting them.
    QStringList progress;
    int bodyPaints = 0;
    // Reads the label at the moment a report arrives, while the sequence may still be running.
    // Only visible text is kept, so an empty list afterwards means the veil was never seen during
    // the load.
    QObject::connect(controller, &FinancialReportsController::reportLoaded, page, [&] {
        if (page->progressLabel()->isVisible()) progress << page->progressLabel()->text();
    });
    struct PaintCount : QObject {
        int* n;
        explicit PaintCount(int* c) : n(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*n;
            return false;
        }
    } counter(&bodyPaints);
    page->tabBody()->viewport()->installEventFilter(&counter);
    auto* show = page->topBar()->findChild<QPushButton*>(QStringLiteral("reportsShow"));
    ASSERT_TRUE(show);
    // The reports load side by side: the whole load may be over before the
    // first look, so the sequence's end is awaited, and the veil's "k of 13"
    // seen while it ran.
    QSignalSpy finished(controller, &FinancialReportsController::sequenceFinished);
    ASSERT_TRUE(window->click(show));
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1 && !controller->isLoading(); }, 15000));
    ASSERT_FALSE(progress.isEmpty());
    for (const QString& p : progress) EXPECT_TRUE(p.contains(QStringLiteral("13"))) << p.toStdString();
    page->tabBody()->viewport()->removeEventFilter(&counter);
    RealWindow::settle();
    // The body is fetched again for each check, so the widgets read are those standing after the
    // load.
    EXPECT_TRUE(blocks(body(page), "_Empty").isEmpty());
    EXPECT_EQ(kpi(body(page), QStringLiteral("إجمالي الإيراد")).value, QString::number(total, 'f', 2));
    EXPECT_EQ(kpi(body(page), QStringLiteral("عدد العملاء")).value, QStringLiteral("1"));
    EXPECT_EQ(kpi(body(page), QStringLiteral("متوسط الفاتورة")).value, QString::number(total / sales.size(), 'f', 2));
    QWidget* topCustomers = blocks(body(page), "_Tbl").value(0);
    ASSERT_TRUE(topCustomers);
    // One row is expected because the three sales have the same customer: name, 400.00, 3.
    EXPECT_EQ(tableRows(topCustomers), (QList<QStringList>{{QStringLiteral("نور"), QString::number(total, 'f', 2), QString::number(sales.size())}}));
    EXPECT_FALSE(page->progressLabel()->isVisible());
    window->shot(QStringLiteral("financial_reports_tab2"));

    // A picked From date: custom period, no chip selected, nothing sent.
    auto* from = page->topBar()->findChild<QWidget*>(QStringLiteral("_DateBtnFrom"));
    ASSERT_TRUE(from);
    ASSERT_TRUE(window->click(from));
    QDialog* picker = nullptr;
    // Looks among the top-level windows first and then below the program's window, so the dialog
    // is found whichever way it is parented. Hidden dialogs are passed over.
    ASSERT_TRUE(waitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("datePickerDialog") && w->isVisible()) picker = qobject_cast<QDialog*>(w);
        if (!picker)
            for (QDialog* d : window->app()->findChildren<QDialog*>(QStringLiteral("datePickerDialog")))
                if (d->isVisible()) picker = d;
        return picker != nullptr;
    }, 2000));
    // Two days after the current From date, so the choice is sure to change the value.
    const QDate fromDate = controller->fromDate().value().addDays(2);
    picker->findChild<QCalendarWidget*>()->setSelectedDate(fromDate);
    // Starts before OK is clicked, so a reload set off by accepting the date would be counted; the
    // expected count is zero.
    QSignalSpy loads(controller, &FinancialReportsController::reportLoaded);
    ASSERT_TRUE(window->click(picker->findChild<QAbstractButton*>(QStringLiteral("datePickerOk"))));
    ASSERT_TRUE(waitFor([&] { return controller->selectedPeriod() == QLatin1String("custom"); }, 2000));
    EXPECT_EQ(controller->fromDate(), fromDate);
    RealWindow::settle();
    for (QWidget* chip : page->topBar()->findChildren<QWidget*>(QStringLiteral("_Chip"))) EXPECT_FALSE(chip->property("selected").toBool());
    EXPECT_EQ(loads.count(), 0);
    EXPECT_FALSE(controller->isLoading());
    // Found again after settling instead of reusing the earlier pointer, then cast to the type
    // that gives the shown text. The format has no leading zeros: 3 May 2025 reads 3/5/2025.
    auto* shownFrom = qobject_cast<ReportDateBox*>(page->topBar()->findChild<QWidget*>(QStringLiteral("_DateBtnFrom")));
    ASSERT_TRUE(shownFrom);
    EXPECT_EQ(shownFrom->valueText(), fromDate.toString(QStringLiteral("d/M/yyyy")));

    // The print menu: twenty entries, headers and dividers not choosable.
    auto* print = page->topBar()->findChild<QPushButton*>(QStringLiteral("_PrintBtn"));
    ASSERT_TRUE(window->click(print));
    QMenu* menu = page->printMenu();
    ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }, 2000));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 20);
    QStringList kinds;
    for (QAction* a : actions) {
        // An entry that carries no data is a header or a divider. Dividers pass whatever their
        // enabled state; a header must be disabled, or it could be chosen without naming a report.
        if (a->isSeparator() || !a->data().isValid()) EXPECT_FALSE(a->isEnabled() && !a->isSeparator()) << a->text().toStdString();
        else kinds << a->data().toString();
    }
    // The order matters as well as the content. Thirteen kinds among twenty entries leave seven
    // that cannot be chosen.
    EXPECT_EQ(kinds, (QStringList{"profit_loss", "sales", "purchases", "expenses", "salaries", "cash_flow", "inventory", "top_selling",
                                  "customers", "suppliers", "returns", "tax", "employee_performance"}));
    // Entry 10 is the eighth kind, so three headers or dividers stand before it. Adding an entry
    // above it shifts this index and the one clicked below.
    EXPECT_EQ(actions[10]->text(), QStringLiteral("أفضل المنتجات"));
    EXPECT_EQ(actions[10]->data().toString(), QStringLiteral("top_selling"));
    QSignalSpy printed(controller, &FinancialReportsController::printFinished);
    // Menu entries are not widgets, so the click goes to the centre of the entry's rectangle
    // within the menu. Entry 2 is the sales report, which the shared file's name confirms.
    ASSERT_TRUE(window->click(menu, menu->actionGeometry(actions[2]).center()));
    ASSERT_TRUE(waitFor([&] { return printed.count() == 1; }, 10000));
    ASSERT_EQ(output->shared.size(), 1);
    EXPECT_TRUE(output->shared.first().contains(QStringLiteral("_sales_"))) << output->shared.first().toStdString();
    EXPECT_FALSE(page->printingOverlay()->isVisible());
}

TEST_F(ReportsWindowTest, TheBarTakesTwoRowsBelow860AndAFailedLoadLeavesItUsable) {
    FinancialReportsPage* page = open();
    ASSERT_TRUE(page);
    // The opening load must be over before the table is dropped, or it could be the one that
    // fails.
    ASSERT_TRUE(waitFor([&] { return !controller->isLoading(); }, 10000));
    // A failed load veils the tab body only: the bar stays usable.
    run(QStringLiteral("DROP TABLE sales_invoices"));
    auto* show = page->topBar()->findChild<QPushButton*>(QStringLiteral("reportsShow"));
    ASSERT_TRUE(window->click(show));
    ASSERT_TRUE(waitFor([&] { return !controller->isLoading() && controller->statusRequest() != StatusRequest::success; }, 15000))
        << controller->isLoading() << statusRequestText(controller->statusRequest()).toStdString() << scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sales_invoices'")).toInt();
    RealWindow::settle();
    // Neither may contain the other: a status view around the bar would take the bar with it, and
    // one inside the bar would not veil the body.
    EXPECT_FALSE(page->topBar()->isAncestorOf(page->statusView()));
    EXPECT_FALSE(page->statusView()->isAncestorOf(page->topBar()));
    QSignalSpy loads(controller, &FinancialReportsController::reportLoaded);
    // The third chip is the year, as the period check below confirms. Unlike a picked date, a chip
    // starts a load by itself.
    auto* year = page->topBar()->findChildren<QPushButton*>(QStringLiteral("_Chip")).value(2);
    ASSERT_TRUE(year);
    ASSERT_TRUE(window->click(year));
    // The sales table is still missing here, yet thirteen signals are expected: reportLoaded tells
    // that a report has finished, not that it succeeded.
    ASSERT_TRUE(waitFor([&] { return loads.count() == 13; }, 15000)) << loads.count();
    EXPECT_EQ(controller->selectedPeriod(), QStringLiteral("year"));
    auto innerWidth = [&] { return page->topBar()->contentsRect().width() - 24; };
    // Tests both sides of the limit and then returns, so the bar must go to two rows at 859 and
    // back to one at 860.
    for (int target : {860, 859, 860}) {
        // The window is resized by the gap between the wanted and the measured width: from 900 to
        // 860 it shrinks by 40. The width is measured again after layout, for up to four tries,
        // and the ASSERT stops the test if the target was not reached.
        for (int i = 0; i < 4 && innerWidth() != target; ++i) {
            window->app()->resize(window->app()->width() + (target - innerWidth()), 768);
            RealWindow::settle();
        }
        ASSERT_EQ(innerWidth(), target);
        EXPECT_EQ(page->isOneRow(), target >= 860) << target;
        // Local: never a branch filter.
        EXPECT_FALSE(page->topBar()->findChild<QWidget*>(QStringLiteral("reportsBranchFilter")));
    }
}

}  // namespace

TEST_F(ReportsWindowTest, ThePageBuiltAfterALanguageSwitchNamesItsTabsInTheNewLanguage) {
    FinancialReportsPage* page = open();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([&] { return !controller->isLoading(); }, 10000));
    auto* combo = page->topBar()->findChild<QComboBox*>(QStringLiteral("_TabDrop"));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("التقارير الأساسية"));
    // Kept because open() overwrites the controller member; comparing the two shows that the same
    // object serves both pages.
    FinancialReportsController* held = controller;

    // The controller lives on; the page is built again in English.
    setLanguage(QStringLiteral("en"));
    // Opening again replaces the window, so the earlier page and combo pointers must not be used
    // after this call; both are assigned anew.
    page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(controller, held);
    combo = page->topBar()->findChild<QComboBox*>(QStringLiteral("_TabDrop"));
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), txt("929"));
    // The check above would also pass if the text lookup still answered in Arabic; this one proves
    // that the language changed.
    EXPECT_NE(combo->itemText(0), QStringLiteral("التقارير الأساسية"));
}
