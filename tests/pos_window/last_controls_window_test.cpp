#include "pos_window_fixture.h"

#include "core/class/custom_default_dialogs.h"
#include "data/domain/parties/credit_party.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "support/window_input.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/pos_toolbar.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class LastControls : public PosWindowTest {
protected:
    WidgetDialogPresenter* presenter() const { return qobject_cast<WidgetDialogPresenter*>(DialogPresenter::get()); }
    QString cardMessage() const {
        QDialog* card = presenter() ? presenter()->current() : nullptr;
        auto* m = card ? card->findChild<QLabel*>(QStringLiteral("dialogMessage")) : nullptr;
        return m ? m->text() : QString();
    }
    // The till, printing nothing, with one line added through its tile.
    LocalSalesInvoiceAdd* tillWithOneLine() {
        openWindow("/localSalesInvoiceAdd");
        auto* pos = page<LocalSalesInvoiceAdd>();
        if (!pos) return nullptr;
        pos->cart()->setPrinter(nullptr);
        addFirstTileOnce(pos);
        return HasFatalFailure() ? nullptr : pos;
    }
    // Continue, then Save on the payment dialog, with clicks.
    void saveThroughTheWindow(LocalSalesInvoiceAdd* pos) {
        clickInWindow(pos->bottomBar()->findChild<QPushButton*>("continueButton"));
        ASSERT_TRUE(waitFor([this] { return shownDialogs<InvoiceOptionsDialog>().size() == 1; }));
        clickOnWindow(shownDialogs<InvoiceOptionsDialog>().first()->findChild<QPushButton*>("paymentSave"));
        RealScreens::settle(10);
    }
};

}  // namespace

// Credit chosen with no customer: Save says to choose the customer, writes
// nothing and leaves the cart as it was.
TEST_F(LastControls, ACreditSaleWithoutACustomerIsRefusedWithWhatToDo) {
    auto* pos = tillWithOneLine();
    ASSERT_NE(pos, nullptr);
    clickInWindow(pos->bottomBar()->findChild<QPushButton*>("creditMethod"));
    ASSERT_EQ(pos->cart()->paymentMethod, "deferred");

    saveThroughTheWindow(pos);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([this] { return !cardMessage().isEmpty(); }));
    EXPECT_EQ(cardMessage(), CreditParty::refusal(PartyKind::Customer));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices").toInt(), 0);
    EXPECT_EQ(pos->cart()->cartItems.size(), 1);
}

// A sold cart found again at the start (the program stopped after the sale
// was committed, before the kept cart was cleared) is dropped with its
// customer: the till then offers Cash, not a Credit nobody would owe.
TEST_F(LastControls, ACartSavedAlreadyLeavesNoCreditWithoutItsCustomer) {
    addCustomerNamed(QStringLiteral("Noura"), 0, 0);
    auto* pos = tillWithOneLine();
    ASSERT_NE(pos, nullptr);
    pickOnlyCustomer(pos, QStringLiteral("Noura"));
    ASSERT_FALSE(HasFatalFailure());
    clickInWindow(pos->bottomBar()->findChild<QPushButton*>("creditMethod"));
    ASSERT_EQ(pos->cart()->paymentMethod, "deferred");
    // What the kept cart holds just before the sale clears it.
    QList<QPair<QString, QString>> kept;
    for (const QString& key : {SalesCartController::kCartKey, SalesCartController::kCartMarkKey,
                               SalesCartController::kCustomerKey, SalesCartController::kPaymentMethodKey})
        kept.append({key, prefs().getString(key)});
    saveThroughTheWindow(pos);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices").toInt(), 1);

    closeDialogs();
    app.reset();
    RealScreens::settle();
    prefs().setStrings(kept);
    Services::remove<SalesCartController>(true);
    openWindow("/localSalesInvoiceAdd");
    pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    ASSERT_TRUE(waitFor([this] { return presenter() && presenter()->current(); }));
    EXPECT_EQ(presenter()->current()->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text().contains(
                  translateDatabase("السلة محفوظة من قبل", "The cart was saved already")),
              true);
    EXPECT_TRUE(pos->cart()->cartItems.isEmpty());
    EXPECT_FALSE(pos->cart()->selectedCustomer.has_value());
    EXPECT_EQ(pos->cart()->paymentMethod, "cash");
    EXPECT_FALSE(pos->bottomBar()->findChild<QPushButton*>("creditMethod")->isChecked());
}

// A page that focuses its field while a message is on screen (the sign-in
// page opening under the start's notice, its user name focused a moment
// later, the window holding the keys before): after OK, by click or by
// Enter, the typing lands in that field.
TEST_F(LastControls, TheFieldAPageFocusedUnderAMessageTakesTheTypingAfterOk) {
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    QLineEdit* search = pos->findChild<PosToolbar*>()->searchField();
    ASSERT_NE(search, nullptr);
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "OK clicked" : "Enter");
        search->clear();
        app->setFocus(Qt::OtherFocusReason);
        CustomDefaultDialogs::warning(QStringLiteral("Notice"), QStringLiteral("Read me"));
        ASSERT_TRUE(waitFor([this] { return presenter()->current() != nullptr; }));
        search->setFocus(Qt::OtherFocusReason);
        RealScreens::settle();
        QDialog* card = presenter()->current();
        ASSERT_NE(card, nullptr) << "the notice keeps the keys while it shows";
        if (byClick)
            clickOnWindow(card->findChild<QPushButton*>(QStringLiteral("dialogAccept")));
        else
            windowKeys().enter();  // a person's keys, a person's pace: the till hears no scan in them
        ASSERT_TRUE(waitFor([this] { return presenter()->current() == nullptr; }));
        windowKeys().type(QStringLiteral("ab"));
        EXPECT_EQ(search->text(), QStringLiteral("ab"));
    }
}

// The till's search folds Arabic marks as the items list does: "صَنْفٌ"
// typed through the window finds the item written "صنف", and the grid shows it.
TEST_F(LastControls, TheTillsSearchTypedWithArabicMarksFindsTheItemWrittenWithout) {
    const qint64 plain = addItem("صنف", "Plain", "7300");
    addUnit(plain, "حبة", "piece", 5, 10);
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    clickInWindow(pos->toolbar()->searchField());
    WindowInput::type(app.get(), QStringLiteral("صَنْفٌ"));
    ASSERT_EQ(pos->toolbar()->searchField()->text(), QStringLiteral("صَنْفٌ"));
    ASSERT_TRUE(waitFor([&] { return pos->items()->grid()->model()->rowCount() == 1; }))
        << pos->items()->grid()->model()->rowCount() << " tiles";
    EXPECT_EQ(pos->browser()->filteredAt(0).itemsNameAr.value_or(QString()), QStringLiteral("صنف"));
}
