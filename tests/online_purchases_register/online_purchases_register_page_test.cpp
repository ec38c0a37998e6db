/*
 * Works the purchase register's page as a user would, with clicks and keys on its widgets, against
 * the same scripted server as the controller's tests. Each test scripts its rows, calls
 * openPage(), which returns once the first invoice is shown, and then finds widgets by object
 * name. Results are read back from the widgets, from the controller behind the view and from the
 * requests the server received. A reply for a change has to be scripted before the click that
 * sends it, since the page reads the invoice again after a success.
 */
#include "online_purchases_register/online_purchases_register_fixture.h"

#include "routes/app_routes.h"
#include "screen/online_screen/online_purchases_invoice/online_purchases_invoice_view.h"
#include "support/real_screens.h"
#include "support/register_page_kit.h"
#include "support/window_input.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/purchases_invoice/online/online_purchase_register_dialogs.h"
#include "widget/purchases_register/purchases_lines_section.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The Arabic name is the English one plus an Arabic letter, so a search for that letter tells
// which language is searched. Units may be any JSON value; an undefined one leaves the key out
// altogether.
QJsonObject registerProduct(int id, const QString& en, const QJsonValue& units) {
    QJsonObject p{{"items_id", id}, {"items_name_ar", en + " ع"}, {"items_name_en", en}};
    if (!units.isUndefined()) p.insert("units", units);
    return p;
}

// Puts the page on top of the register's fixture, so the scripted list, the details and the clock
// are shared with the controller's tests.
class OnlinePurchasesRegisterPageTest : public RegisterPageFixture<OnlinePurchasesRegisterTest, OnlinePurchasesInvoiceView> {
protected:
    void SetUp() override {
        RegisterPageFixture::SetUp();
        // A fatal failure in the base SetUp() ends only that function. Without this check the code
        // below would go on with a server that may not exist.
        if (HasFatalFailure()) return;
        // Rice has two units to choose from, while Salt's units are a plain string instead of a
        // list, which must be taken as no units.
        server->replyJson(kItems, {{"status", "success"},
                                   {"data", QJsonArray{registerProduct(31, "Rice",
                                                                       QJsonArray{QJsonObject{{"unit_name_ar", "كيس"}, {"unit_name_en", "bag"}},
                                                                                  QJsonObject{{"unit_name_ar", "كرتون"}, {"unit_name_en", "carton"}}}),
                                                       registerProduct(32, "Salt", QJsonValue("none"))}}});
    }
    // Returns early when the view or its controller is missing, so callers have to test the
    // pointer before using it. The wait uses EXPECT because ASSERT needs a function that returns
    // void.
    OnlinePurchasesInvoiceView* openPage() {
        auto* view = openView(QStringLiteral("/onlinePurchasesInvoiceView"));
        if (!view || !view->controller()) return view;
        // minutesAgo() counts from the fixture's clock, so the page must measure an invoice's age
        // by the same clock or the lock would not match the rows.
        view->controller()->setClock([this] { return clock; });
        EXPECT_TRUE(waitFor([view] { return view->controller()->selectedInvoice.has_value(); }, 8000));
        repliesTakenIn();
        return view;
    }
    // -1 means that nothing is selected, which keeps it apart from 0, a selected invoice without a
    // number.
    static qint64 shownId(OnlinePurchasesInvoiceView* v) {
        return v->controller()->selectedInvoice ? v->controller()->selectedInvoice->id.value_or(0) : -1;
    }
    bool showsOn(OnlinePurchasesInvoiceView* v, qint64 id) {
        return waitFor([&] { return shownId(v) == id; }, 8000);
    }
    // Replaces a field's text as a user does: click, select all, type.
    static void retype(QLineEdit* field, const QString& text) {
        WindowInput::click(field);
        WindowInput::key(field, Qt::Key_A, Qt::ControlModifier);
        // The selection is removed with a key of its own, so an empty text leaves the field
        // cleared.
        WindowInput::key(field, Qt::Key_Backspace);
        if (!text.isEmpty()) WindowInput::type(field, text);
    }
};

}  // namespace

