// The faults a clock made: a sale the server kept and whose reply was lost
// posted again with no question because the guard read the server's times
// against its Date, its clock set back, or its numbering restarted. Each
// retry now asks (no default), and answering that the row is the sale ends
// with the one invoice.
#include "online_pos/proves_or_asks.h"
#include "support/sales_carts.h"

#include <QFile>

namespace {

// The sales invoices as the server keeps them, with the customer's name.
FakeDocumentBook::Kind saleBook() {
    return {QStringLiteral("/sales_invoice/add_sales_invoice.php"), QStringLiteral("/sales_invoice/view_all_invoices.php"),
            QStringLiteral("invoice_id"), QStringLiteral("customer_name"),
            [](const FakeCompanyServer::Request& r) { return r.form.value("customer_id") == "5" ? QStringLiteral("Ali") : QString(); }};
}

}  // namespace

class ProvesOrAsksSale : public ProvesOrAsks {
protected:
    // Rings up quantity × price of an item (15% tax) for Ali, paid in cash.
    void ringUp(const char* name, double quantity, double price) {
        SalesCartController& c = *cart;
        c.addToCart(item("7", QString::fromLatin1(name)), std::nullopt, quantity, price);
        c.paymentKind = "cash_payment";
        c.receivedAmountController.setText("1000");
        c.selectCustomer(customer("5", "Ali"));
    }
    // Saves the cart; the save has ended (answered or not).
    bool save() {
        const int before = sales();
        cart->saveInvoice();
        return waitFor([&] { return sales() > before && !cart->isSaving && ClientReplies::noneInFlight(cart.get()); },
                       8000);
    }
    bool sold(const char* name, double quantity, double price) {
        ringUp(name, quantity, price);
        return save() && cart->cartItems.isEmpty();
    }
    // The sale whose reply is lost, then Save again: the question comes (no
    // default), nothing is posted, and "it is this sale" ends with it.
    void lostThenAsked(FakeDocumentBook& book, const char* name, double quantity, double price, double final,
                       const QString& stored) {
        book.loseNextReply();
        ringUp(name, quantity, price);
        ASSERT_TRUE(save());
        ASSERT_EQ(book.storedWithFinal(final), 1);
        ASSERT_EQ(book.numberOf(book.stored().last()), stored);
        ASSERT_EQ(cart->cartItems.size(), 1);

        const TestClock::At later(AppClock::now().addSecs(20));
        dialogs->clear();
        const int posted = sales();
        cart->saveInvoice();
        ASSERT_TRUE(waitFor([&] { return askedSince(0) || sales() > posted; }, 8000));
        EXPECT_EQ(sales(), posted) << "posted again as " << book.nextNumber() - 1;
        ASSERT_TRUE(askedSince(0)) << "no question";
        EXPECT_TRUE(dialogs->lastRequest().noDefault);
        EXPECT_EQ(dialogs->lastRequest().confirmText, QStringLiteral("Invoice %1 is this sale\nNothing more is saved").arg(stored));
        dialogs->answer(true);
        ASSERT_TRUE(waitFor([&] { return !cart->isSaving && cart->cartItems.isEmpty(); }, 8000));
        EXPECT_EQ(book.storedWithFinal(final), 1);
        EXPECT_EQ(sales(), posted);
    }
};

// The server's web front answers with the right Date while the times it
// stores run 6 minutes behind: Coffee × 6 = 138.00 stored as 127, its reply
// lost.
TEST_F(ProvesOrAsksSale, StoredTimesSixMinutesBehindTheDateAskInsteadOfPostingASecondInvoice) {
    const TestClock::At start(QDateTime(QDate(2027, 3, 1), QTime(10, 0), Qt::LocalTime));
    FakeDocumentBook book(*server, saleBook(), 126);
    book.setStoredTimesAhead(-6 * 60);
    makeCart();
    ASSERT_TRUE(sold("Tea", 1, 10));
    AppClock::moveTo(AppClock::now().addSecs(300));
    lostThenAsked(book, "Coffee", 6, 20, 138, QStringLiteral("127"));
}

// Sale 101 on time; the server's clock set back 6 minutes; a steady sale
// 105 (102-104 other tills'); Tea × 5 = 57.50 stored as 106, its reply lost.
TEST_F(ProvesOrAsksSale, AServerClockSetBackBetweenTwoSalesAsksInsteadOfPostingASecondInvoice) {
    const TestClock::At start(QDateTime(QDate(2027, 3, 1), QTime(10, 0), Qt::LocalTime));
    FakeDocumentBook book(*server, saleBook(), 101);
    makeCart();
    ASSERT_TRUE(sold("Tea", 1, 10));
    for (int i = 0; i < 3; ++i)
        book.storeFromAnotherTill(QJsonObject{{"customer_name", "Omar"}, {"total_amount", "30"}, {"tax_amount", "4.5"},
                                              {"final_amount", "34.5"}, {"selected_payment_method", "cash"}},
                                  book.serverNow());
    AppClock::moveTo(AppClock::now().addSecs(60));
    book.setClockBack(6 * 60);
    ASSERT_TRUE(sold("Sugar", 1, 40));
    ASSERT_EQ(book.numberOf(book.stored().last()), QStringLiteral("105"));
    AppClock::moveTo(AppClock::now().addSecs(60));
    lostThenAsked(book, "Tea", 5, 10, 57.5, QStringLiteral("106"));
}

