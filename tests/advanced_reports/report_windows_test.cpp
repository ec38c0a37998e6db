/*
 * Runs the report pages end to end in an application window, from seeded ledger rows or canned
 * server replies to the labels on screen and the text of the printed PDF. Data and preferences are
 * set before the route is opened, because opening it starts the first load. The tests then take
 * the page's controller from the service registry, wait for its status, let the screen settle and
 * only then read widgets. Expected totals are partly summed by SQL from the raw rows, so they
 * don't depend on the report's own arithmetic.
 */
#include "advanced_reports_fixture.h"
#include "core/functions/app_clock.h"

#include "app/app_navigator.h"
#include "app/my_app.h"
#include "controller/advanced_reports/aging_report_controller.h"
#include "controller/advanced_reports/cash_flow_controller.h"
#include "controller/advanced_reports/tax_report_controller.h"
#include "controller/advanced_reports/aging_report_controller.h"
#include "core/services/service_registry.h"
#include "screen/local_screen/advanced_reports/local_cash_flow_view.h"
#include "screen/local_screen/advanced_reports/local_customers_aging_view.h"
#include "screen/local_screen/advanced_reports/local_tax_report_view.h"
#include "screen/online_screen/advanced_reports/online_customers_aging_view.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/advanced_reports/aging_details_widget.h"
#include "widget/advanced_reports/aging_filter_cards.h"
#include "widget/advanced_reports/aging_report_page.h"
#include "widget/advanced_reports/cash_flow_page.h"
#include "widget/advanced_reports/report_filter_card.h"
#include "widget/general/report_look.h"
#include "widget/advanced_reports/tax_report_page.h"
#include "widget/general/handling_data_view.h"
#include "core/functions/money.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QPointer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpontaneKeyEvent>
#include "widget/general/custom_data_table.h"

#include <QTableWidget>
#include <QWheelEvent>
#include <QWindow>

namespace {

// The report screens in the program's window, opened by route as the menu
// opens them; every click and key goes through the window.
class ReportWindowsTest : public AdvancedReportsTest {
protected:
    // Local mode is the default for these tests and has to be stored before a window opens. The
    // online test overwrites it in its own body.
    void SetUp() override {
        AdvancedReportsTest::SetUp();
        prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
    }
    // The window goes first, so its pages are destroyed while what the base fixture set up is
    // still in place.
    void TearDown() override {
        window.reset();
        AdvancedReportsTest::TearDown();
    }
    // The window must exist before a route can be opened in it, and the language is set before the
    // page is built so that its texts come out in English.
    void openWindow(const QString& route) {
        window = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
        window->open(route);
    }
    // Returns the first visible match below the current page, skipping hidden widgets that share
    // the name. A null result means absent or hidden, which is what the "not shown" checks rely
    // on. Dialogs outside the page are not found this way.
    template <class W> W* find(const QString& name) const {
        for (W* w : window->page()->findChildren<W*>(name))
            if (w->isVisible()) return w;
        return nullptr;
    }
    QString labelText(const QString& name) const {
        QLabel* l = find<QLabel>(name);
        return l ? withoutIsolates(l->text()) : QStringLiteral("<none>");
    }
    // Opens the date box's picker with a click, picks the date and OK.
    bool pickThroughWindow(QWidget* box, const QDate& date) {
        // A null box gives false, so a caller can pass the result of find() straight in and have
        // its own assertion report the missing widget.
        if (!box) return false;
        WindowInput::click(box);
        // The guarded pointer turns null if the dialog is deleted on closing. That is why the last
        // wait accepts either a vanished dialog or a hidden one.
        QPointer<QDialog> dlg;
        waitFor([&] {
            for (QWidget* w : QApplication::allWidgets())
                if (w->objectName() == QLatin1String("datePickerDialog") && w->isVisible()) dlg = qobject_cast<QDialog*>(w);
            return dlg != nullptr;
        });
        if (!dlg) return false;
        // The date is set on the calendar directly, as no day cell is clicked. It takes effect
        // through the click on OK that follows.
        dlg->findChild<QCalendarWidget*>(QStringLiteral("datePickerCalendar"))->setSelectedDate(date);
        WindowInput::click(dlg->findChild<QPushButton*>(QStringLiteral("datePickerOk")));
        return waitFor([&] { return !dlg || !dlg->isVisible(); });
    }