TEST_F(OnlinePurchasesRegisterPageTest, AdministratorSearchesStepsFiltersShowsMoreAndPrintsBoth) {
    asAdmin();
    QJsonArray rows;
    // Odd numbers belong to branch 3 and even ones to branch 4, so a filter on branch 4 leaves the
    // 11 rows from 2 to 22.
    for (qint64 id = 1; id <= 23; ++id)
        rows.append(row(id, minutesAgo(60), 10, "cash", "Nile", id % 2 ? "3" : "4"));
    // The one row that is deferred and has no supplier: it drops out of the cash filter, and its
    // card must do without the supplier chip and the paid badge.
    rows.append(row(112, minutesAgo(60), 115, "deferred"));
    serveList(rows);
    auto* v = openPage();
    ASSERT_TRUE(v);
    ASSERT_EQ(shownId(v), 1);  // the server's order
    auto* search = find<QLineEdit>(v, "purchaseSearch");
    auto* printResults = find<QPushButton>(v, "purchasePrintResults");
    // The results can be printed only while a filter is active; a plain list leaves the button
    // off.
    EXPECT_FALSE(printResults->isEnabled());

    WindowInput::click(search);
    WindowInput::type(search, "112");
    ASSERT_TRUE(showsOn(v, 112));
    EXPECT_EQ(find<QLabel>(v, "purchaseNet")->text(), txt("194") + "\n115.00");
    EXPECT_FALSE(find<QLabel>(v, "purchasePaidBadge")->isVisible());
    EXPECT_FALSE(find<QLabel>(v, "purchaseSupplierChip")->isVisible()) << "no supplier, no supplier card";
    EXPECT_EQ(find<QLabel>(v, "purchasePaymentChip")->text(), txt("187") + "  " + txt("143"));
    // Deleting "112" letter by letter passes through "11" and "1", both numbers of real rows, so
    // the wait is for all 24 rows and not for the first change.
    for (int i = 0; i < 3; ++i) WindowInput::key(search, Qt::Key_Backspace);
    ASSERT_TRUE(waitFor([&] { return v->controller()->filteredInvoices.size() == 24; }));
    ASSERT_TRUE(showsOn(v, 1));
    // Previous goes one place down the list, from 1 to 2. First goes to its end, which is 112, and
    // last returns to the top.
    WindowInput::click(find<QToolButton>(v, "purchasePrevious"));
    ASSERT_TRUE(showsOn(v, 2));
    WindowInput::click(find<QToolButton>(v, "purchaseFirst"));
    ASSERT_TRUE(showsOn(v, 112));
    WindowInput::click(find<QToolButton>(v, "purchaseLast"));
    ASSERT_TRUE(showsOn(v, 1));

    // The payment filter: 23 results, ten rows, then five more at a time.
    ASSERT_TRUE(WindowInput::pick(find<QComboBox>(v, "purchasePayment"), "cash"));
    // Both conditions are needed: the filter may already count as active while its pass is still
    // running.
    ASSERT_TRUE(waitFor([&] { return v->controller()->hasActiveFilters && !v->controller()->isFiltering; }));
    ASSERT_TRUE(showsOn(v, 23));  // highest first
    EXPECT_TRUE(printResults->isEnabled());
    CustomDataTable* table = v->resultsTable();
    EXPECT_EQ(table->rowCount(), 10);
    auto* more = find<QPushButton>(v, "purchaseShowMore");
    // Each click adds five rows to the ten, and the last one stops at 23 instead of 25. With
    // nothing left to show, the button hides.
    for (int expected : {15, 20, 23}) {
        ASSERT_TRUE(more->isVisible());
        WindowInput::click(more);
        ASSERT_TRUE(waitFor([&] { return table->rowCount() == expected; }));
    }
    EXPECT_FALSE(more->isVisible());
    // An administrator picks a branch.
    QComboBox* branch = v->branchFilter()->comboBox();
    ASSERT_TRUE(branch && branch->isVisible());
    ASSERT_TRUE(WindowInput::pick(branch, "4"));
    ASSERT_TRUE(waitFor([&] { return v->controller()->branchFilter == "4" && !v->controller()->isFiltering; }));
    // The pass selects its top row again: 22 is the highest even number.
    ASSERT_TRUE(showsOn(v, 22));
    EXPECT_EQ(v->controller()->filteredInvoices.size(), 11);

    // The list printout, then Details: the filters go and the number is searched.
    WindowInput::click(printResults);
    ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 1 && !v->controller()->isPrintingList; }, 8000));
    EXPECT_EQ(printer->shares.last().fileName, "Purchase_Invoices_List.pdf.pdf");
    // The rows are 22, 20, 18, so the third one opens invoice 18.
    WindowInput::clickAction(table, 2, 5);
    ASSERT_TRUE(showsOn(v, 18));
    EXPECT_FALSE(v->controller()->hasActiveFilters);
    // Details works by searching for the number, which is why it appears in the search box while
    // the filters and the results table go.
    EXPECT_EQ(search->text(), "18");
    EXPECT_FALSE(find<QWidget>(v, "purchaseResults")->isVisible());

    // The card's print button reprints the shown invoice.
    WindowInput::click(find<QPushButton>(v, "purchasePrintInvoice"));
    // The list printout was the first share, so the reprint is the second. The flag is awaited
    // too, so that the job has ended before the test does.
    ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 2 && !v->controller()->isPrintingInvoice; }, 8000));
    EXPECT_EQ(printer->shares.last().fileName, "Purchase_Invoice_18.pdf");
}

