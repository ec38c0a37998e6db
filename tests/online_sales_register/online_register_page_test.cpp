/*
 * Drives the sales register page with real clicks and keys against a scripted company server, then
 * checks the requests sent, the dialogs shown and the invoice on display. The tests script the
 * list and the detail records first, open the page through one helper, and then operate its
 * widgets by object name. State runs through the controller's currentInvoice and filteredInvoices,
 * so almost every action is followed by a wait on one of them, on a request count or on a dialog.
 * The replies arrive asynchronously, and a step taken before the last one has settled would act on
 * the old invoice.
 */
#include "online_sales_register/online_register_fixture.h"
#include "core/functions/app_clock.h"

#include "routes/app_routes.h"
#include "screen/online_screen/online_sales_invoice/online_sales_invoice_view.h"
#include "support/real_screens.h"
#include "support/register_page_kit.h"
#include "support/window_input.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/sales_register/register_add_item_dialog.h"
#include "widget/sales_register/register_keyboard.h"
#include "widget/sales_register/register_lines_section.h"
#include "widget/sales_register/register_payments_section.h"

#include <QSignalSpy>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The Arabic name is the English one with a suffix, so the two languages stay distinguishable.
// Both items built with this share category "1", while the scripted category list is empty.
QJsonObject registerItem(int id, const QString& en, const QString& barcode) {
    return {{"items_id", id}, {"items_name_ar", en + " ع"}, {"items_name_en", en}, {"items_barcode", barcode},
            {"items_image", ""}, {"items_categories_id", "1"}};
}