    // A turn of the wheel as the window system delivers it, over w.
    void wheelOver(QWidget* w, int notches) const {
        // The event is addressed to the native window, not to w, so Qt itself routes it to the
        // widget under the point. One notch is 120 units of angle, and a positive count turns the
        // wheel up.
        QWindow* handle = window->app()->windowHandle();
        const QPoint at = WindowInput::inWindow(w, w->rect().center());
        QWheelEvent e(at, handle->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // The event is marked as coming from the window system and passed to notify() directly,
        // because sendEvent() would clear that mark. Delivery is synchronous, so the event can
        // live on the stack.
        QSpontaneKeyEvent::setSpontaneous(&e);
        QCoreApplication::instance()->notify(handle, &e);
        RealScreens::settle();
    }

    // Empty until openWindow() runs, so find(), labelText() and wheelOver() must not be called
    // before it.
    std::unique_ptr<AppWindow> window;
};

TEST_F(ReportWindowsTest, CustomersAgingAsOfADateExpandedAndPrinted) {
    const qint64 a = customer(QStringLiteral("Amal"));
    const qint64 b = customer(QStringLiteral("Badr"), 200);
    // Seen from 30 June 2025 these sales are 10, 149 and 46 days old, so they land in three
    // different bands. The payment names no invoice and therefore stays on account instead of
    // settling Badr's sale.
    sale(a, 1000, QStringLiteral("2025-06-20"));
    sale(a, 500, QStringLiteral("2025-02-01"));
    sale(b, 250, QStringLiteral("2025-05-15"));
    customerPayment(b, 0, 250, QStringLiteral("2025-06-01"));
    openWindow(QStringLiteral("/local_customers_aging_view"));
    auto* ctl = Services::find<CustomersAgingController>();
    ASSERT_TRUE(ctl);
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();
    QWidget* dateBox = find<QWidget>(QStringLiteral("agingAsOfDate"));
    ASSERT_TRUE(dateBox);
    // Before a date is picked the box shows today's date in words and ISO form, taken from the
    // same clock as the expectation.
    EXPECT_EQ(static_cast<ReportDateBox*>(dateBox)->valueText(),
              QStringLiteral("Today (") + AppClock::today().toString(Qt::ISODate) + QStringLiteral(")"));

    ASSERT_TRUE(pickThroughWindow(dateBox, QDate(2025, 6, 30)));
    // The pick reaches the controller without a separate Show button, unlike on the cash flow
    // page.
    EXPECT_EQ(ctl->asOfDate().value_or(QString()), QStringLiteral("2025-06-30"));
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();
    // The figures as the test sums the raw rows: 1000 + 500 + 200 opening - 250 on account.
    const double raw = scalar(QStringLiteral("SELECT SUM(final_amount) FROM sales_invoices WHERE created_at < '2025-07-01'")).toDouble() +
                       scalar(QStringLiteral("SELECT SUM(opening_balance) FROM customers")).toDouble() -
                       scalar(QStringLiteral("SELECT SUM(paid_amount) FROM customers_payments WHERE invoice_id IS NULL")).toDouble();
    // The SQL sum of sales takes in Badr's 250 of 15 May as well, so raw is 1750 + 200 - 250 =
    // 1700.
    EXPECT_EQ(labelText(QStringLiteral("agingGrandTotal")), Money::text(raw));
    EXPECT_EQ(labelText(QStringLiteral("agingUnderAccountAmount")), QStringLiteral("- 250.00"));
    EXPECT_EQ(labelText(QStringLiteral("agingBandTotal_current")), QStringLiteral("1000.00"));

    auto* band = find<AgingBandGroup>(QStringLiteral("agingBand_over_120"));
    ASSERT_TRUE(band);
    // Bands start collapsed, and a click on the header opens them. The table is read after
    // settling, once the opened band has had time to fill.
    EXPECT_FALSE(band->isExpanded());
    WindowInput::click(band->header());
    EXPECT_TRUE(band->isExpanded());
    RealScreens::settle();
    ASSERT_EQ(band->table()->rowCount(), 1);
    EXPECT_EQ(band->table()->cellText(0, 1), QStringLiteral("Amal"));
    // From 1 February to 30 June is 149 days, counted to the picked date and not to today.
    EXPECT_EQ(band->table()->cellText(0, 2), QStringLiteral("149"));

    QPushButton* print = find<QPushButton>(QStringLiteral("reportPrintButton"));
    ASSERT_TRUE(print);
    WindowInput::click(print);
    // Printing runs on after the click, so the test waits for both the recorded PDF and the end of
    // the controller's printing state before it reads the paper.
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1 && !ctl->isPrinting(); }, 8000));
    const QString paper = PdfText::text(recorder->shares.first().pdf);
    EXPECT_TRUE(paper.contains(Money::text(raw))) << paper.toStdString();
    EXPECT_TRUE(paper.contains(QStringLiteral("2025-06-30"))) << paper.toStdString();
}

