/*
 * Tests the statement controller without widgets, its store talking to a loopback server. A call
 * on the controller becomes a form request, and the scripted reply comes back either as the
 * controller's status and statement or through a callback. The party is set before anything loads,
 * since it selects the endpoint and the id field. Linking depends on earlier calls: the unpaid
 * invoices and unlinked payments must have been fetched before a pair from them is accepted.
 * Successful links and write-offs reload the statement, which the tests measure by counting
 * requests.
 */
#include "controller/statement/statement_view_controller.h"
#include "data/data_source/remote/statement_data/online_statement_store.h"
#include "parties/online_parties_fixture.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The online statement controller against the company server on the loopback.
class StatementOnlineTest : public OnlinePartiesTest {
protected:
    // Customer 12 is the party in every test unless it is changed, hence the "12" expected in the
    // forms.
    void SetUp() override {
        OnlinePartiesTest::SetUp();
        c = std::make_unique<StatementViewControllerImp>(std::make_unique<OnlineStatementStore>());
        c->setEntity(EntityType::customer, 12);
    }
    // The controller and the store it owns go before the base teardown; as a plain member it would
    // otherwise live past it.
    void TearDown() override {
        c.reset();
        OnlinePartiesTest::TearDown();
    }
    // True means the load has ended, not that it succeeded, so the status is checked separately
    // where it matters. It returns at once if an earlier load has ended, which is why it is used
    // for the first load of a test.
    bool loaded() {
        return waitFor([&] { return c->statusRequest() == StatusRequest::success || c->statusRequest() == StatusRequest::failure; });
    }
    // Amounts and ids mix numbers, strings and null on purpose of the reading: "500" + 1000.0 -
    // "400" has to agree with the final "1100.00".
    static QJsonObject statementReply() {
        return {{"status", "success"},
                {"data", QJsonObject{{"customer", QJsonObject{{"id", 12}, {"name", "Online Ali"}, {"phone", "050"}, {"address", "Riyadh"},
                                                               {"tax_number", "300"}}},
                                     {"opening_balance", "500"},
                                     {"carried_balance", 0},
                                     {"movements", QJsonArray{QJsonObject{{"date", "2024-03-15 12:00"}, {"type", "payment"},
                                                                          {"reference", "RV-1"}, {"invoice_id", QJsonValue()},
                                                                          {"debit", 0}, {"credit", "400"}, {"running_balance", "1100"}},
                                                              QJsonObject{{"date", "2024-03-10 10:00"}, {"type", "invoice"},
                                                                          {"reference", "SI-15"}, {"invoice_id", "15"},
                                                                          {"debit", 1000.0}, {"credit", 0}, {"running_balance", 1500}}}},
                                     {"totals", QJsonObject{{"debit", "1000"}, {"credit", 400}}},
                                     {"final_balance", "1100.00"}}}};
    }
    std::unique_ptr<StatementViewControllerImp> c;
};

TEST_F(StatementOnlineTest, StatementRequestFieldsAndReplyReadLeniently) {
    server->replyJson("/reports/customer_statement.php", statementReply());
    // Without a stored id the request falls back to user_id "0" and is still sent.
    prefs().remove(QStringLiteral("id"));
    // Applying filters starts the load itself. The missing end date travels as an empty to_date,
    // not as an absent field.
    c->applyFilters(QStringLiteral("2024-03-01"), std::nullopt);
    ASSERT_TRUE(loaded());
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);
    const auto sent = requestsTo("/reports/customer_statement.php");
    ASSERT_EQ(sent.size(), 1);
    // The form is a map sorted by key and cannot show the order sent, so that is read separately.
    EXPECT_EQ(fieldOrder(sent.at(0)), (QStringList{"customer_id", "user_id", "branch_id", "from_date", "to_date"}));
    EXPECT_EQ(sent.at(0).form.value("customer_id"), "12");
    EXPECT_EQ(sent.at(0).form.value("user_id"), "0") << "no signed-in id";
    EXPECT_EQ(sent.at(0).form.value("branch_id"), "3");
    EXPECT_EQ(sent.at(0).form.value("from_date"), "2024-03-01");
    EXPECT_EQ(sent.at(0).form.value("to_date"), "");
    EXPECT_DOUBLE_EQ(c->finalBalance(), 1100);
    EXPECT_EQ(c->getEntityName(), "Online Ali");
    EXPECT_EQ(c->filteredMovements().size(), 2);
    // The filter works on the movements already loaded: one of the two is an invoice, and the
    // count changes without waiting for a reply.
    c->setMovementFilter("invoice");
    EXPECT_EQ(c->filteredMovements().size(), 1);

    // A supplier goes to its own endpoint with its own id field.
    server->replyJson("/reports/supplier_statement.php", {{"status", "success"}});
    c->setEntity(EntityType::supplier, 7);
    prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
    // Clearing the filters also starts a load; the empty from_date below shows that the 2024-03-01
    // set earlier is gone.
    c->clearFilters();
    // The status may still be the success of the customer's load, so the supplier's request has to
    // be seen as well.
    ASSERT_TRUE(waitFor([&] { return requestsTo("/reports/supplier_statement.php").size() == 1 && c->statusRequest() == StatusRequest::success; }));
    const auto sup = requestsTo("/reports/supplier_statement.php").at(0);
    EXPECT_EQ(fieldOrder(sup), (QStringList{"supplier_id", "user_id", "branch_id", "from_date", "to_date"}));
    EXPECT_EQ(sup.form.value("user_id"), "9");
    EXPECT_EQ(sup.form.value("from_date"), "");
    // The customer's 1100 and name must not linger: a success without data replaces the statement,
    // unlike a failed load.
    EXPECT_TRUE(c->statement().isEmpty()) << "success without data: an empty statement";
    EXPECT_DOUBLE_EQ(c->finalBalance(), 0);
    EXPECT_EQ(c->getEntityName(), "");
}

