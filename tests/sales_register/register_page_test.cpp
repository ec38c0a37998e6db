/*
 * Drives the register page through its real widgets: the tests type in fields, click buttons and
 * table actions, then compare what the page shows with the controller's current invoice, the
 * recorded dialogs and prints, and the rows in the database. Invoices are seeded before openPage()
 * so that the first load finds them. Work that ends later is waited for with waitFor() or
 * RealScreens::settle() before it is checked. Several refusals are proved by an unchanged
 * storeSnapshot() next to the exact dialog text.
 */
#include "sales_register/register_fixture.h"
#include "core/functions/app_clock.h"
#include "core/constant/settings_keys.h"
#include "core/localization/my_translation.h"

#include "routes/app_routes.h"
#include "screen/local_screen/sales_register/local_sales_invoice_view.h"
#include "support/real_screens.h"
#include "support/register_page_kit.h"
#include "support/table_pixels.h"
#include "widget/general/custom_data_table.h"
#include "widget/sales_register/register_add_item_dialog.h"
#include "widget/sales_register/register_keyboard.h"
#include "widget/sales_register/register_lines_section.h"
#include "widget/sales_register/register_payments_section.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Joins the shared page fixture to the register's own fixture, so a test here has the seeding
// helpers, the recording printer and the page together.
class RegisterPageTest : public RegisterPageFixture<RegisterTest, LocalSalesInvoiceView> {
protected:
    LocalSalesInvoiceView* openPage() { return openView(QStringLiteral("/localSalesInvoiceView")); }
    static QString cell(CustomDataTable* t, int row, int column) { return t->cellText(row, column); }
    // -1 means the page shows no invoice; 0 means it shows one that has no id.
    static qint64 shownId(LocalSalesInvoiceView* v) {
        return v->controller()->currentInvoice ? v->controller()->currentInvoice->id.value_or(0) : -1;
    }
    // NAVO_SHOTS=1 keeps a picture of the window in /tmp/kit_shots/.
    static void shot(QWidget* w, const QString& name) {
        if (!qEnvironmentVariableIsSet("NAVO_SHOTS")) return;
        QDir().mkpath("/tmp/kit_shots");
        w->window()->grab().save("/tmp/kit_shots/" + name + ".png");
    }
    // Finds the key by its label on the dialog's own keyboard, so the dialog must have one. A
    // missing key fails the test but returns only from this helper, not from its caller.
    void press(RegisterAddItemDialog* d, const QString& key) {
        QPushButton* b = d->keyboard()->keyButton(key);
        ASSERT_TRUE(b) << key.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(RegisterPageTest, SearchStepsFiltersShowMoreAndPrintsTheResults) {
    // One time for all the rows, so the expected order, 120 and then 23 downwards, cannot come
    // from created_at.
    const QDateTime t = AppClock::now().addSecs(-3600);
    const qint64 ali = namedCustomer("Ali");
    for (qint64 id = 1; id <= 23; ++id) bareInvoice(id, t, 10, "cash", ali);
    // This one has no customer, so the filter on Ali further down finds 23 invoices and not 24.
    bareInvoice(120, t, 115, "deferred");
    auto* v = openPage();
    ASSERT_TRUE(v);
    ASSERT_EQ(shownId(v), 120);
    auto* search = find<QLineEdit>(v, "registerSearch");
    auto* printResults = find<QPushButton>(v, "registerPrintResults");
    EXPECT_EQ(find<QLabel>(v, "registerNet")->text(), txt("194") + "\n115.00");

    // 12 must give invoice 12, although 120 starts with the same digits.
    QTest::keyClicks(search, "12");
    EXPECT_EQ(shownId(v), 12);
    EXPECT_FALSE(printResults->isEnabled()) << "a number search alone is no filter";
    search->clear();
    // A space typed before the digits makes the search match nothing, and the empty panel takes
    // the invoice's place.
    QTest::keyClick(search, Qt::Key_Space);
    QTest::keyClicks(search, "12");
    EXPECT_EQ(shownId(v), -1);
    EXPECT_TRUE(find<QWidget>(v, "registerEmpty")->isVisible());
    // Emptying the field by hand brings back the invoice the page opened with.
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(search, Qt::Key_Backspace);
    EXPECT_EQ(shownId(v), 120);

    // The ids have a gap: one step back from 120 lands on 23, and one step forward returns to 120.
    QTest::mouseClick(find<QToolButton>(v, "registerPrevious"), Qt::LeftButton);
    EXPECT_EQ(shownId(v), 23);
    QTest::mouseClick(find<QToolButton>(v, "registerNext"), Qt::LeftButton);
    EXPECT_EQ(shownId(v), 120);

    QTest::keyClicks(find<QLineEdit>(v, "registerCustomer"), "Ali");
    auto* table = v->resultsTable();
    // The filter may run only after a pause in typing, so the first 10 rows are waited for.
    ASSERT_TRUE(waitFor([&] { return table->isVisible() && table->rowCount() == 10; }));
    EXPECT_TRUE(printResults->isEnabled());
    EXPECT_EQ(find<QLabel>(v, "registerResultsHeading")->text(), "Results (23)");
    EXPECT_EQ(cell(table, 0, 0), "23");
    EXPECT_EQ(cell(table, 0, 4), "10.00");
    auto* more = find<QPushButton>(v, "registerShowMore");
    // A click adds five rows, the last one only what is left: 10, 15, 20, then 23. The button
    // hides once nothing remains.
    for (int expected : {15, 20, 23}) {
        ASSERT_TRUE(more->isVisible());
        QTest::mouseClick(more, Qt::LeftButton);
        EXPECT_EQ(table->rowCount(), expected);
    }
    EXPECT_FALSE(more->isVisible());
    shot(v, "sales_register_results");

    QTest::mouseClick(printResults, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 1; }));
    EXPECT_EQ(printer->shares.first().name, "Sales Invoices List.pdf");