TEST_F(ReportWindowsTest, CashFlowDatesShowPrintAndItsTwoArrangements) {
    using L = LedgerLine;
    // Both entries balance. Income of 600 less an expense of 200 gives a net income of 400, and
    // account 1111 changes by the same 400.
    postEntry(QStringLiteral("2025-03-10"), {L{"1111", 600, 0}, L{"4100", 0, 600}});
    postEntry(QStringLiteral("2025-03-12"), {L{"5600", 200, 0}, L{"1111", 0, 200}});
    openWindow(QStringLiteral("/local_cash_flow_view"));
    auto* ctl = Services::find<CashFlowController>();
    ASSERT_TRUE(ctl);
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();
    auto* from = find<ReportDateBox>(QStringLiteral("cashFlowFrom"));
    ASSERT_TRUE(from);
    EXPECT_TRUE(from->showsPlaceholder());
    EXPECT_EQ(from->valueText(), QStringLiteral("Select Date"));
    ASSERT_TRUE(pickThroughWindow(from, QDate(2025, 3, 1)));
    RealScreens::settle();
    ASSERT_TRUE(pickThroughWindow(find<ReportDateBox>(QStringLiteral("cashFlowTo")), QDate(2025, 3, 31)));
    RealScreens::settle();
    EXPECT_EQ(ctl->startDate().value_or(QString()), QStringLiteral("2025-03-01"));
    EXPECT_EQ(ctl->endDate().value_or(QString()), QStringLiteral("2025-03-31"));
    // Both dates are already in the controller at this point, yet the figures must not have moved.
    // This tells picking a date apart from loading the report.
    EXPECT_NE(labelText(QStringLiteral("netIncomeAmount")), QStringLiteral("400.00")) << "a picked date waits for Show";
    WindowInput::click(find<QPushButton>(QStringLiteral("cashFlowShow")));
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();
    EXPECT_EQ(labelText(QStringLiteral("netIncomeAmount")), QStringLiteral("400.00"));
    // The net change in cash as the test sums the raw lines of 1111 and 1112.
    const double rawCash = scalar(QStringLiteral("SELECT SUM(l.debit - l.credit) FROM journal_entry_lines l JOIN accounts a ON "
                                                 "a.id = l.account_id WHERE a.code IN ('1111', '1112')"))
                               .toDouble();
    EXPECT_EQ(labelText(QStringLiteral("netCashChange")), Money::text(rawCash));
    EXPECT_EQ(labelText(QStringLiteral("netIncomePeriod")), QStringLiteral("Period: 2025-03-01 → 2025-03-31"));

    // Pulling the statement down (the wheel turned up at its top) loads again.
    postEntry(QStringLiteral("2025-03-20"), {L{"1111", 50, 0}, L{"4100", 0, 50}});
    auto* scroll = find<QScrollArea>(QStringLiteral("cashFlowScroll"));
    ASSERT_TRUE(scroll);
    // The pull adds up over separate wheel events: two notches leave the page as it was, and the
    // third, sent on its own, triggers the reload.
    wheelOver(scroll->viewport(), 2);
    EXPECT_EQ(ctl->statusRequest(), StatusRequest::success) << "two notches are no pull yet";
    wheelOver(scroll->viewport(), 1);
    // The status is already success from the previous load, so waiting for it alone could end too
    // early. The new net income, 400 + 50 = 450, proves that the second load has arrived.
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success &&
                                     ctl->cashFlowData().value(QStringLiteral("net_income")).toDouble() == 450; }));
    RealScreens::settle();
    EXPECT_EQ(labelText(QStringLiteral("netIncomeAmount")), QStringLiteral("450.00"));

    // A null name matches any object name, so this finds the visible filter card by its type
    // alone.
    auto* card = find<ReportFilterCard>(QString());
    ASSERT_TRUE(card);
    // 600 is the first width at which the card lays its fields side by side; at 599 they are still
    // stacked. Both sides of the limit are tried by resizing the card itself, not the window.
    card->resize(599, card->height());
    EXPECT_TRUE(card->isStacked());
    card->resize(600, card->height());
    EXPECT_FALSE(card->isStacked());
    RealScreens::settle();

    QPushButton* print = find<QPushButton>(QStringLiteral("reportPrintButton"));
    ASSERT_TRUE(print);
    WindowInput::click(print);
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1 && !ctl->isPrinting(); }, 8000));
    const QString paper = PdfText::text(recorder->shares.first().pdf);
    EXPECT_TRUE(paper.contains(QStringLiteral("450.00"))) << paper.toStdString();
}