TEST_F(OnlinePurchasesRegisterPageTest, ResultsShowShortAmountsAndClearAllEmptiesTheSupplierBox) {
    serveList({row(4, minutesAgo(30), 115, "cash", "ABC"), row(5, minutesAgo(30), 12.5, "deferred", "ABC Trading")});
    auto* v = openPage();
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->branchFilter()->comboBox()->isVisible()) << "an employee has no branch choice";
    auto* supplier = find<QLineEdit>(v, "purchaseSupplier");
    WindowInput::click(supplier);
    WindowInput::type(supplier, "ABC");
    // The filter follows the typing, so the wait names the complete text and not just any finished
    // pass.
    ASSERT_TRUE(waitFor([&] { return v->controller()->supplierFilter == "ABC" && !v->controller()->isFiltering; }));
    ASSERT_TRUE(showsOn(v, 4));
    CustomDataTable* table = v->resultsTable();
    // "ABC Trading" begins with the typed text but is another supplier, so one row is left.
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->cellText(0, 3), "115.00");
    EXPECT_EQ(find<QLabel>(v, "purchaseNet")->text(), txt("194") + "\n115.00");

    WindowInput::click(find<QPushButton>(v, "purchaseClearAll"));
    RealScreens::settle();
    EXPECT_FALSE(v->controller()->hasActiveFilters);
    // The filter must be unset, not set to an empty name, and the box has to follow the
    // controller.
    EXPECT_FALSE(v->controller()->supplierFilter);
    EXPECT_TRUE(supplier->text().isEmpty());
    EXPECT_EQ(v->controller()->filteredInvoices.size(), 1) << "the last result is still walked";
}