// Stacks the page fixture on the register fixture, so tests have the scripted server, the recorded
// dialogs and print output, and an opened view together.
class OnlineRegisterPageTest : public RegisterPageFixture<OnlineRegisterTest, OnlineSalesInvoiceView> {
protected:
    void SetUp() override {
        RegisterPageFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only. Without this check
        // the code below would go on to use a server that may not have been set up.
        if (HasFatalFailure()) return;
        // These four replies feed the add-item dialog: two items, no categories, one unit and no
        // add-ons. The same unit reply serves whichever item is picked, so Tea and Cake both come
        // up as a "box" at 10.
        server->replyJson("/sales_invoice/viewallinvoiceitems.php",
                          {{"status", "success"}, {"data", QJsonArray{registerItem(1, "Tea", "123"), registerItem(2, "Cake", "222")}}});
        server->replyJson("/sales_invoice/viewinvoicecategories.php",
                          {{"status", "success"}, {"categories", QJsonObject{{"data", QJsonArray{}}}}});
        server->replyJson("/items/get_units.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"unit_name_ar", "علبة"}, {"unit_name_en", "box"},
                                                           {"unit_price", "10"}, {"quantity", "50"}}}}});
        server->replyJson("/items/get_addons.php", {{"status", "success"}, {"data", QJsonArray{}}});
    }
    // Opens the page, gives its controller the fixture's clock and waits until an invoice has been
    // read. The result can be null, or a view without a controller, so callers assert on it before
    // use. The wait is an EXPECT because ASSERT macros cannot be used in a function that returns a
    // value.
    OnlineSalesInvoiceView* openPage() {
        auto* view = openView(QStringLiteral("/onlineSalesInvoiceView"));
        if (!view || !view->controller()) return view;
        view->controller()->setClock([this] { return clock; });
        EXPECT_TRUE(waitFor([view] { return view->controller()->currentInvoice.has_value(); }, 8000));
        repliesTakenIn();
        return view;
    }
    // Tells two empty cases apart: -1 when no invoice is shown, 0 when the shown invoice has no
    // id.
    static qint64 shownId(OnlineSalesInvoiceView* v) {
        return v->controller()->currentInvoice ? v->controller()->currentInvoice->id.value_or(0) : -1;
    }
    bool showsOn(OnlineSalesInvoiceView* v, qint64 id) {
        return waitFor([&] { return shownId(v) == id; }, 8000);
    }
    // The ASSERT ends this helper only, not the calling test. A missing key is therefore reported
    // as a fatal failure while the test body runs on.
    void press(RegisterAddItemDialog* d, const QString& key) {
        QPushButton* b = d->keyboard()->keyButton(key);
        ASSERT_TRUE(b) << key.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(OnlineRegisterPageTest, AdministratorSearchesStepsFiltersShowsMoreAndOpensDetails) {
    asAdmin();
    QJsonArray rows;
    // Odd ids go to branch 3 and even ids to branch 4. With the row added below there are 24
    // invoices: 23 cash ones and a single deferred one, number 112, in branch 3.
    for (qint64 id = 1; id <= 23; ++id) rows.append(row(id, "2024-05-01T10:00:00", 10, "cash", "Ali", id % 2 ? "3" : "4"));
    rows.append(row(112, "2024-05-01T10:00:00", 115, "deferred", "Mona"));
    serveList(rows);
    auto* v = openPage();
    ASSERT_TRUE(v);
    ASSERT_EQ(shownId(v), 1);  // the server's order
    auto* search = find<QLineEdit>(v, "registerSearch");
    auto* printResults = find<QPushButton>(v, "registerPrintResults");
    EXPECT_FALSE(printResults->isEnabled());

    WindowInput::click(search);
    WindowInput::type(search, "12");
    ASSERT_TRUE(showsOn(v, 12));
    // One result proves that the number is matched whole: 112 also contains "12" and would make it
    // two.
    EXPECT_EQ(v->controller()->filteredInvoices.size(), 1);
    // Two backspaces empty the field, passing through "1" on the way. The wait for all 24 rows
    // makes sure the search for "1" is not taken for the final state.
    for (int i = 0; i < 2; ++i) WindowInput::key(search, Qt::Key_Backspace);
    ASSERT_TRUE(waitFor([&] { return v->controller()->filteredInvoices.size() == 24; }));
    ASSERT_TRUE(showsOn(v, 1));
    // The list is walked in the server's order, so Previous moves from 1 to the next row, 2, and
    // First jumps to the last row, 112.
    WindowInput::click(find<QToolButton>(v, "registerPrevious"));
    ASSERT_TRUE(showsOn(v, 2));
    WindowInput::click(find<QToolButton>(v, "registerFirst"));
    ASSERT_TRUE(showsOn(v, 112));

    // Payment, then the branch (administrators only), each a pass of its own.
    ASSERT_TRUE(WindowInput::pick(find<QComboBox>(v, "registerPayment"), "cash"));
    // Both conditions are needed: isFiltering is also false before the pass has begun, so on its
    // own it could end the wait too early.
    ASSERT_TRUE(waitFor([&] { return v->controller()->hasActiveFilters && !v->controller()->isFiltering; }));
    ASSERT_TRUE(showsOn(v, 23));  // highest first
    EXPECT_TRUE(printResults->isEnabled());
    CustomDataTable* table = v->resultsTable();
    EXPECT_EQ(table->rowCount(), 10);
    auto* more = find<QPushButton>(v, "registerShowMore");
    // The table starts with 10 of the 23 cash invoices and grows by five per click; the last click
    // adds the three that are left, and the button then hides.
    for (int expected : {15, 20, 23}) {
        ASSERT_TRUE(more->isVisible());
        WindowInput::click(more);
        ASSERT_TRUE(waitFor([&] { return table->rowCount() == expected; }));
    }
    EXPECT_FALSE(more->isVisible());
    ASSERT_TRUE(v->branchFilter());
    QComboBox* branch = v->branchFilter()->comboBox();
    ASSERT_TRUE(branch && branch->isVisible());
    ASSERT_TRUE(WindowInput::pick(branch, "4"));
    ASSERT_TRUE(waitFor([&] { return v->controller()->branchFilter == "4" && !v->controller()->isFiltering; }));
    ASSERT_TRUE(showsOn(v, 22));
    // The even numbers from 2 to 22 make 11 invoices. The deferred 112 is out on both counts, by
    // payment method and by branch.
    EXPECT_EQ(v->controller()->filteredInvoices.size(), 11);

    // The list printout, then Details: the filters go and the number is searched.
    WindowInput::click(printResults);
    ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 1 && !v->controller()->isPrintingList; }, 8000));
    // Row indexes start at 0 and the results run 22, 20, 18, so row 2 is invoice 18. Column 6
    // holds the Details action.
    RealScreens::clickAction(table, 2, 6);
    ASSERT_TRUE(showsOn(v, 18));
    EXPECT_FALSE(v->controller()->hasActiveFilters);
    EXPECT_EQ(search->text(), "18");
    EXPECT_FALSE(find<QWidget>(v, "registerResults")->isVisible());

    // The card's print button reprints the shown invoice.
    WindowInput::click(find<QPushButton>(v, "registerPrintInvoice"));
    ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 2; }, 8000));
    EXPECT_EQ(printer->shares.last().name, "Sales_Invoice18.pdf");
}