TEST_F(ReportWindowsTest, VatQuarterFromDateTabsAndPrint) {
    using L = LedgerLine;
    // The documents are dated today so that they fall inside the current month, quarter and year,
    // whichever period the page loads.
    const QDate today = AppClock::today();
    const qint64 c = customer(QStringLiteral("Hala"));
    const qint64 s = supplier(QStringLiteral("Rami"));
    // The document's id is needed for the ledger entry that belongs to it. The sale of 115 holds
    // 15 of tax and the purchase of 46 holds 6, so account 2120 nets 15 - 6 = 9.
    const qint64 s1 = sale(c, 115, today.toString(Qt::ISODate), false, 15);
    documentEntry(today.toString(Qt::ISODate), {L{"1111", 115, 0}, L{"4100", 0, 100}, L{"2120", 0, 15}}, QStringLiteral("sales_invoice"), s1);
    const qint64 p1 = purchase(s, 46, today.toString(Qt::ISODate), false, 6);
    documentEntry(today.toString(Qt::ISODate), {L{"5100", 40, 0}, L{"2120", 6, 0}, L{"1111", 0, 46}}, QStringLiteral("purchase_invoice"), p1);
    openWindow(QStringLiteral("/localTaxReport"));
    auto* ctl = Services::find<TaxReportController>();
    ASSERT_TRUE(ctl);
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();
    // The net as the test sums the raw 2120 lines of the two documents.
    const double rawNet = scalar(QStringLiteral("SELECT SUM(l.credit - l.debit) FROM journal_entry_lines l JOIN accounts a ON "
                                                "a.id = l.account_id WHERE a.code = '2120'"))
                              .toDouble();
    EXPECT_EQ(labelText(QStringLiteral("taxNetAmount")), Money::text(rawNet));

    WindowInput::click(find<QPushButton>(QStringLiteral("taxChipQuarter")));
    RealScreens::settle();
    EXPECT_EQ(ctl->period(), QStringLiteral("quarter"));
    // Integer division finds the first month of the quarter: for August, (8 - 1) / 3 = 2, and 2 *
    // 3 + 1 = 7, so the range starts on 1 July.
    EXPECT_EQ(ctl->fromDate().date(), QDate(today.year(), ((today.month() - 1) / 3) * 3 + 1, 1));
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();
    ASSERT_TRUE(find<QPushButton>(QStringLiteral("taxChipQuarter"))->isChecked());

    // Choosing a start by hand turns the period into "custom", so none of the three chips may stay
    // checked. The wider range still reaches today and keeps both documents.
    ASSERT_TRUE(pickThroughWindow(find<QWidget>(QStringLiteral("taxFrom")), QDate(2024, 1, 1)));
    RealScreens::settle();
    EXPECT_EQ(ctl->period(), QStringLiteral("custom"));
    EXPECT_EQ(ctl->fromText(), QStringLiteral("2024-01-01"));
    for (const char* chip : {"taxChipMonth", "taxChipQuarter", "taxChipYear"})
        EXPECT_FALSE(find<QPushButton>(QLatin1String(chip))->isChecked()) << chip;
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();

    ASSERT_TRUE(find<QTableWidget>(QStringLiteral("taxTable")));
    EXPECT_EQ(find<QTableWidget>(QStringLiteral("taxTable"))->item(0, 2)->text(), QStringLiteral("Hala"));
    // The table is looked up again after the tab change instead of keeping a pointer from the
    // previous tab. Column 2 then holds the supplier where it held the customer.
    WindowInput::click(find<QPushButton>(QStringLiteral("taxTab1")));
    RealScreens::settle();
    EXPECT_EQ(ctl->currentTab(), 1);
    EXPECT_EQ(find<QTableWidget>(QStringLiteral("taxTable"))->item(0, 2)->text(), QStringLiteral("Rami"));
    WindowInput::click(find<QPushButton>(QStringLiteral("taxTab2")));
    RealScreens::settle();
    EXPECT_TRUE(find<QWidget>(QStringLiteral("taxNoData"))) << "no returns in the range";
    EXPECT_EQ(labelText(QStringLiteral("taxNoDataText")), QStringLiteral("No data for this period"));

    WindowInput::click(find<QPushButton>(QStringLiteral("taxPrint")));
    // This page prints through the dialog recorder, while the aging and cash flow pages hand their
    // PDFs to the share recorder.
    ASSERT_TRUE(waitFor([&] { return dialogRecorder->dialogPdfs.size() == 1 && !ctl->isPrinting(); }, 8000));
    const QString paper = PdfText::text(dialogRecorder->dialogPdfs.first());
    QString why;
    // Sales details come before purchase details whichever tab is open, here the empty returns
    // tab. The start date is the picked one, written as 1/1/2024.
    EXPECT_TRUE(PdfText::inOrder(paper, {QStringLiteral("VAT Report"), QStringLiteral("Noor Co"), QStringLiteral("1/1/2024"),
                                         QStringLiteral("15.00"), Money::text(rawNet), QStringLiteral("Sales VAT Details"), QStringLiteral("Hala"),
                                         QStringLiteral("Purchases VAT Details"), QStringLiteral("Rami"),
                                         QStringLiteral("Generated by NAVO")},
                                 &why))
        << why.toStdString() << "\n"
        << paper.toStdString();
    // A section without rows is left out of the paper altogether, heading included.
    EXPECT_FALSE(paper.contains(QStringLiteral("Returns VAT Details")));
    EXPECT_EQ(PdfText::pageCount(dialogRecorder->dialogPdfs.first()), 1);
}