TEST_F(OnlinePurchasesRegisterPageTest, OpenLinesChangeThroughTheirDialogsAndAClosedInvoiceOnlyWarns) {
    // Invoice 1 is an hour old and open. Invoice 2, at 1500 minutes, is past the limit of 1440 and
    // serves as the closed one at the end of the test.
    serveList({row(1, minutesAgo(60), 37.5), row(2, minutesAgo(1500), 20)});
    details[1]["details"] = QJsonArray{line(10, "Rice", 2.75, 10), line(11, "Salt", 1, 10)};
    server->replyJson(kUpdate, {{"status", "success"}});
    server->replyJson(kDelete, {{"status", "success"}});
    server->replyJson(kAdd, {{"status", "success"}});
    auto* v = openPage();
    ASSERT_TRUE(v);
    PurchasesLinesSection* section = v->linesSection();
    CustomDataTable* lines = section->table();
    ASSERT_EQ(lines->rowCount(), 2);
    // Quantities keep their decimals as stored; rounding here would also put a wrong value into
    // the edit dialog.
    EXPECT_EQ(lines->cellText(0, 2), "2.75");

    // Edit: the stored quantity as it is; nothing but a number above 0.
    WindowInput::clickAction(lines, 0, 5);
    auto* edit = openDialog<OnlineCustomQuantityPriceEditDialog>();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->quantityField()->text(), "2.75");
    EXPECT_EQ(edit->priceField()->text(), "10.00");
    // Zero, text and a negative number are all refused the same way: the dialog stays open with
    // the error at the field, and no update is sent, as the count of 1 further down confirms.
    for (const char* bad : {"0", "abc", "-1"}) {
        retype(edit->quantityField(), QString::fromUtf8(bad));
        WindowInput::click(edit->priceField());
        WindowInput::key(edit, Qt::Key_Return);
        EXPECT_TRUE(edit->isVisible()) << bad;
        EXPECT_EQ(edit->quantityError()->text(), txt("226")) << bad;
    }
    retype(edit->quantityField(), "2.75");
    retype(edit->priceField(), "12");
    // Set before Return is pressed, because the accepted update makes the page read the invoice
    // again at once: 2.75 × 12 = 33.00.
    details[1]["details"] = QJsonArray{line(10, "Rice", 2.75, 12), line(11, "Salt", 1, 10)};
    WindowInput::key(edit, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return server->count(kUpdate) == 1; }, 8000));
    EXPECT_EQ(lastOn(kUpdate).form.value("quantity"), "2.75");
    ASSERT_TRUE(waitFor([&] { return lines->cellText(0, 4) == "33.00"; }, 8000)) << "as the server reads it back";

    // Delete asks first, with the name in quotes and the Arabic question mark.
    WindowInput::clickAction(lines, 1, 6);
    auto* confirm = openDialog<ItemPanelDialog>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(find<QLabel>(confirm, "purchaseDeleteQuestion")->text(), txt("246") + "\"Salt\"؟");
    details[1]["details"] = QJsonArray{line(10, "Rice", 2.75, 12)};
    WindowInput::click(find<QPushButton>(confirm, "purchaseDeleteConfirm"));
    ASSERT_TRUE(waitFor([&] { return server->count(kDelete) == 1 && lines->rowCount() == 1; }, 8000));
    EXPECT_EQ(lastOn(kDelete).form.value("detailId"), "11");
    // Lets the delete's own success message arrive before the dialogs are cleared, so that the
    // check after the add finds just one message.
    repliesTakenIn();

    // Add: the server's items, found by name; a product without units gives none.
    dialogs->clear();
    WindowInput::click(section->addButton());
    auto* add = openDialog<OnlineCustomAddInvoiceItemDialog>();
    ASSERT_TRUE(add);
    ASSERT_TRUE(waitFor([&] { return !add->isLoading(); }, 8000));
    EXPECT_EQ(lastOn(kItems).form.value("branch_id"), "3");
    // The search ignores case and looks at the names in the current language.
    EXPECT_EQ(add->proposalsFor("RI"), QStringList({"Rice"}));
    EXPECT_TRUE(add->proposalsFor("ع").isEmpty()) << "the other language is not searched";
    EXPECT_EQ(add->quantityField()->text(), "1");
    // Saving an untouched dialog reports the missing item and the missing price together; the
    // quantity passes because it starts at 1.
    WindowInput::click(add->saveButton());
    EXPECT_TRUE(add->isVisible());
    EXPECT_EQ(add->itemError()->text(), txt("221"));
    EXPECT_EQ(add->priceError()->text(), txt("223"));
    retype(add->searchField(), "ric");
    ASSERT_EQ(add->proposals()->model()->rowCount(), 1);
    // Item views take mouse events on their viewport, so the click goes there, at the centre of
    // the first proposal's rectangle.
    WindowInput::click(add->proposals()->viewport(),
                       add->proposals()->visualRect(add->proposals()->model()->index(0, 0)).center());
    // Picking a product fills the unit box and preselects its first unit, here under its English
    // name.
    EXPECT_EQ(add->unitBox()->currentText(), "bag");
    WindowInput::click(add->unitBox());
    WindowInput::key(add->unitBox(), Qt::Key_Down);
    WindowInput::key(add->unitBox(), Qt::Key_Return);
    EXPECT_EQ(add->unitBox()->currentText(), "carton");
    WindowInput::ready(add);  // the closed list hands the keys back to the dialog
    // The price is valid this time, so the refusal can only be about the quantity.
    retype(add->quantityField(), "abc");
    retype(add->priceField(), "8");
    WindowInput::click(add->saveButton());
    EXPECT_TRUE(add->isVisible());
    EXPECT_EQ(add->quantityError()->text(), txt("226"));
    retype(add->quantityField(), "1.5");
    // The reload after the add must already find the second line: 1.5 × 8 makes the total of 12.0
    // that is sent.
    details[1]["details"] = QJsonArray{line(10, "Rice", 2.75, 12), line(12, "Rice", 1.5, 8)};
    WindowInput::click(add->saveButton());
    ASSERT_TRUE(waitFor([&] { return server->count(kAdd) == 1 && lines->rowCount() == 2; }, 8000));
    const auto sent = lastOn(kAdd);
    EXPECT_EQ(sent.form.value("product_id"), "31");
    EXPECT_EQ(sent.form.value("unit"), "carton");
    EXPECT_EQ(sent.form.value("quantity"), "1.5");
    EXPECT_EQ(sent.form.value("unit_price"), "8.0");
    EXPECT_EQ(sent.form.value("total_price"), "12.0");
    EXPECT_EQ(lines->cellText(1, 2), "1.5");
    ASSERT_TRUE(waitFor([&] { return !dialogs->shown().isEmpty(); }, 8000));
    EXPECT_EQ(dialogTexts(), QStringList({txt("24") + " | " + txt("237")}));

    // The closed invoice: every change warns "123"/"244", nothing is sent.
    WindowInput::click(find<QToolButton>(v, "purchasePrevious"));
    ASSERT_TRUE(showsOn(v, 2));
    repliesTakenIn();
    ASSERT_TRUE(v->controller()->isInvoiceLocked);
    // Checks the row before it is dereferenced below; a locked invoice still lists its lines, on
    // their own background.
    ASSERT_TRUE(lines->rowAt(0));
    EXPECT_EQ(lines->rowAt(0)->background, QColor(0xE8, 0xEF, 0xF8));
    // The changes made above were counted as well, so the record is emptied before checking that
    // nothing goes out.
    server->clearRequests();
    for (int column : {5, 6}) {
        dialogs->clear();
        WindowInput::clickAction(lines, 0, column);
        EXPECT_EQ(dialogTexts(), QStringList({txt("123") + " | " + txt("244")}));
    }
    dialogs->clear();
    WindowInput::click(section->addButton());
    RealScreens::settle();
    EXPECT_EQ(dialogTexts(), QStringList({txt("123") + " | " + txt("244")}));
    // The items request counts too: on a closed invoice the add button must warn before it opens
    // the dialog or fetches products.
    EXPECT_EQ(server->count(kUpdate) + server->count(kDelete) + server->count(kAdd) + server->count(kItems), 0);
}