    // "Details" clears the filters and searches that number.
    RealScreens::clickAction(table, 4, 6);
    EXPECT_FALSE(v->controller()->hasActiveFilters);
    EXPECT_FALSE(find<QWidget>(v, "registerResults")->isVisible());
    // The clicked row was number 4 of a list that starts at invoice 23, so it is invoice 19 (23 -
    // 4).
    EXPECT_EQ(search->text(), "19");
    EXPECT_EQ(shownId(v), 19);

    // A reprint from the card.
    printer->shares.clear();
    QTest::mouseClick(find<QPushButton>(v, "registerPrintInvoice"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 1; }));
    EXPECT_EQ(printer->shares.first().name, "Sales_Invoice19.pdf");
}

// The local store attaches no payments, so the record stays hidden; an
// invoice that carries some shows each with its method in words.
TEST_F(RegisterPageTest, ThePaymentRecordShowsOnlyForAnInvoiceThatCarriesPayments) {
    bareInvoice(7, AppClock::now().addSecs(-60), 40, "deferred");
    auto* v = openPage();
    ASSERT_TRUE(v);
    ASSERT_EQ(shownId(v), 7);
    RegisterPaymentsSection* section = v->paymentsSection();
    ASSERT_TRUE(section);
    EXPECT_FALSE(section->isVisible());

    const auto payment = [](double amount, const char* method, const char* date) {
        SalesPaymentModel p;
        p.paidAmount = amount;
        p.paymentMethod = QString::fromUtf8(method);
        p.paymentDate = QString::fromUtf8(date);
        return p;
    };
    // The payments are put straight into the loaded model, and refresh() must redraw from that
    // model; loading the invoice again would drop them.
    v->controller()->currentInvoice->payments = {payment(10, "Cash", "2026-01-02"), payment(12.5, "bank", "2026-01-03"),
                                                 payment(5, "شيك", "2026-01-04")};
    v->controller()->refresh();
    EXPECT_TRUE(section->isVisible());
    EXPECT_EQ(section->countBadge()->text(), "3");
    EXPECT_EQ(section->rowText(0), "10.00 Cash 2026-01-02");
    // "bank" is turned into words, while the third method, which has no such wording, is shown as
    // it came.
    EXPECT_EQ(section->rowText(1), "12.50 Bank Transfer 2026-01-03");
    EXPECT_EQ(section->rowText(2), "5.00 شيك 2026-01-04");
    EXPECT_LE(section->list()->height(), 100);
    shot(v, "sales_register_payments");

    v->controller()->currentInvoice->payments.clear();
    v->controller()->refresh();
    EXPECT_FALSE(section->isVisible());
}

