/*
 * Drives the local purchase orders register through its window over seven seeded orders and checks
 * the cards, the chips and what is stored. SetUp writes the orders before a test opens the page,
 * and the tests address them by the ids it keeps. Clicks go in through chips, cards and dialogs;
 * results are read back from the page's model, its controller and the database. Questions are
 * answered through the recorded dialogs, and a test that then reads the outcome lets the screens
 * settle first.
 */
#include "register_screen_fixture.h"

#include "controller/purchase_orders/purchase_orders_view_controller.h"

#include <QCalendarWidget>
#include <QDir>

#include "support/window_wheel.h"

namespace {

// The seeded dates, states and amounts are what the expected lists, counts and totals in the tests
// are worked out from, so changing one order here changes several expectations.
class LocalRegisterScreenTest : public RegisterScreenTest {
protected:
    void SetUp() override {
        RegisterScreenTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the seeding would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        setLanguage("en");
        draftEarly = addOrder("draft", {orderLine(rice, "أرز", 1, 10)}, {{"order_date", "2025-03-01"}});
        sent = addOrder("sent", {orderLine(rice, "أرز", 1, 10)}, {{"order_date", "2025-03-05"}});
        // 4 x 50 is a net of 200; with 10 percent discount and 15 percent tax it is the order
        // whose converted invoice must come to 210.
        confirmed = addOrder("confirmed", {orderLine(rice, "أرز", 4, 50)},
                             {{"order_date", "2025-03-06"}, {"tax_percent", 15}, {"discount_percent", 10}});
        // A partial order has no count of its own among the chips checked below: the five states
        // add up to 2 + 1 + 1 + 1 + 1 = 6, while the chip for the whole list says 7.
        partial = addOrder("partial", {orderLine(salt, "ملح", 2, 5, "")}, {{"order_date", "2025-03-07"}});
        received = addOrder("received", {orderLine(rice, "أرز", 1, 10)}, {{"order_date", "2025-03-08"}});
        cancelled = addOrder("cancelled", {orderLine(rice, "أرز", 1, 10)}, {{"order_date", "2025-03-08"}});
        // No supplier id and an empty name, so that the card has to fall back to its "No Supplier"
        // text.
        draftLate = addOrder("draft", {orderLine(rice, "أرز", 1, 10)},
                             {{"order_date", "2025-03-09"}, {"supplier_id", QVariant()}, {"supplier_name", ""}});
    }
    // Ids come out in row order, so comparing with a list checks the sorting as well as the
    // filter.
    static QList<qint64> shownIds(PurchaseOrdersRegisterPage* p) {
        QList<qint64> out;
        QAbstractItemModel* m = p->cardsView()->model();
        for (int r = 0; r < m->rowCount(); ++r) out.append(m->index(r, 0).data(PurchaseOrderCardsModel::IdRole).toLongLong());
        return out;
    }
    // Picks a date through the field's dialog.
    void pickDate(PurchaseOrdersRegisterPage* p, const char* field, const QDate& date) {
        click(p->findChild<QPushButton*>(field));
        auto* cal = shown<QCalendarWidget>("ordersDateCalendar");
        ASSERT_NE(cal, nullptr);
        // The date is set on the calendar directly instead of clicking a day cell, which would
        // depend on the month on view; the OK button then applies it.
        cal->setSelectedDate(date);
        click(shown<QPushButton>("ordersDateOk"));
    }