TEST_F(OnlinePurchasesRegisterPageTest, ItemsThatCannotBeReadAreToldAndAnAdministratorSendsNoBranch) {
    asAdmin();
    serveList({row(1, minutesAgo(5), 10)});
    // Replaces the product list scripted in SetUp(). It has to happen before the add button is
    // clicked, as the dialog fetches the items when it opens.
    server->replyRaw(kItems, "<html>down</html>");
    auto* v = openPage();
    ASSERT_TRUE(v);
    WindowInput::click(v->linesSection()->addButton());
    auto* add = openDialog<OnlineCustomAddInvoiceItemDialog>();
    ASSERT_TRUE(add);
    // Loading must end after an unreadable reply as well, or the dialog would wait for good.
    ASSERT_TRUE(waitFor([&] { return !add->isLoading(); }, 8000));
    EXPECT_FALSE(lastOn(kItems).form.contains("branch_id"));
    EXPECT_EQ(dialogTexts(), QStringList({txt("105") + " | " + txt("217")}));
    EXPECT_TRUE(add->proposalsFor("Rice").isEmpty());
}

TEST_F(OnlinePurchasesRegisterPageTest, AProductWithoutUnitsIsAddedWithAnEmptyUnit) {
    serveList({row(1, minutesAgo(5), 10)});
    server->replyJson(kAdd, {{"status", "success"}});
    auto* v = openPage();
    ASSERT_TRUE(v);
    WindowInput::click(v->linesSection()->addButton());
    auto* add = openDialog<OnlineCustomAddInvoiceItemDialog>();
    ASSERT_TRUE(add);
    ASSERT_TRUE(waitFor([&] { return !add->isLoading(); }, 8000));
    retype(add->searchField(), "sa");
    ASSERT_EQ(add->proposals()->model()->rowCount(), 1);
    WindowInput::click(add->proposals()->viewport(),
                       add->proposals()->visualRect(add->proposals()->model()->index(0, 0)).center());
    // Two typed letters are enough to find the product, and picking it completes the name in the
    // field.
    EXPECT_EQ(add->searchField()->text(), "Salt");
    EXPECT_EQ(add->unitBox()->count(), 0);
    retype(add->priceField(), "4.25");
    WindowInput::click(add->saveButton());
    ASSERT_TRUE(waitFor([&] { return server->count(kAdd) == 1; }, 8000));
    const auto sent = lastOn(kAdd);
    EXPECT_EQ(sent.form.value("product_id"), "32");
    // Checked apart from the value, since a missing field would also read as empty. The server is
    // to receive the unit field even when there is no unit.
    EXPECT_TRUE(sent.form.contains("unit"));
    EXPECT_EQ(sent.form.value("unit"), "");
    // The quantity was never touched, so the default 1 is sent as "1.0" and the total equals the
    // unit price.
    EXPECT_EQ(sent.form.value("quantity"), "1.0");
    EXPECT_EQ(sent.form.value("total_price"), "4.25");
}
