/*
 * Drives the till's payment dialog and its quick new-item dialog with clicks and key events sent
 * to the window, then reads the outcome back from the widgets and the database. Both tests share a
 * fixture built on PosWindowTest. Its payment helper rings up one item, opens the dialog and
 * records the cart's final amount, from which the expected remaining amounts are worked out, so it
 * has to run before any of them is checked. Printable text goes through the base fixture's typing,
 * while Backspace, arrows and Return are sent as bare keys.
 */
#include "pos_window_fixture.h"

#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/general/custom_text_form.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/payment/payment_kind_option.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/sales_bottom_bar.h"
#include "widget/sales/pos/pos_toolbar.h"
#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPointer>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ControlsThroughTheWindow : public PosWindowTest {
protected:
    // A cart of one item and its payment dialog, opened with clicks.
    InvoiceOptionsDialog* payForOneBag() {
        // A null here, like the null at the end, is handed to the caller, which must assert on the
        // pointer before using the dialog.
        CartLineDialog* line = tillLineDialog();
        if (!line) return nullptr;
        auto* pos = page<LocalSalesInvoiceAdd>();
        line->pressKey("1");
        clickOnWindow(line->findChild<QPushButton*>("cartDialogSubmit"));
        RealScreens::settle();
        clickInWindow(pos->bottomBar()->findChild<QPushButton*>("continueButton"));
        RealScreens::settle();
        // Read once the item is in the cart; due() measures each received amount against this
        // value.
        total = pos->cart()->finalAmount();
        const QList<InvoiceOptionsDialog*> shown = shownDialogs<InvoiceOptionsDialog>();
        // Exactly one payment dialog must be showing. None and two both give null, so a click that
        // opened a second dialog fails the test instead of picking one of them.
        return shown.size() == 1 ? shown.first() : nullptr;
    }
    // What the remaining box shows for a received amount.
    QString due(double received) const { return QString::number(std::abs(received - total), 'f', 2); }
    // A label that can't be found gives a text no real label should show, so the comparison fails
    // with a readable message instead of a null dereference.
    static QString label(InvoiceOptionsDialog* d, const char* name) {
        auto* l = d->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<missing>");
    }
    // The events go to the window and not to a widget, so the widget that holds the focus gets
    // them, as with a real keyboard. A test must click the field first.
    void keyIntoWindow(Qt::Key key) {
        QTest::sendKeyEvent(QTest::KeyAction::Press, app->windowHandle(), key, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Release, app->windowHandle(), key, QString(), Qt::NoModifier);
        QApplication::processEvents();
    }

    double total = 0;
};

}  // namespace

// With the on-screen keypad shown, the amount received takes the keyboard
// too, and the change due follows whichever typed last.
TEST_F(ControlsThroughTheWindow, TheAmountReceivedTakesTheKeyboardBesideTheKeypad) {
    InvoiceOptionsDialog* pay = payForOneBag();
    ASSERT_NE(pay, nullptr);
    ASSERT_GT(total, 0);
    // Between 0 and 20 the figures below fall on the intended sides: 20, 200 and 25 overpay and 0
    // underpays. With a total of 11.50, due(20) is 8.50, due(200) is 188.50 and due(0) is 11.50.
    ASSERT_LT(total, 20);
    ASSERT_NE(pay->keypadKey("1"), nullptr) << "the keypad is shown";
    clickOnWindow(pay->kindOption("cash_payment"));
    RealScreens::settle();
    CustomTextForm* received = pay->receivedField();
    ASSERT_EQ(received->objectName(), "receivedCashField");
    clickOnWindow(received->lineEdit());
    typeIntoWindow("20", 0);
    RealScreens::settle();
    EXPECT_EQ(received->text(), "20");
    // due() drops the sign, so the caption is what tells change from a debt: text 614 when more
    // than the total was received, 613 when less.
    EXPECT_EQ(label(pay, "remainingCaption"), txt("614"));
    EXPECT_EQ(label(pay, "remainingAmount"), due(20));

    // The keypad goes on from the typed text, and the keyboard from the keypad's.
    clickOnWindow(pay->keypadKey("0"));
    RealScreens::settle();
    EXPECT_EQ(received->text(), "200");
    EXPECT_EQ(label(pay, "remainingAmount"), due(200));
    // Two Backspaces cut 200 down to 2, and the 5 makes it 25.
    keyIntoWindow(Qt::Key_Backspace);
    keyIntoWindow(Qt::Key_Backspace);
    typeIntoWindow("5", 0);
    RealScreens::settle();
    EXPECT_EQ(received->text(), "25");
    EXPECT_EQ(label(pay, "remainingAmount"), due(25));
    // The 0 turns 25 into 250 and three Backspaces empty the field. An empty field has to count as
    // nothing received, so the whole total is due again.
    typeIntoWindow("0", 0);
    keyIntoWindow(Qt::Key_Backspace);
    keyIntoWindow(Qt::Key_Backspace);
    keyIntoWindow(Qt::Key_Backspace);
    RealScreens::settle();
    EXPECT_EQ(label(pay, "remainingCaption"), txt("613"));
    EXPECT_EQ(label(pay, "remainingAmount"), due(0));
}