    qint64 draftEarly = 0, sent = 0, confirmed = 0, partial = 0, received = 0, cancelled = 0, draftLate = 0;
};

TEST_F(LocalRegisterScreenTest, ChipsCountEveryOrderAndFiltersReplaceEachOther) {
    PurchaseOrdersRegisterPage* p = open("/local-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    // Paired by position with the states below; the empty state is the chip for the whole list.
    const QStringList counts{"7", "2", "1", "1", "1", "1"};
    const QStringList states{"", "draft", "sent", "confirmed", "received", "cancelled"};
    // Run again after filtering, because the local chips count the stored orders and not the rows
    // the current filter leaves.
    auto chipsUnchanged = [&] {
        for (qsizetype i = 0; i < states.size(); ++i) EXPECT_EQ(chipText(p, states[i]), counts[i]) << states[i].toStdString();
    };
    chipsUnchanged();
    EXPECT_EQ(shownIds(p).size(), 7);
    EXPECT_FALSE(p->findChild<QPushButton*>("clearFilters")->isVisible());

    // A picked date: every state from that day on.
    click(p->chip("sent"));
    EXPECT_EQ(shownIds(p), (QList<qint64>{sent}));
    pickDate(p, "startDate", QDate(2025, 3, 6));
    auto* c = p->registerController();
    // The "sent" state chosen just before is dropped by picking a date; had it stayed, the list
    // would be empty, since the only sent order is of 5 March.
    EXPECT_EQ(c->statusFilter, "");
    EXPECT_EQ(c->startDate, "2025-03-06");
    // Newest date first, from 6 March inclusive. The received and cancelled orders share 8 March,
    // and the one added later comes first.
    EXPECT_EQ(shownIds(p), (QList<qint64>{draftLate, cancelled, received, partial, confirmed}));
    EXPECT_EQ(p->findChild<QPushButton*>("startDate")->text(), "2025-03-06");
    EXPECT_TRUE(p->findChild<QPushButton*>("clearFilters")->isVisible());
    chipsUnchanged();

    // "Draft" clears the dates.
    pickDate(p, "endDate", QDate(2025, 3, 8));
    click(p->chip("draft"));
    EXPECT_EQ(c->startDate, "");
    EXPECT_EQ(c->endDate, "");
    // The early draft is of 1 March, so it could not appear if the start date had survived the
    // click.
    EXPECT_EQ(shownIds(p), (QList<qint64>{draftLate, draftEarly}));
    EXPECT_FALSE(p->findChild<QPushButton*>("clearFilters")->isVisible()) << "a state alone shows no clear button";

    // The clear button empties dates and state.
    pickDate(p, "endDate", QDate(2025, 3, 5));
    // The end date is inclusive: the order of 5 March stays. It is a sent order, so its presence
    // also shows that the draft state was cleared.
    EXPECT_EQ(shownIds(p), (QList<qint64>{sent, draftEarly}));
    click(p->findChild<QPushButton*>("clearFilters"));
    EXPECT_EQ(shownIds(p).size(), 7);
    // With the date gone the button falls back from the date to its caption.
    EXPECT_EQ(p->findChild<QPushButton*>("endDate")->text(), "To Date");

    // "All" clears everything.
    click(p->chip("cancelled"));
    EXPECT_EQ(shownIds(p), (QList<qint64>{cancelled}));
    click(p->chip(""));
    EXPECT_EQ(shownIds(p).size(), 7);
    chipsUnchanged();
}

TEST_F(LocalRegisterScreenTest, EachStateOffersItsActions) {
    PurchaseOrdersRegisterPage* p = open("/local-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(actionsOf(p, draftEarly), (QStringList{"print", "edit", "send", "cancel", "delete"}));
    EXPECT_EQ(actionsOf(p, sent), (QStringList{"print", "edit", "confirm", "cancel"}));
    EXPECT_EQ(actionsOf(p, confirmed), (QStringList{"print", "convert", "cancel"}));
    // A partial order offers the same actions as a confirmed one, conversion included.
    EXPECT_EQ(actionsOf(p, partial), (QStringList{"print", "convert", "cancel"}));
    EXPECT_EQ(actionsOf(p, received), (QStringList{"print"}));
    EXPECT_EQ(actionsOf(p, cancelled), (QStringList{"print"}));
    // Pictures of the register are saved only when this variable is set, so an ordinary run writes
    // no files.
    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) {
        QDir().mkpath("/tmp/kit_shots");
        p->grab().save("/tmp/kit_shots/purchase_orders_register_en.png");
        setLanguage("ar");
        // The list is loaded again after the language change, before the Arabic picture is taken.
        p->registerController()->getData();
        RealScreens::settle();
        p->grab().save("/tmp/kit_shots/purchase_orders_register_ar.png");
        // The supplier text checked below is the English one, so the language has to go back.
        setLanguage("en");
    }
    const QModelIndex late = p->cardsView()->model()->index(rowOf(p, draftLate), 0);
    EXPECT_EQ(late.data(PurchaseOrderCardsModel::SupplierRole).toString(), "No Supplier");
    const QModelIndex early = p->cardsView()->model()->index(rowOf(p, draftEarly), 0);
    EXPECT_EQ(early.data(PurchaseOrderCardsModel::SupplierRole).toString(), "مورد");
    EXPECT_EQ(early.data(PurchaseOrderCardsModel::SecondPlaceRole).toString(), "") << "no delivery date";
    EXPECT_EQ(early.data(PurchaseOrderCardsModel::AmountRole).toString(), "10.00");
}

TEST_F(LocalRegisterScreenTest, StateChangesAndDeletesAskFirst) {
    PurchaseOrdersRegisterPage* p = open("/local-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    // Clearing first makes the count of 1 below belong to this click alone.
    dialogs->clear();
    clickCard(p, draftEarly, "send");
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, "Do you want to Send this order?");
    dialogs->answer(false);
    // Settling before the read gives a wrongly started state change the time to reach the
    // database, where the next line would see it.
    RealScreens::settle();
    EXPECT_EQ(statusOf(draftEarly), "draft");

    clickCard(p, draftEarly, "send");
    dialogs->answer(true);
    RealScreens::settle();
    EXPECT_EQ(statusOf(draftEarly), "sent");
    EXPECT_EQ(dialogs->lastRequest().message, "Status updated successfully");
    // The card follows the new state without the test reloading the page: confirm takes the place
    // of send, and delete is gone.
    EXPECT_EQ(actionsOf(p, draftEarly), (QStringList{"print", "edit", "confirm", "cancel"}));

    dialogs->clear();
    clickCard(p, sent, "cancel");
    EXPECT_EQ(dialogs->lastRequest().message, "Do you want to Cancel this order?");
    dialogs->answer(true);
    RealScreens::settle();
    EXPECT_EQ(statusOf(sent), "cancelled");

    dialogs->clear();
    clickCard(p, draftLate, "delete");
    EXPECT_EQ(dialogs->lastRequest().title, "Confirm Delete");
    EXPECT_EQ(dialogs->lastRequest().message, "Delete this purchase order?");
    dialogs->answer(true);
    RealScreens::settle();
    EXPECT_EQ(dialogs->lastRequest().message, "Purchase order deleted");
    // A row of -1 means that the order is no longer in the list.
    EXPECT_EQ(rowOf(p, draftLate), -1);
    EXPECT_FALSE(orders.getById(draftLate).has_value());
    EXPECT_EQ(chipText(p, ""), "7") << "the counts wait for the next load";
    // Clicking the chip loads the list anew, which brings the count from 7 down to 6.
    click(p->chip(""));
    EXPECT_EQ(chipText(p, ""), "6");
}

TEST_F(LocalRegisterScreenTest, ConversionAsksThePaymentMethodStartingOnCash) {
    purchasesPosting(false);
    PurchaseOrdersRegisterPage* p = open("/local-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    dialogs->clear();

    // Left without converting.
    clickCard(p, confirmed, "convert");
    auto* dialog = shown<PurchaseOrderPaymentDialog>("purchaseOrderPaymentDialog");
    ASSERT_NE(dialog, nullptr);
    QComboBox* box = dialog->methodBox();
    EXPECT_EQ(box->count(), 2) << "the local invoice takes cash or deferred";
    EXPECT_EQ(box->currentData().toString(), "cash");
    // A choice other than the default is made before cancelling, so that the second opening can
    // show that it was not remembered.
    ASSERT_TRUE(WindowInput::pick(box, "deferred"));
    click(dialog->findChild<QPushButton*>("paymentCancel"));
    EXPECT_EQ(statusOf(confirmed), "confirmed");

    // Opens on cash again; deferred this time.
    clickCard(p, confirmed, "convert");
    dialog = shown<PurchaseOrderPaymentDialog>("purchaseOrderPaymentDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->methodBox()->currentData().toString(), "cash");
    ASSERT_TRUE(WindowInput::pick(dialog->methodBox(), "deferred"));
    // Read before the conversion, so the check below measures only what this invoice adds.
    const double owed = supplierBalance(supplier);
    click(dialog->findChild<QPushButton*>("paymentConvert"));
    RealScreens::settle();
    // The order's row keeps the number of the invoice it became; an order that was not converted
    // gives nothing above 0 here.
    const qint64 invoice = scalar("SELECT converted_to_invoice_id FROM purchase_orders WHERE id = ?", {confirmed}).toLongLong();
    ASSERT_GT(invoice, 0);
    EXPECT_EQ(dialogs->lastRequest().message, QString("Purchase invoice #%1 created successfully").arg(invoice));
    // The order's own percentages: discount 10 and tax 15 on 200.
    EXPECT_DOUBLE_EQ(scalar("SELECT final_amount FROM purchases_invoices WHERE id = ?", {invoice}).toDouble(), 210);
    // The deferred invoice is owed in full, so the supplier's balance grows by the whole 210.
    EXPECT_DOUBLE_EQ(supplierBalance(supplier), owed + 210);
    EXPECT_EQ(actionsOf(p, confirmed), (QStringList{"print"}));
    EXPECT_EQ(p->registerController()->statusRequest, StatusRequest::success);
}

TEST_F(LocalRegisterScreenTest, AFailedConversionSaysWhyAndKeepsTheList) {
    purchasesPosting(true);
    // With posting on and this account gone the conversion cannot finish, which is the failure the
    // test needs.
    dropAccount("5100");
    PurchaseOrdersRegisterPage* p = open("/local-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    dialogs->clear();
    // Taken after the page is open and before the click, so equality afterwards shows that the
    // failed conversion left none of the compared data changed.
    const PurchaseSnapshot before = purchaseSnapshot();
    clickCard(p, partial, "convert");
    click(shown<PurchaseOrderPaymentDialog>("purchaseOrderPaymentDialog")->findChild<QPushButton*>("paymentConvert"));
    ASSERT_GE(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_FALSE(dialogs->lastRequest().message.isEmpty());
    EXPECT_EQ(purchaseSnapshot(), before);
    EXPECT_EQ(statusOf(partial), "partial");
    // The failure is told in a dialog only; the register's own status stays on success, so the
    // seven cards remain on view.
    EXPECT_EQ(p->registerController()->statusRequest, StatusRequest::success);
    EXPECT_EQ(shownIds(p).size(), 7);
}

TEST_F(LocalRegisterScreenTest, RightsGuardNewEditAndConvertButNotStatesOrPrint) {
    // Set before the page opens, so the register works under the cashier's rights from its first
    // load.
    prefs().setString("userType", "cashier");
    PurchaseOrdersRegisterPage* p = open("/local-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    dialogs->clear();
    click(p->findChild<QPushButton*>("newOrder"));
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    EXPECT_EQ(screens->nav()->currentRoute(), "/local-purchase-orders_view");
    dialogs->answer(false);

    dialogs->clear();
    clickCard(p, sent, "edit");
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    dialogs->answer(false);

    dialogs->clear();
    clickCard(p, confirmed, "convert");
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    // The right is checked before the payment method is asked, so the payment dialog must not
    // appear at all.
    EXPECT_EQ(shown<PurchaseOrderPaymentDialog>("purchaseOrderPaymentDialog"), nullptr);
    dialogs->answer(false);

    dialogs->clear();
    clickCard(p, sent, "confirm");
    // The same cashier gets the ordinary question here and no refusal, which shows that state
    // changes are not tied to the edit right.
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Confirm);
    dialogs->answer(false);

    // Print (and a tap on the card's body) opens the print screen with the order.
    dialogs->clear();
    // An empty action name stands for a tap on the card itself, outside its buttons.
    clickCard(p, received, "");
    EXPECT_EQ(dialogs->count(), 0);
    EXPECT_EQ(screens->nav()->currentRoute(), "/local-purchase-orders_print");
    // The order travels to the print screen in the route's arguments, under the key "order".
    const PurchaseOrderModel shownOrder =
        screens->nav()->arguments().toMap().value("order").value<PurchaseOrderModel>();
    EXPECT_EQ(shownOrder.id, received);
}

TEST_F(LocalRegisterScreenTest, PullingTheListDownReloadsIt) {
    PurchaseOrdersRegisterPage* p = open("/local-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    riceOrder("draft");  // written behind the register's back
    // The open page has not noticed the eighth order, so the 8 further down can only come from the
    // reload.
    EXPECT_EQ(chipText(p, ""), "7");
    QWidget* viewport = p->cardsView()->viewport();
    // The wheel acts at the middle of the list's width, 40 pixels below its top edge, while the
    // list is still at its start.
    wheelThroughWindow(viewport, QPoint(viewport->width() / 2, 40), 3);
    RealScreens::settle();
    EXPECT_EQ(chipText(p, ""), "8");
    EXPECT_EQ(shownIds(p).size(), 8);
}

TEST_F(LocalRegisterScreenTest, WithAllRightsNewAndEditOpenTheirScreens) {
    PurchaseOrdersRegisterPage* p = open("/local-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    clickCard(p, sent, "edit");
    EXPECT_EQ(screens->nav()->currentRoute(), "/local-purchase-orders_edit");
    // The edit screen must receive the clicked order, not merely be opened.
    EXPECT_EQ(screens->nav()->arguments().toMap().value("order").value<PurchaseOrderModel>().id, sent);
}

}  // namespace