// A server 6 minutes behind whose numbering starts again: the till's 101
// (Tea × 2) and 102 were answered 16 minutes before; Tea × 2 = 23.00 is
// stored as the new 101, its reply lost. The list's newest number is below
// the till's: no number proves 101 older than the attempt.
TEST_F(ProvesOrAsksSale, ARenumberedServerSixMinutesBehindAsksInsteadOfPostingASecondInvoice) {
    const TestClock::At start(QDateTime(QDate(2027, 3, 1), QTime(10, 0), Qt::LocalTime));
    FakeDocumentBook book(*server, saleBook(), 101);
    book.setClockAhead(-6 * 60);
    makeCart();
    ASSERT_TRUE(sold("Tea", 2, 10));
    ASSERT_TRUE(sold("Coffee", 6, 20));
    AppClock::moveTo(AppClock::now().addSecs(16 * 60));
    book.restoreFromBackup(101);
    lostThenAsked(book, "Tea", 2, 10, 23, QStringLiteral("101"));
}

// The repeat sale: the same cart as the till's previous sale, dropped
// before the server stored it, whatever the server's clocks say: the list
// shows only the till's own earlier invoice, under the newest number the
// till held, so the sale is posted again with no question, once.
TEST_F(ProvesOrAsksSale, ARepeatSaleDroppedBeforeTheServerStoredItIsPostedAgainWithNoQuestion) {
    const struct {
        const char* name;
        qint64 clockAhead;
        qint64 storedAhead;
    } clocks[] = {{"10 minutes behind", -600, 0}, {"on time", 0, 0}, {"10 minutes ahead", 600, 0},
                  {"stored times 6 minutes behind", 0, -360}, {"stored times 6 minutes ahead", 0, 360}};
    const TestClock::At start(QDateTime(QDate(2027, 3, 1), QTime(10, 0), Qt::LocalTime));
    FakeDocumentBook book(*server, saleBook(), 301);
    makeCart();
    for (const auto& k : clocks) {
        SCOPED_TRACE(k.name);
        book.setClockAhead(k.clockAhead);
        book.setStoredTimesAhead(k.storedAhead);
        AppClock::moveTo(AppClock::now().addSecs(120));
        ASSERT_TRUE(sold("Tea", 2, 10));
        const qsizetype before = book.stored().size();
        book.dropNextUnstored();
        AppClock::moveTo(AppClock::now().addSecs(15));
        ringUp("Tea", 2, 10);
        ASSERT_TRUE(save());
        ASSERT_EQ(book.stored().size(), before);
        dialogs->clear();
        ASSERT_TRUE(save());
        EXPECT_FALSE(askedSince(0)) << dialogs->lastRequest().message.toStdString();
        EXPECT_TRUE(cart->cartItems.isEmpty());
        EXPECT_EQ(book.stored().size(), before + 1);
    }
}

// A mark an earlier version wrote (the answer's times kept, no number held):
// the newest number the till's kept file holds stands for it, so the repeat
// lost before the server stored it is still posted again with no question.
TEST_F(ProvesOrAsksSale, AnEarlierVersionsMarkReadsTheNumberHeldFromTheKeptNumbers) {
    const TestClock::At start(QDateTime(QDate(2027, 3, 1), QTime(10, 0), Qt::LocalTime));
    FakeDocumentBook book(*server, saleBook(), 401);
    makeCart();
    ASSERT_TRUE(sold("Tea", 2, 10));
    ringUp("Tea", 2, 10);
    const OnlineSaleGuard::Mark mark = OnlineSaleGuard::markOf(SalesCarts::saleInput(*cart), AppClock::now().addSecs(30));
    QFile file(SalesCarts::guard(*cart).markPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral(R"({"at":"%1","branch_id":"%2","total_amount":%3,"tax_amount":%4,"final_amount":%5,)"
                              R"("payment_method":"%6","customer_name":"Ali","answered":"%1","server":"%7"})")
                   .arg(mark.at.toString(Qt::ISODateWithMs), mark.branchId)
                   .arg(mark.totalAmount)
                   .arg(mark.taxAmount)
                   .arg(mark.finalAmount)
                   .arg(mark.paymentMethod, mark.at.toUTC().toString(Qt::ISODateWithMs))
                   .toUtf8());
    file.close();
    ASSERT_TRUE(SalesCarts::guard(*cart).pending().has_value());
    EXPECT_TRUE(SalesCarts::guard(*cart).pending()->heldBefore.isEmpty());
    AppClock::moveTo(AppClock::now().addSecs(60));
    dialogs->clear();
    ASSERT_TRUE(save());
    EXPECT_FALSE(askedSince(0)) << dialogs->lastRequest().message.toStdString();
    EXPECT_TRUE(cart->cartItems.isEmpty());
    EXPECT_EQ(book.stored().size(), 2);
}