TEST_F(OnlineRegisterPageTest, CashierEditsAndDeletesOpenLinesAndIsWarnedOnAClosedInvoice) {
    // Derived from the app clock, so the invoices are three hours old whenever the test runs.
    const QString recent = AppClock::now().addSecs(-3 * 3600).toString(Qt::ISODate);
    QJsonObject closed = row(2, recent, 20);
    serveList({row(1, recent, 25), closed});
    // The detail records are changed after serveList because that call fills in a one-line record
    // for each row. The lines come to 2.5 × 10 + 0 = 25, the row's final amount, and the payments
    // of 20 and 5 add up to the same.
    details[1]["details"] = QJsonArray{line(10, "Tea", 2.5, 10), line(11, "Cake", 1, 0)};
    details[2]["closure_id"] = "4";
    details[1]["payments"] = QJsonArray{QJsonObject{{"id", 1}, {"paid_amount", 20}, {"payment_method", "cash"},
                                                    {"payment_date", "2026-01-02"}},
                                        QJsonObject{{"id", 2}, {"paid_amount", 5}, {"payment_method", "BANK"},
                                                    {"payment_date", "2026-01-03"}}};
    server->replyJson(kUpdate, {{"status", "success"}});
    server->replyJson(kDelete, {{"status", "success"}});
    auto* v = openPage();
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->branchFilter()->comboBox()->isVisible());  // an employee has no branch choice
    CustomDataTable* lines = v->linesSection()->table();
    ASSERT_EQ(lines->rowCount(), 2);
    EXPECT_EQ(lines->cellText(0, 2), "2.5");
    ASSERT_TRUE(lines->rowAt(0));
    // An open invoice's rows carry no background colour of their own; the closed invoice further
    // down is checked for the opposite.
    EXPECT_FALSE(lines->rowAt(0)->background.isValid());
    // The server's payment record under the card.
    ASSERT_TRUE(v->paymentsSection()->isVisible());
    EXPECT_EQ(v->paymentsSection()->countBadge()->text(), "2");
    // The stored word "BANK" is shown as a readable label, and the amount 5 gets two decimals.
    EXPECT_EQ(v->paymentsSection()->rowText(1), "5.00 Bank Transfer 2026-01-03");

    // Edit: the dialog starts from 2.5; an unchanged save sends 2.5.
    // Each answered change reloads the invoice: the next step waits for it.
    QSignalSpy reloaded(v->controller(), &SalesInvoiceViewControllerImp::detailsLoaded);
    // Column 7 is the edit action and column 8 the delete action in the lines table.
    RealScreens::clickAction(lines, 0, 7);
    auto* edit = openDialog<ItemPanelDialog>();
    ASSERT_TRUE(edit);
    WindowInput::click(find<QPushButton>(edit, "quantityDialogSave"));
    ASSERT_TRUE(waitFor([&] { return server->count(kUpdate) == 1; }, 8000));
    EXPECT_EQ(lastOn(kUpdate).form.value("quantity"), "2.5");
    ASSERT_TRUE(waitFor([&] { return reloaded.count() == 1; }, 8000));
    repliesTakenIn();

    // Delete asks first; the confirmation closes before the answer.
    RealScreens::clickAction(lines, 1, 8);
    auto* confirm = openDialog<ItemPanelDialog>();
    ASSERT_TRUE(confirm);
    WindowInput::click(find<QPushButton>(confirm, "registerDeleteConfirm"));
    ASSERT_TRUE(waitFor([&] { return server->count(kDelete) == 1; }, 8000));
    // The id sent is that of the line, 11 for the second row, not the row's index or the invoice
    // number.
    EXPECT_EQ(lastOn(kDelete).form.value("detailId"), "11");
    ASSERT_TRUE(waitFor([&] { return reloaded.count() == 2; }, 8000));

    // The closed invoice: every change warns "123"/"244", nothing is sent.
    WindowInput::click(find<QToolButton>(v, "registerPrevious"));
    ASSERT_TRUE(showsOn(v, 2));
    repliesTakenIn();
    ASSERT_TRUE(v->controller()->currentLinesLocked());
    ASSERT_TRUE(lines->rowAt(0));
    EXPECT_EQ(lines->rowAt(0)->background, QColor(0xE8, 0xEF, 0xF8));  // grey-blue rows
    // The edit and the delete above were real requests. Clearing them lets the final sum of zero
    // speak for the closed invoice alone.
    server->clearRequests();
    for (int column : {7, 8}) {
        // Cleared on each pass, so the exact comparison also proves that one click gives one
        // warning and not two.
        dialogs->clear();
        RealScreens::clickAction(lines, 0, column);
        EXPECT_EQ(dialogTexts(), QStringList({txt("123") + " | " + txt("244")}));
    }
    dialogs->clear();
    WindowInput::click(v->linesSection()->addButton());
    RealScreens::settle();
    EXPECT_EQ(dialogTexts(), QStringList({txt("123") + " | " + txt("244")}));
    EXPECT_EQ(server->count(kUpdate) + server->count(kDelete) + server->count(kAdd), 0);
}