TEST_F(ReportWindowsTest, OnlineAgingBranchPickAndAnEmptyReplyOffersNoPrint) {
    startServer();
    // Mode and manager id are stored and the replies queued before the window opens, since the
    // first load already uses them. The id 9 matches the manager in the first reply.
    prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
    prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
    server->replyJson("/managers/viewmanagers.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", "admin"}, {"branch_id", "4"}}}}});
    server->replyJson("/branches/viewbranches.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "الرياض"}, {"name_en", "Riyadh"}},
                                           QJsonObject{{"id", 4}, {"name_ar", "جدة"}, {"name_en", "Jeddah"}}}}});
    server->replyJson("/advanced_reports/customers_aging.php",
                      {{"status", "success"},
                       {"data", QJsonObject{{"totals", QJsonObject{{"current", 1500}, {"grand_total", 1500}}},
                                            {"aged_invoices", QJsonObject{}}}}});
    openWindow(QStringLiteral("/online_customers_aging_view"));
    auto* ctl = Services::find<CustomersAgingController>();
    ASSERT_TRUE(ctl);
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::success; }));
    RealScreens::settle();
    EXPECT_EQ(labelText(QStringLiteral("agingBandTotal_current")), QStringLiteral("1500.00"));
    EXPECT_FALSE(find<QWidget>(QStringLiteral("riskBadge"))) << "no risk analysis in the reply";
    auto* branch = find<AgingBranchDropdown>(QStringLiteral("agingBranchDropdown"));
    ASSERT_TRUE(branch);
    // Two branches come from the server, and the list has one more entry ahead of them, which is
    // selected at the start.
    EXPECT_EQ(branch->count(), 3);
    // The reply is swapped before the pick because the pick sends its request straight away.
    server->replyJson("/advanced_reports/customers_aging.php", {{"status", "empty"}});
    // Opened with a click, walked with the arrow keys; the pick reloads at
    // once and the card is drawn anew, so the old drop-down is not touched again.
    ASSERT_EQ(branch->currentIndex(), 0);
    WindowInput::click(branch);
    RealScreens::settle();
    // One step down from index 0 reaches the first branch of the reply, so the request must carry
    // id 3 and not the manager's own branch 4.
    WindowInput::key(window->page(), Qt::Key_Down);
    WindowInput::key(window->page(), Qt::Key_Return);
    // The earlier load ended in success, so the empty status can only come from the second reply
    // and no stale state can satisfy the wait.
    ASSERT_TRUE(waitFor([&] { return ctl->statusRequest() == StatusRequest::empty; }));
    RealScreens::settle();
    EXPECT_EQ(server->last().form.value(QStringLiteral("branch_id")), QStringLiteral("3"));
    EXPECT_EQ(ctl->selectedBranch(), QStringLiteral("3"));
    EXPECT_FALSE(find<QWidget>(QStringLiteral("reportPrintButton"))) << "no print after an empty reply";
    auto* page = window->page()->findChild<AgingReportPage*>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->view()->layer(), HandlingDataView::Layer::Empty);
}

}  // namespace