// The quick new-item dialog lists each category once, also when opened a
// second time, and its "Completed successfully" goes by itself after a second.
TEST_F(ControlsThroughTheWindow, TheQuickItemListsEachCategoryOnceAndItsSuccessGoesAfterASecond) {
    prefs().setBool("show_images", false);
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    // Taken from the database, so the test holds for any number of categories from one up; one is
    // needed for the choice made further down.
    const int categories = scalar("SELECT COUNT(*) FROM categories").toInt();
    ASSERT_GE(categories, 1);
    clickInWindow(pos->toolbar()->searchField());
    typeIntoWindow("zzz", 150);
    auto* addProduct = pos->findChild<QPushButton*>("addProductButton");
    ASSERT_NE(addProduct, nullptr);
    // Searched once typing pauses.
    ASSERT_TRUE(waitFor([&] { return addProduct->isVisible(); }));
    // A first dialog still showing when the second opens makes this null, so the reopening can't
    // pass on the old dialog.
    const auto openQuickItem = [&]() -> SalesQuickItemDialog* {
        clickInWindow(addProduct);
        RealScreens::settle();
        const QList<SalesQuickItemDialog*> shown = shownDialogs<SalesQuickItemDialog>();
        return shown.size() == 1 ? shown.first() : nullptr;
    };
    SalesQuickItemDialog* d = openQuickItem();
    ASSERT_NE(d, nullptr);
    auto* combo = d->findChild<QComboBox*>("categoryCombo");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), categories);
    clickOnWindow(d->cancelButton());
    RealScreens::settle();
    d = openQuickItem();
    ASSERT_NE(d, nullptr);
    combo = d->findChild<QComboBox*>("categoryCombo");
    // A list that was filled again without being emptied would show double here: 3 categories
    // would give 6 entries.
    EXPECT_EQ(combo->count(), categories) << "opened again, each category still once";

    // Choose the category with the keys of its opened list, name the item, Add.
    clickOnWindow(combo);
    RealScreens::settle();
    keyIntoWindow(Qt::Key_Down);
    keyIntoWindow(Qt::Key_Return);
    RealScreens::settle();
    ASSERT_TRUE(d->form()->selectedCategoryId().has_value());
    // With no object name given, findChild takes the first CustomTextForm it meets, so the test
    // relies on the name field coming first in the dialog.
    auto* nameAr = d->findChild<CustomTextForm*>();
    ASSERT_NE(nameAr, nullptr);
    clickOnWindow(nameAr->lineEdit());
    typeIntoWindow("Tea", 0);
    // Counted just before Add, so the check is on the increase by one and not on how many items
    // the database started with.
    const qint64 items = scalar("SELECT COUNT(*) FROM items").toLongLong();
    clickOnWindow(d->addButton());
    RealScreens::settle();
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM items").toLongLong(), items + 1);
    ASSERT_TRUE(shownDialogs<SalesQuickItemDialog>().isEmpty());
    ASSERT_EQ(openDialogs().size(), 1) << "the success message shows";
    // The message deletes itself once it closes: held through a QPointer.
    QPointer<QDialog> success = openDialogs().first();
    QElapsedTimer clock;
    clock.start();
    (void)waitFor([&] { return !success || !success->isVisible(); }, 3000);
    EXPECT_TRUE(!success || !success->isVisible()) << "still open after " << clock.elapsed() << " ms";
    // The clock starts after the message was found, so part of its second may already be gone; the
    // lower bound is therefore 800 ms and not 1000.
    EXPECT_GE(clock.elapsed(), 800);
}