TEST_F(OnlineRegisterPageTest, AddLineWithTheOnScreenKeysGoesToTheServerAndOnlyTheRegisterSpeaks) {
    const QString recent = AppClock::now().addSecs(-600).toString(Qt::ISODate);
    serveList({row(5, recent, 10)});
    server->replyJson(kAdd, {{"status", "success"}});
    prefs().setBool("use_fixed_price", false);
    auto* v = openPage();
    ASSERT_TRUE(v);
    WindowInput::click(v->linesSection()->addButton());
    auto* d = openDialog<RegisterAddItemDialog>();
    ASSERT_TRUE(d);
    // The items arrive from the server after the dialog is already open, so no row can be clicked
    // until both are in the model.
    ASSERT_TRUE(waitFor([&] { return d->itemList()->model()->rowCount() == 2; }, 8000));
    EXPECT_EQ(d->keyboard()->modeState()->mode(), KeyboardMode::numbers);
    QTest::mouseClick(d->itemList()->viewport(), Qt::LeftButton, {},
                      d->itemList()->visualRect(d->itemList()->model()->index(0, 0)).center());
    // The price of 10 comes from the unit reply, which is fetched after the pick. Typing earlier
    // could be overwritten when it lands.
    ASSERT_TRUE(waitFor([&] { return d->priceText() == "10"; }, 8000));
    QTest::mouseClick(d->quantityField(), Qt::LeftButton);
    press(d, "2");
    press(d, ".");  // the quantity takes no point
    QTest::mouseClick(d->keyboard()->modeButton(KeyboardMode::english), Qt::LeftButton);
    press(d, "A");  // letters never reach it
    QTest::mouseClick(d->keyboard()->modeButton(KeyboardMode::numbers), Qt::LeftButton);
    EXPECT_EQ(d->quantityText(), "2");
    QTest::mouseClick(d->keyboard()->enterButton(), Qt::LeftButton);  // Next
    EXPECT_EQ(d->target(), RegisterAddItemDialog::Target::Price);
    // Two presses remove the two characters of the suggested "10" before 7.5 is typed.
    press(d, "⌫");
    press(d, "⌫");
    for (const char* k : {"7", ".", "5"}) press(d, QString::fromUtf8(k));
    // Leaving the keyboard in Arabic checks that Enter still submits plain digits, and gives the
    // next opening a mode to reset from.
    QTest::mouseClick(d->keyboard()->modeButton(KeyboardMode::arabic), Qt::LeftButton);
    dialogs->clear();
    QTest::mouseClick(d->keyboard()->enterButton(), Qt::LeftButton);  // Enter
    ASSERT_TRUE(waitFor([&] { return server->count(kAdd) == 1; }, 8000));
    const auto add = lastOn(kAdd);
    EXPECT_EQ(add.form.value("invoice_id"), "5");
    EXPECT_EQ(add.form.value("product_id"), "1");
    // Whole numbers are sent with one decimal: 2 goes as "2.0", and the total is 2 × 7.5 = "15.0".
    EXPECT_EQ(add.form.value("quantity"), "2.0");
    EXPECT_EQ(add.form.value("unit_price"), "7.5");
    EXPECT_EQ(add.form.value("total_price"), "15.0");
    EXPECT_EQ(add.form.value("unit"), "box");
    ASSERT_TRUE(waitFor([&] { return !dialogs->shown().isEmpty(); }, 8000));
    EXPECT_EQ(dialogTexts(), QStringList({txt("24") + " | " + txt("237")}));  // no "107"/"108"

    // Another opening starts in numbers again; "1.5" typed is refused.
    WindowInput::click(v->linesSection()->addButton());
    d = openDialog<RegisterAddItemDialog>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->keyboard()->modeState()->mode(), KeyboardMode::numbers);
    d->reject();
    RealScreens::settle();
    // With the on-screen keyboard switched off, the keystrokes go straight into the quantity
    // field. The point can then be typed, and the refusal has to come from the Add button.
    prefs().setBool("use_custom_keyboard", false);
    WindowInput::click(v->linesSection()->addButton());
    d = openDialog<RegisterAddItemDialog>();
    ASSERT_TRUE(d);
    QTest::mouseClick(d->itemList()->viewport(), Qt::LeftButton, {},
                      d->itemList()->visualRect(d->itemList()->model()->index(1, 0)).center());
    ASSERT_TRUE(waitFor([&] { return d->priceText() == "10"; }, 8000));
    QTest::keyClicks(d->quantityField(), "1.5");
    dialogs->clear();
    QTest::mouseClick(d->addButton(), Qt::LeftButton);
    EXPECT_EQ(dialogTexts(), QStringList({"❌ Error | " + txt("225")}));
    EXPECT_TRUE(d->isVisible());
    // The count is still the one from the first add, so the refused quantity never reached the
    // server.
    EXPECT_EQ(server->count(kAdd), 1);
}