TEST_F(StatementOnlineTest, FailedLoadsKeepTheLastStatement) {
    server->replyJson("/reports/customer_statement.php", statementReply());
    // This good load supplies the 1100 that each failure below has to leave in place.
    c->getData();
    ASSERT_TRUE(loaded());
    struct Case {
        const char* why;
        std::function<void()> script;
    };
    // Three different ways to fail: a status word other than success, data of the wrong shape
    // under a success status, and an HTTP error.
    const Case cases[] = {
        {"status error", [&] { server->replyJson("/reports/customer_statement.php", {{"status", "failure"}}); }},
        {"data not a map", [&] { server->replyJson("/reports/customer_statement.php", {{"status", "success"}, {"data", QJsonArray{1}}}); }},
        {"server error", [&] { server->replyStatus("/reports/customer_statement.php", 500); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        k.script();
        c->getData();
        ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::failure; }));
        EXPECT_DOUBLE_EQ(c->finalBalance(), 1100);
    }
}

TEST_F(StatementOnlineTest, LinkSendsOnlyAPairFromThePartysOwnLists) {
    server->replyJson("/reports/customer_statement.php", statementReply());
    server->replyJson("/reports/get_unpaid_invoices.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 15}, {"final_amount", "1000"}, {"paid", 0},
                                                                              {"remaining", 1000}, {"created_at", "2024-03-10"}}}}});
    server->replyJson("/reports/get_unlinked_payments.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", "44"}, {"paid_amount", 400.0},
                                                                              {"payment_date", "2024-03-15 12:00:00"}, {"notes", ""}}}}});
    server->replyJson("/reports/link_payment.php", {{"status", "success"}});

    // Empty until the callback runs, so "not answered" and "answered false" stay apart.
    std::optional<bool> result;
    c->linkPayment(44, 15, [&](bool ok) { result = ok; });
    // No waiting here: a refused pair is answered before linkPayment() returns, and nothing goes
    // to the server.
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result) << "nothing offered yet";
    EXPECT_TRUE(requestsTo("/reports/link_payment.php").isEmpty());

    QVariantList invoices, payments;
    bool gotInvoices = false, gotPayments = false;
    // These two fetches also record what linkPayment() will accept, so both must have answered
    // before a pair is tried. The ids come as the number 15 and the string "44", and both have to
    // match the integers passed later.
    c->getUnpaidInvoices([&](const QVariantList& rows) { invoices = rows; gotInvoices = true; });
    c->getUnlinkedPayments([&](const QVariantList& rows) { payments = rows; gotPayments = true; });
    ASSERT_TRUE(waitFor([&] { return gotInvoices && gotPayments; }));
    ASSERT_EQ(invoices.size(), 1);
    ASSERT_EQ(payments.size(), 1);
    const auto unpaid = requestsTo("/reports/get_unpaid_invoices.php").at(0);
    EXPECT_EQ(fieldOrder(unpaid), (QStringList{"entity_id", "type"}));
    EXPECT_EQ(unpaid.form.value("type"), "customer");

    result.reset();
    // Payment 44 was offered but invoice 16 was not; one unknown side is enough to refuse the
    // pair, again without waiting.
    c->linkPayment(44, 16, [&](bool ok) { result = ok; });
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result) << "an invoice the server did not offer";

    result.reset();
    // Taken just before the link, so the check below sees exactly one further load. That check
    // does not wait, so the reload has to reach the server before the callback runs.
    const int loadsBefore = int(requestsTo("/reports/customer_statement.php").size());
    c->linkPayment(44, 15, [&](bool ok) { result = ok; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    const auto link = requestsTo("/reports/link_payment.php");
    ASSERT_EQ(link.size(), 1);
    // Map keys come out sorted, so this checks which fields were sent, not their order.
    EXPECT_EQ(link.at(0).form.keys(), (QStringList{"invoice_id", "payment_id", "type"}));
    EXPECT_EQ(link.at(0).form.value("payment_id"), "44");
    EXPECT_EQ(link.at(0).form.value("invoice_id"), "15");
    EXPECT_EQ(int(requestsTo("/reports/customer_statement.php").size()), loadsBefore + 1) << "reloaded before answering";

    // A list that is not a list is empty; a failed link is false.
    server->replyJson("/reports/get_unpaid_invoices.php", {{"status", "success"}, {"data", "none"}});
    // The flag is reset because the list still holds the earlier invoice: the callback must run
    // and replace that row with an empty list.
    gotInvoices = false;
    c->getUnpaidInvoices([&](const QVariantList& rows) { invoices = rows; gotInvoices = true; });
    ASSERT_TRUE(waitFor([&] { return gotInvoices; }));
    EXPECT_TRUE(invoices.isEmpty());
}

TEST_F(StatementOnlineTest, WriteOffFields) {
    server->replyJson("/reports/customer_statement.php", statementReply());
    server->replyJson("/customers/write_off.php", {{"status", "success"}});
    struct Case {
        double amount;
        QString reason;
        bool journal;
        QMap<QString, QString> expected;
    };
    // A reason of blanks is left out of the form, and one with outer spaces is trimmed. A whole
    // amount gets one decimal, 150 to "150.0", while 100.01 stays as it is. The preference becomes
    // "0" or "1".
    const Case cases[] = {
        {150, QStringLiteral("   "), false, {{"customer_id", "12"}, {"amount", "150.0"}, {"journal_auto", "0"}}},
        {100.01, QStringLiteral(" هرب "), true, {{"customer_id", "12"}, {"amount", "100.01"}, {"journal_auto", "1"}, {"reason", "هرب"}}},
    };
    for (const Case& k : cases) {
        // Forgets the previous case, so that the counts of 1 below belong to this write-off and
        // its reload alone.
        server->clearRequests();
        prefs().setBool(QStringLiteral("journal_auto_bad_debt"), k.journal);
        std::optional<bool> result;
        c->writeOffBadDebt(k.reason, k.amount, [&](bool ok) { result = ok; });
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
        EXPECT_TRUE(*result);
        const auto sent = requestsTo("/customers/write_off.php");
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.at(0).form, k.expected);
        EXPECT_EQ(requestsTo("/reports/customer_statement.php").size(), 1) << "reloaded";
    }
    // A refusal by the server still has to run the callback, with false, so that a caller is not
    // left waiting.
    server->replyJson("/customers/write_off.php", {{"status", "failure"}});
    std::optional<bool> result;
    c->writeOffBadDebt(std::nullopt, 5, [&](bool ok) { result = ok; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
}

TEST_F(StatementOnlineTest, PrintDataTakesTheCompanyAndItsLogoFromTheServer) {
    server->replyJson("/reports/customer_statement.php", statementReply());
    // The statement is loaded first: its party, totals and from-date are expected again in the
    // print data.
    c->applyFilters(QStringLiteral("2024-01-01"), std::nullopt);
    ASSERT_TRUE(loaded());
    // The length is given explicitly: the byte 0x89 and fourteen characters. The bytes need not
    // form a real image, since they are only compared.
    const QByteArray logo("\x89PNG-not-really", 15);
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"name_ar", "شركة"}, {"name_en", "Co"}, {"phone", "011"},
                                                                              {"address", "Jeddah"}, {"tax_number", "399"},
                                                                              {"logo", "l.png"}}}}});
    // The company record gives just the file name l.png; the bytes come from a second request
    // under /upload/logo/.
    server->replyRaw("/upload/logo/l.png", logo, 200, "image/png");
    // The outer optional tells whether the callback has run, the inner one whether it delivered a
    // record.
    std::optional<std::optional<StatementPrintData>> got;
    c->buildStatementPrintData([&](const std::optional<StatementPrintData>& d) { got = d; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    ASSERT_TRUE(got->has_value());
    // Refers into got, so it must not be used after the reset further down.
    const StatementPrintData& d = **got;
    EXPECT_EQ(d.companyName, "شركة");
    EXPECT_EQ(d.companyTaxNumber, "399");
    EXPECT_EQ(d.logoBytes.value_or(QByteArray()), logo);
    EXPECT_EQ(d.entityName, "Online Ali");
    EXPECT_EQ(d.entityTaxNumber, "300");
    EXPECT_EQ(d.fromDate.value_or(QString()), "2024-01-01");
    // An open end date stays absent here, whereas the request form sends it as an empty string.
    EXPECT_FALSE(d.toDate.has_value());
    EXPECT_DOUBLE_EQ(d.openingBalance, 500);
    EXPECT_DOUBLE_EQ(d.totalDebit, 1000);
    EXPECT_DOUBLE_EQ(d.finalBalance, 1100);
    EXPECT_EQ(d.movements.size(), 2);

    // A company answer that is not JSON: no record.
    server->replyRaw("/company_info/viewcompanyinfo.php", "<html>", 200, "text/html");
    // Emptied so that the wait ends on the second answer, not on the first one still stored.
    got.reset();
    c->buildStatementPrintData([&](const std::optional<StatementPrintData>& d2) { got = d2; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    // The callback did run but carries no record: without a readable company answer there is no
    // partly filled print.
    EXPECT_FALSE(got->has_value());
}

}  // namespace
