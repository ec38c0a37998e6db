#include "online_pos/online_pos_fixture.h"

#include "customer_display/watched_display.h"

#include "core/functions/money.h"
#include "documents/sales_print/online_sales_invoice_printer.h"
#include "support/client_replies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Keeps every sale it is asked to print.
class KeptPaper : public OnlineSalesInvoicePrinter {
public:
    // Appends a copy, so the test can compare what was handed over at print time even if the
    // controller's own record changes later.
    QString print(const SavedSale& sale) override {
        printed.append(sale);
        return {};
    }
    QList<SavedSale> printed;
};

}  // namespace

// The online cart with e-invoicing linked and active on the company server,
// the server answering the sale with invoice 41, and the real display server
// on a free port with a page stand-in that records every message.
class OnlineSavedSaleRecordTest : public OnlinePosTest {
protected:
    static inline const QString kSubmit = QStringLiteral("/zatca/sign_and_submit.php");

    void SetUp() override {
        OnlinePosTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        server->replyJson(QStringLiteral("/zatca/get_settings.php"),
                          {{"status", "success"}, {"data", QJsonObject{{"isActive", 1}}}});
        server->replyJson(kSubmit, {{"status", "success"}});
        prefs().setBool("link_zatca", true);
        // The server's company record with the mailbox password the record
        // of a sale must leave behind.
        server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"},
                                                           {"logo", ""}, {"email_password", "mailbox-secret"}}}}});
        display = WatchedDisplay::start();
        ASSERT_TRUE(display) << "the display did not start";
        // The first state has to be in before the test counts messages, or it could arrive late
        // and be taken for one the sale caused.
        ASSERT_TRUE(waitFor([&] { return display.hasFirstState(); }, 8000)) << "the page got no first state";
    }
    void TearDown() override {
        // The page goes while the base fixture still stands; the rest of the display is a member
        // and lives until the fixture itself is destroyed.
        display.page.reset();
        OnlinePosTest::TearDown();
    }

    // The cart is given only this object's address, so it is a member that outlasts the test body
    // and TearDown.
    KeptPaper paper;
    WatchedDisplay display;
};