// Adds nothing to the page fixture; it only gives the test below a suite name of its own.
class AfterWeekOne : public OnlineRegisterPageTest {};

// The previous invoice comes from the server in a shape the register cannot
// read: the user is told so in the interface's language, and the invoice
// shown stays the one that was read.
TEST_F(AfterWeekOne, ThePreviousButtonOnAnUnreadableInvoiceSaysSo) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        SCOPED_TRACE(language.toStdString());
        setLanguage(language);
        // serveList keeps records that are already present, so the broken one goes in before the
        // call. Clearing first stops the records of the previous language from being reused. The
        // text "none" stands where a list of lines is expected.
        details.clear();
        details.insert(2, QJsonObject{{"id", 2}, {"details", "none"}});
        serveList({row(1, "2024-05-01T10:00:00", 10), row(2, "2024-05-01T09:00:00", 20)});
        auto* v = openPage();
        ASSERT_TRUE(v);
        ASSERT_EQ(shownId(v), 1);
        dialogs->clear();
        WindowInput::click(find<QToolButton>(v, "registerPrevious"));
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }, 8000)) << "nothing is said";
        const QString said = dialogs->lastRequest().message;
        EXPECT_TRUE(said.contains("2")) << said.toStdString();
        // Comparing with the language makes each check work both ways: the English word must be
        // present in English and absent in Arabic, and the next line mirrors it.
        EXPECT_EQ(said.contains(QStringLiteral("Invoice")), language == QLatin1String("en")) << said.toStdString();
        EXPECT_EQ(said.contains(QStringLiteral("الفاتورة")), language == QLatin1String("ar")) << said.toStdString();
        EXPECT_EQ(shownId(v), 1);
    }
}

}  // namespace