// An invoice past its 24 hours shows every line on the closed blue-grey
// #E8EFF8 (not a faint wash of it); a young one keeps the plain rows.
TEST_F(RegisterPageTest, LinesOfAnInvoicePastItsDayAreShadedBlueGrey) {
    const QColor closed(0xE8, 0xEF, 0xF8);
    // Sold just now, so it starts well inside its 24 hours.
    const qint64 id = sellOk({line(tea, "Tea", 2, 8, "علبة"), line(cup, "Cup", 1, 3, "حبة")});
    auto* v = openPage();
    ASSERT_TRUE(v);
    CustomDataTable* table = v->linesSection()->table();
    ASSERT_EQ(table->rowCount(), 2);
    // The colour is measured on painted pixels, so pending layout and painting must be finished
    // first.
    RealScreens::settle();
    EXPECT_LT(TablePixels::rowShare(table, 0, closed), 0.05) << "an open invoice";

    // Moving the clock 25 hours ahead ages the invoice without touching its row. The invoice is
    // then loaded again so that the lock is worked out on the new time.
    v->controller()->setClock([] { return AppClock::now().addSecs(25 * 3600); });
    v->controller()->loadInvoiceDetails(id);
    RealScreens::settle();
    ASSERT_TRUE(v->controller()->isInvoiceLocked);
    // Text covers part of a row, so the share of the colour is held against a bound and not
    // against 1.
    for (int row : {0, 1}) EXPECT_GT(TablePixels::rowShare(table, row, closed), 0.6) << row;
}