// One sale the server accepted, one record: the paper, the e-invoice, the
// cashier's dialog and the customer's display carry the number the server
// answered and the amounts the cart sent it.
TEST_F(OnlineSavedSaleRecordTest, TheSavedSalesRecordReachesThePaperTheEInvoiceTheDialogAndTheDisplay) {
    setLanguage("en");
    SalesCartController& c = makeCart();
    // The company record arrives by its own request; saving before it came could leave the sale's
    // record without the company checked below.
    ASSERT_TRUE(waitFor([&] { return c.companyInfo.has_value(); }, 8000)) << "the company record never came";
    c.setPrinter(&paper);
    c.selectCustomer(customer("5", "Noor"));
    // Two teas at 40 and one cake at 20 make 100; 15 percent tax adds 15, so 115 is due and 150
    // received leaves 35 change.
    c.addToCart(item("7", "Tea"), std::nullopt, 2, 40);
    c.addToCart(item("8", "Cake"), std::nullopt, 1, 20);
    c.taxPercentController.setText("15");
    c.paymentKind = "cash_payment";
    c.receivedAmountController.setText("150");
    // Taken just before the save, so that the search for the payment message starts after
    // everything the filling of the cart sent.
    const int seen = display.page->count();
    c.saveAndPrintInvoice();
    ASSERT_TRUE(saveEnds());

    ASSERT_EQ(sales(), 1);
    const FakeCompanyServer::Request sent = requestsTo(kSale).first();
    const double sentFinal = sent.form.value("final_amount").toDouble();
    const double sentTax = sent.form.value("tax_amount").toDouble();
    // Fixed numbers here keep the later comparisons honest: they use the sent amounts, and would
    // also agree if every place shared one wrong sum.
    EXPECT_DOUBLE_EQ(sentFinal, 115);
    EXPECT_DOUBLE_EQ(sentTax, 15);

    ASSERT_TRUE(c.lastSavedSale.has_value());
    const SavedSale& kept = *c.lastSavedSale;
    EXPECT_EQ(kept.invoiceId, 41);
    EXPECT_DOUBLE_EQ(kept.finalAmount, sentFinal);
    EXPECT_DOUBLE_EQ(kept.taxAmount, sentTax);
    EXPECT_EQ(kept.lines.size(), 2);
    EXPECT_FALSE(kept.createdAt.isEmpty()) << "the moment the server accepted it";
    ASSERT_TRUE(kept.company.has_value());
    EXPECT_EQ(kept.company->nameEn, c.companyInfo->nameEn);
    EXPECT_FALSE(kept.company->emailPassword.has_value()) << "the record never holds the mailbox password";

    // The paper.
    ASSERT_EQ(paper.printed.size(), 1);
    const SavedSale& printed = paper.printed.first();
    EXPECT_EQ(printed.invoiceId, 41);
    EXPECT_DOUBLE_EQ(printed.totalAmount, 100);
    EXPECT_DOUBLE_EQ(printed.taxAmount, sentTax);
    EXPECT_DOUBLE_EQ(printed.finalAmount, sentFinal);
    // Fatal on purpose, since the loop over the e-invoice's lines indexes this list.
    ASSERT_EQ(printed.lines.size(), 2);
    ASSERT_TRUE(printed.customer.has_value());
    EXPECT_EQ(printed.customer->id, QString("5"));

    // The e-invoice.
    ASSERT_TRUE(waitFor([&] { return server->count(kSubmit) == 1; }, 8000));
    const FakeCompanyServer::Request einvoice = requestsTo(kSubmit).first();
    EXPECT_EQ(einvoice.form.value("invoiceId"), "41");
    EXPECT_EQ(einvoice.form.value("invoiceType"), "standard");
    EXPECT_DOUBLE_EQ(einvoice.form.value("vatAmount").toDouble(), sentTax);
    // The net amount is the final one less the tax: 115 - 15 = 100.
    EXPECT_DOUBLE_EQ(einvoice.form.value("netAmount").toDouble(), sentFinal - sentTax);
    const QJsonArray lines = QJsonDocument::fromJson(einvoice.form.value("items").toUtf8()).array();
    ASSERT_EQ(lines.size(), 2);
    // Lines are matched by position, so the e-invoice must keep the order of the printed sale as
    // well as its contents.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject line = lines.at(i).toObject();
        EXPECT_EQ(line.value("name").toString(), printed.lines.at(i).productName);
        EXPECT_DOUBLE_EQ(line.value("quantity").toDouble(), printed.lines.at(i).quantity);
        EXPECT_DOUBLE_EQ(line.value("total").toDouble(), printed.lines.at(i).totalPrice);
    }

    // The success dialog.
    const auto shown = std::find_if(dialogs->shown().cbegin(), dialogs->shown().cend(),
                                    [](const auto& s) { return s.request.id == "sale_success"; });
    ASSERT_NE(shown, dialogs->shown().cend());
    const QString message = shown->request.message;
    // Label and number are sought as one piece, so a 41 elsewhere in the message does not pass.
    EXPECT_TRUE(message.contains(txt("210") + "41")) << message.toStdString();
    EXPECT_TRUE(message.contains(txt("103") + Money::text(sentFinal))) << message.toStdString();
    EXPECT_TRUE(message.contains(txt("187") + txt("292"))) << message.toStdString();

    // The customer display.
    ASSERT_TRUE(waitFor([&] { return display.messageOfType("payment", seen).has_value(); }, 8000));
    const QJsonObject payment = *display.messageOfType("payment", seen);
    EXPECT_DOUBLE_EQ(payment.value("final_amount").toDouble(), sentFinal);
    EXPECT_DOUBLE_EQ(payment.value("received").toDouble(), 150);
    EXPECT_DOUBLE_EQ(payment.value("change").toDouble(), 150 - sentFinal);
    // Replies still on their way to the cart are let in before teardown begins.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
}
