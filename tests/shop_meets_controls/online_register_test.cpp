/*
 * Runs the online invoice register against a local fake company server that knows two invoices.
 * The list reply names both, and the details reply gives their lines, one of them with a quantity
 * sent as text. The test opens the register, waits for the controller to settle on an invoice, and
 * then compares the controller's data, the visible labels and the message card. The server's
 * replies must all be in place before the page opens.
 */
#include "shop_meets_fixture.h"

#include "controller/sales/sales_invoice_view_controller.h"
#include "routes/sales_register_routes.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/register_test_kit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

namespace {

const QString kList = QStringLiteral("/sales_invoice/view_all_invoices.php");
const QString kDetails = QStringLiteral("/sales_invoice/get_invoice_details.php");

// Builds the row for the list reply and also the base of a details reply, so the two agree on the
// amounts. Total and final are equal because tax and discount are 0.
QJsonObject invoiceRow(qint64 id, double final) {
    return {{"id", id}, {"branch_id", "3"}, {"customer_name", "Walk-in"}, {"delivery_number", ""},
            {"created_at", "2026-12-28 10:00:00"}, {"selected_payment_method", "cash"}, {"total_amount", final},
            {"tax_amount", 0}, {"discount_amount", 0}, {"final_amount", final}};
}
// The quantity is a QJsonValue so that one builder can make both a number and a text.
QJsonObject detailLine(qint64 id, const QString& name, const QJsonValue& quantity, double price) {
    return {{"id", id}, {"product_name", name}, {"quantity", quantity}, {"unit_price", price},
            {"addons_price", 0}, {"total_price", 10 * price}, {"unit", "Cup"}};
}

}  // namespace

// On the stand-in company server, the newest invoice has one line whose
// quantity comes as a value the line reader does not take (the text "10"):
// the register still lists every invoice and shows that invoice's other
// line, says that a line was left out, and does not print it short.
TEST_F(WhatTheShopMeets, AnUnreadableLineIsLeftOutAndSaidAndTheRegisterShowsTheRest) {
    setLanguage("en");
    std::unique_ptr<FakeCompanyServer> server;
    ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
    RegisterTestKit::signInOnline(prefs());
    prefs().setString("userType", "admin");
    RegisterTestKit::serveManager(*server, "admin");
    RegisterTestKit::serveBranchesAndCompany(*server, {{"return_date", "7"}});
    // Handed to the server by address, so it must live for as long as the server may answer.
    QHash<qint64, QJsonObject> details;
    QJsonObject newest = invoiceRow(2, 130);
    // Tea makes 10 x 10 = 100 and Cup makes 10 x 3 = 30, which together are the invoice's 130.
    // Only the Tea quantity is text.
    newest.insert("details", QJsonArray{detailLine(20, "Tea", QStringLiteral("10"), 10), detailLine(21, "Cup", 10, 3)});
    newest.insert("payments", QJsonArray{});
    details.insert(2, newest);
    QJsonObject older = invoiceRow(1, 30);
    older.insert("details", QJsonArray{detailLine(10, "Tea", 3, 10)});
    older.insert("payments", QJsonArray{});
    details.insert(1, older);
    server->replyJson(kList, {{"status", "success"}, {"data", QJsonArray{invoiceRow(2, 130), invoiceRow(1, 30)}}});
    RegisterTestKit::serveDetails(*server, kDetails, &details);

    openOn({SalesRoutes::onlineSalesInvoiceView(), RealScreens::standIn("/onlineHome"),
            RealScreens::standIn("/onlineSalesInvoiceAdd")},
           "/onlineSalesInvoiceView");
    auto* c = Services::find<SalesInvoiceViewControllerImp>();
    ASSERT_NE(c, nullptr);
    // Also ends on a message card, so a failed load does not use up the whole wait; the assertions
    // below tell the two cases apart.
    ASSERT_TRUE(waitFor([&] { return c->currentInvoice.has_value() || messageCard(); }, 8000));
    RealScreens::settle();
    EXPECT_EQ(c->invoices.size(), 2) << "every invoice is listed";
    ASSERT_TRUE(c->currentInvoice.has_value()) << "the newest invoice shows";
    ASSERT_EQ(c->currentInvoice->details.size(), 1);
    // The name is optional, and a missing one becomes an empty string that fails the comparison.
    EXPECT_EQ(c->currentInvoice->details.first().productName.value_or(QString()), QStringLiteral("Cup"));
    // Only visible labels count, since a hidden label may carry this text without the user seeing
    // it.
    bool saysNone = false;
    for (QLabel* l : app->findChildren<QLabel*>())
        saysNone = saysNone || (l->isVisible() && l->text() == txt("215"));
    EXPECT_FALSE(saysNone) << "not \"No invoices available.\"";

    QDialog* card = messageCard();
    ASSERT_NE(card, nullptr) << "the left-out line is said";
    // The 1 is the number of lines left out: Tea is dropped and Cup stays.
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text(), txt("7502").arg(1));
    keyIntoWindow(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(messageCard(), nullptr);

    // The app goes first, while the server it talks to is still there. The server is then ended by
    // hand, because the details table was declared after it and would otherwise be destroyed
    // before it.
    app.reset();
    RealScreens::settle();
    server.reset();
}