TEST_F(RegisterPageTest, LockedLinesWarnAndOpenLinesEditAndDeleteThroughTheirDialogs) {
    const qint64 id = sellOk({line(tea, "Tea", 2.5, 8, "علبة"), line(cup, "Cup", 1, 3, "حبة")});
    // The sale was made a moment ago, so the lock tested here comes from closure_id and not from
    // age.
    run("UPDATE sales_invoices SET closure_id = 4 WHERE id = ?", {id});
    auto* v = openPage();
    ASSERT_TRUE(v);
    RegisterLinesSection* lines = v->linesSection();
    CustomDataTable* table = lines->table();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(cell(table, 0, 2), "2.5");
    const StoreSnapshot before = storeSnapshot();
    // Column 7 is the edit action and 8 the delete action; while the invoice is locked both must
    // end in the warning.
    for (int column : {7, 8}) {
        dialogs->clear();
        RealScreens::clickAction(table, 0, column);
        EXPECT_EQ(dialogTexts(), QList<QString>({txt("123") + " | " + txt("244")})) << column;
    }
    dialogs->clear();
    QTest::mouseClick(lines->addButton(), Qt::LeftButton);
    EXPECT_EQ(dialogTexts(), QList<QString>({txt("123") + " | " + txt("244")}));
    // The warning takes the place of the add dialog; it does not come on top of it.
    EXPECT_EQ(openDialog<RegisterAddItemDialog>(), nullptr);
    // The same snapshot after edit, delete and add shows that none of the three wrote anything.
    EXPECT_EQ(storeSnapshot(), before);

    // Viewing add-ons is never locked.
    dialogs->clear();
    RealScreens::clickAction(table, 0, 4);
    // The line was sold without add-ons, so the view answers with a message.
    EXPECT_EQ(dialogTexts(), QList<QString>({txt("445") + " | " + txt("451")}));

    // The lock is lifted in the database behind the controller's back, so the invoice has to be
    // loaded again before the actions open up.
    run("UPDATE sales_invoices SET closure_id = NULL WHERE id = ?", {id});
    v->controller()->loadInvoiceDetails(id);
    RealScreens::clickAction(table, 0, 7);
    auto* edit = openDialog<ItemPanelDialog>();
    ASSERT_TRUE(edit);
    // The quantity is filled in its shortest form and the price with two decimals, 2.5 and 8.00.
    EXPECT_EQ(find<QLineEdit>(edit, "quantityField")->text(), "2.5");
    EXPECT_EQ(find<QLineEdit>(edit, "priceField")->text(), "8.00");
    dialogs->clear();
    QTest::mouseClick(find<QPushButton>(edit, "quantityDialogSave"), Qt::LeftButton);  // unchanged
    RealScreens::settle();
    // Saving the same values brings up no message, and the 2.5 must come through the dialog
    // without being rounded.
    EXPECT_EQ(dialogs->count(), 0) << dialogTexts().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(scalar("SELECT quantity FROM sales_invoice_details WHERE id = ?", {firstLineOf(id)}).toDouble(), 2.5);
    EXPECT_EQ(cell(table, 0, 2), "2.5");

    // Row 1 is the cup line, and the question quotes its name. After the confirm one line is left,
    // both in the table and in the database.
    RealScreens::clickAction(table, 1, 8);
    auto* confirm = openDialog<ItemPanelDialog>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(find<QLabel>(confirm, "registerDeleteQuestion")->text(), txt("246") + "\"Cup\"؟");
    QTest::mouseClick(find<QPushButton>(confirm, "registerDeleteConfirm"), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(count("sales_invoice_details"), 1);
}

TEST_F(RegisterPageTest, AddItemByOnScreenKeysHandsTheLineToTheRegister) {
    run("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price, quantity) VALUES (?, 'حليب', 'Milk', 1.5, 0)",
        {tea});
    // With this off the price can be typed, which the price steps below depend on.
    prefs().setBool("use_fixed_price", false);
    const qint64 id = sellOk({line(cup, "Cup", 1, 3, "حبة")});
    auto* v = openPage();
    ASSERT_TRUE(v);
    QTest::mouseClick(v->linesSection()->addButton(), Qt::LeftButton);
    auto* d = openDialog<RegisterAddItemDialog>();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->keyboard());
    EXPECT_EQ(d->keyboard()->modeState()->mode(), KeyboardMode::numbers);
    // While the search is the target, the enter key carries no label.
    EXPECT_EQ(d->keyboard()->enterLabel(), "");

    // Digits reach the search; the list narrows to the barcode.
    press(d, "1");
    press(d, "1");
    EXPECT_EQ(d->searchField()->text(), "11");
    // Searched once typing pauses.
    ASSERT_TRUE(waitFor([&] { return d->itemList()->model()->rowCount() == 1; }));
    // A real click on the middle of the first row. It is sent to the viewport because that is the
    // widget which receives a list view's mouse events.
    QTest::mouseClick(d->itemList()->viewport(), Qt::LeftButton, {}, d->itemList()->visualRect(d->itemList()->model()->index(0, 0)).center());
    ASSERT_TRUE(d->selectedItem().has_value());
    EXPECT_EQ(d->priceText().toDouble(), 10) << d->priceText().toStdString();

    // Nothing typed yet: the add is refused and the dialog stays.
    dialogs->clear();
    QTest::mouseClick(d->addButton(), Qt::LeftButton);
    EXPECT_EQ(dialogTexts(), QList<QString>({txt("105") + " | " + txt("225")}));
    EXPECT_TRUE(d->isVisible());

    QTest::mouseClick(d->quantityField(), Qt::LeftButton);
    EXPECT_EQ(d->target(), RegisterAddItemDialog::Target::Quantity);
    EXPECT_EQ(d->keyboard()->enterLabel(), "Next");
    // 12, then a point that must be ignored, then one backspace leaves 1. Had the point been
    // taken, the backspace would have removed only the point and left 12.
    press(d, "1");
    press(d, "2");
    press(d, ".");  // only the price takes a point
    press(d, "⌫");
    EXPECT_EQ(d->quantityText(), "1");
    QTest::mouseClick(d->keyboard()->modeButton(KeyboardMode::english), Qt::LeftButton);
    press(d, "A");  // letters never reach the quantity
    EXPECT_EQ(d->quantityText(), "1");
    QTest::mouseClick(d->keyboard()->modeButton(KeyboardMode::numbers), Qt::LeftButton);
    // The 1 is erased and 3 typed, the quantity the totals below are worked out from.
    press(d, "⌫");
    press(d, "3");
    QTest::mouseClick(d->keyboard()->enterButton(), Qt::LeftButton);  // Next
    EXPECT_EQ(d->target(), RegisterAddItemDialog::Target::Price);
    EXPECT_EQ(d->keyboard()->enterLabel(), "Enter");
    while (!d->priceText().isEmpty()) press(d, "⌫");
    // The second point is dropped, so 1 . 0 . 0 ends as 1.00. That is four characters, and four
    // backspaces empty the field again.
    for (const char* k : {"1", ".", "0", ".", "0"}) press(d, QString::fromUtf8(k));
    EXPECT_EQ(d->priceText(), "1.00");
    for (int i = 0; i < 4; ++i) press(d, "⌫");
    press(d, "1");
    press(d, "0");
    EXPECT_EQ(d->priceText(), "10");

    // Chosen once at 1.5 and raised by one, the milk comes to 2 x 1.5 = 3.00. Add-ons count once
    // for the line and not per unit, so the total is 3 x 10 + 3 = 33.00.
    d->toggleAddon("Milk", 1.5);
    d->addonPlus("Milk");
    ASSERT_TRUE(d->addonBadge("Milk"));
    EXPECT_EQ(d->addonBadge("Milk")->text(), "3.00");
    EXPECT_EQ(d->addonsBadge()->text(), "3.00");
    EXPECT_EQ(d->totalLabel()->text(), txt("103") + "33.00");
    shot(d, "sales_register_add_item");

    dialogs->clear();
    QTest::mouseClick(d->keyboard()->enterButton(), Qt::LeftButton);  // Enter: submit
    RealScreens::settle();
    EXPECT_EQ(dialogTexts(), QList<QString>({txt("24") + " | " + txt("237")})) << "the register's message only";
    // A column name cannot be bound as an SQL value, so it is written into the text. The highest
    // id is the line just added.
    const auto last = [](const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM sales_invoice_details ORDER BY id DESC LIMIT 1").arg(QLatin1String(column)));
    };
    EXPECT_EQ(last("invoice_id").toLongLong(), id);
    EXPECT_DOUBLE_EQ(last("quantity").toDouble(), 3);
    EXPECT_DOUBLE_EQ(last("addons_price").toDouble(), 3);
    EXPECT_DOUBLE_EQ(last("total_price").toDouble(), 33);
    EXPECT_EQ(v->linesSection()->table()->rowCount(), 2);

    // The next opening starts in digits again, with an empty search.
    QTest::mouseClick(v->linesSection()->addButton(), Qt::LeftButton);
    auto* again = openDialog<RegisterAddItemDialog>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->keyboard()->modeState()->mode(), KeyboardMode::numbers);
    EXPECT_EQ(again->searchField()->text(), "");
    // Both items are listed, so the earlier search for 11 no longer narrows the list.
    EXPECT_EQ(again->itemList()->model()->rowCount(), 2);
    again->reject();
}

TEST_F(RegisterPageTest, AddItemRefusesFractionsAndAFreeFirstUnitUnderAFixedPrice) {
    // Without the custom keyboard the dialog has no keys of its own, and the test types into its
    // fields directly.
    prefs().setBool("use_custom_keyboard", false);
    prefs().setBool("use_fixed_price", false);
    run("UPDATE items_units SET unit_price = 0 WHERE items_id = ? AND unit_name_ar = 'حبة'", {cup});
    sellOk({line(tea, "Tea", 1, 10, "علبة")});
    auto* v = openPage();
    ASSERT_TRUE(v);
    struct Case {
        const char* name;
        bool fixedPrice;
        const char* barcode;
        const char* quantity;
    };
    // Each case leaves one possible cause. The first has an open price, so only the fraction can
    // be refused; the second has a whole quantity, so only the zero price can be.
    const QList<Case> cases{{"2.5 typed", false, "111", "2.5"}, {"free unit, fixed price", true, "222", "2"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Set before the dialog opens, so that each case gets a dialog made under its own price
        // rule.
        prefs().setBool("use_fixed_price", !k.fixedPrice ? false : true);
        QTest::mouseClick(v->linesSection()->addButton(), Qt::LeftButton);
        auto* d = openDialog<RegisterAddItemDialog>();
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->keyboard());
        QTest::keyClicks(d->searchField(), k.barcode);
        ASSERT_TRUE(waitFor([&] { return d->itemList()->model()->rowCount() == 1; }));
        d->selectItemAt(0);
        QTest::keyClicks(d->quantityField(), k.quantity);
        // The field itself takes 2.5 as typed; it is the add that turns it down.
        EXPECT_EQ(d->quantityText(), QString::fromLatin1(k.quantity));
        dialogs->clear();
        const StoreSnapshot before = storeSnapshot();
        QTest::mouseClick(d->addButton(), Qt::LeftButton);
        EXPECT_EQ(dialogTexts(), QList<QString>({txt("105") + " | " + txt("225")}));
        EXPECT_EQ(storeSnapshot(), before);
        EXPECT_TRUE(d->isVisible());
        // A refused dialog stays open, so it is closed here before the next case looks for its
        // own.
        d->reject();
        RealScreens::settle();
    }
}

// A line added to a saved invoice above what the stock lets a sale take is
// refused in the add dialog with the store's own words and what is there,
// in both languages: nothing written, the dialog as typed; where negative
// stock is allowed it goes to the register.
TEST_F(RegisterPageTest, AnAddedLineAboveTheStockIsRefusedInTheDialog) {
    prefs().setBool("use_custom_keyboard", false);
    // The saved invoice that the new line goes to. It holds no tea, so a tea line found later was
    // added through the dialog.
    sellOk({line(cup, "Cup", 1, 3, "حبة")});
    // With 5 in stock and 0 on the units, the 7 typed below is too much, and the refusal has to
    // name the 5.
    run("UPDATE stock SET quantity = 5 WHERE items_id = ?", {tea});
    run("UPDATE items_units SET quantity = 0 WHERE items_id = ?", {tea});
    for (const QString lang : {"ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        prefs().setBool(SettingsKeys::allowNegativeStock, false);
        auto* v = openPage();
        ASSERT_TRUE(v);
        // Both passes use the same open page, so a changed stock setting must take effect without
        // opening the page again.
        for (const bool allowed : {false, true}) {
            prefs().setBool(SettingsKeys::allowNegativeStock, allowed);
            QTest::mouseClick(v->linesSection()->addButton(), Qt::LeftButton);
            auto* d = openDialog<RegisterAddItemDialog>();
            ASSERT_TRUE(d);
            QTest::keyClicks(d->searchField(), "111");
            ASSERT_TRUE(waitFor([&] { return d->itemList()->model()->rowCount() == 1; }));
            QTest::mouseClick(d->itemList()->viewport(), Qt::LeftButton, {},
                              d->itemList()->visualRect(d->itemList()->model()->index(0, 0)).center());
            ASSERT_TRUE(d->selectedItem().has_value());
            QTest::keyClicks(d->quantityField(), "7");
            ASSERT_EQ(d->quantityText(), "7");
            dialogs->clear();
            const StoreSnapshot before = storeSnapshot();
            QTest::mouseClick(d->addButton(), Qt::LeftButton);
            RealScreens::settle();
            if (!allowed) {
                // The title comes first, then the item named in the language of this pass, then on
                // a second line the caption with the 5 that is there.
                EXPECT_EQ(dialogTexts(),
                          QList<QString>({txt("105") + " | " +
                                          translateDatabase("لا يوجد مخزون كافٍ من الصنف: شاي", "Not enough stock of the item: Tea") +
                                          "\n" + txt("1380") + ": 5"}));
                EXPECT_EQ(storeSnapshot(), before);
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(d->quantityText(), "7");
                d->reject();
                RealScreens::settle();
            } else {
                EXPECT_EQ(dialogTexts(), QList<QString>({txt("24") + " | " + txt("237")}));
                EXPECT_DOUBLE_EQ(scalar("SELECT quantity FROM sales_invoice_details ORDER BY id DESC LIMIT 1").toDouble(), 7);
                // The tea line is taken out again before the next language, whose refusal must
                // name the same 5.
                run("DELETE FROM sales_invoice_details WHERE product_id = ?", {tea});
            }
        }
    }
    prefs().setBool(SettingsKeys::allowNegativeStock, false);
}

TEST_F(RegisterPageTest, AFixedPriceOffersNoNextAndTheKeysLeaveItAlone) {
    sellOk({line(cup, "Cup", 1, 3, "حبة")});
    auto* v = openPage();
    ASSERT_TRUE(v);
    QTest::mouseClick(v->linesSection()->addButton(), Qt::LeftButton);
    auto* d = openDialog<RegisterAddItemDialog>();
    ASSERT_TRUE(d && d->keyboard());
    EXPECT_FALSE(d->priceEditable()) << "never set counts as fixed";
    d->selectItemAt(0);
    const QString price = d->priceText();
    // Shown, not typed: the unit's price as an amount.
    EXPECT_EQ(d->priceField()->text(), "10.00") << price.toStdString();
    QTest::mouseClick(d->quantityField(), Qt::LeftButton);
    // The price cannot be typed here, so the quantity has no next field and the key shows no
    // "Next".
    EXPECT_EQ(d->keyboard()->enterLabel(), "");
    press(d, "4");
    QTest::mouseClick(d->priceField(), Qt::LeftButton);  // a fixed price is no input target
    EXPECT_EQ(d->target(), RegisterAddItemDialog::Target::Quantity);
    // The target is forced onto the price, which a click could not do. The keys must still change
    // neither field: the price keeps its value and the quantity stays 4 even after the backspace.
    d->setTarget(RegisterAddItemDialog::Target::Price);
    for (const char* k : {"9", ".", "⌫"}) press(d, QString::fromUtf8(k));
    EXPECT_EQ(d->priceText(), price);
    EXPECT_EQ(d->quantityText(), "4");
    d->reject();
}

}  // namespace
