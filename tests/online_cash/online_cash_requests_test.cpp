/*
 * Checks what the online treasury and bank code posts to a fake company server and what it makes
 * of the answers. The first test calls the data classes directly, one operation after another, and
 * covers noisy and failed replies. The second goes through the list controllers, whose start-up
 * sends the request. In both, the reply is set before the call and the result awaited before the
 * sent fields are read.
 */
#include "controller/treasury/cash_list_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "online_cash_fixture.h"
#include "data/data_source/remote/treasury/online_cash_store.h"

#include <QJsonDocument>

#include <functional>

namespace {

class OnlineCashRequestsTest : public OnlineCashTest {};

// Every operation goes to its own address with the caller's fields in the
// caller's order, and hands back the reply or the transport's failure.
TEST_F(OnlineCashRequestsTest, EachOperationPostsItsFieldsToItsAddress) {
    // Both objects share one Crud instance and are captured by reference in the table below, so
    // they must outlive the loop.
    OnlineTreasuryData boxes(Crud::get());
    OnlineBankData banks(Crud::get());
    using Op = std::function<void(const Crud::FormFields&, QObject*, Crud::Callback)>;
    // Pairs an address with the call expected to reach it, wrapped so that operations of both
    // classes have one signature.
    struct Case {
        const char* path;
        Op op;
    };
    const QList<Case> cases{
        {"/treasury_and_bank/view_treasuries.php", [&](auto f, auto r, auto d) { boxes.getData(f, r, d); }},
        {"/treasury_and_bank/add_treasury.php", [&](auto f, auto r, auto d) { boxes.addData(f, r, d); }},
        {"/treasury_and_bank/edit_treasury.php", [&](auto f, auto r, auto d) { boxes.editData(f, r, d); }},
        {"/treasury_and_bank/delete_treasury.php", [&](auto f, auto r, auto d) { boxes.deleteData(f, r, d); }},
        {"/treasury_and_bank/view_treasury_transactions.php",
         [&](auto f, auto r, auto d) { boxes.getTreasuryTransactions(f, r, d); }},
        {"/treasury_and_bank/view_banks.php", [&](auto f, auto r, auto d) { banks.getData(f, r, d); }},
        {"/treasury_and_bank/add_bank.php", [&](auto f, auto r, auto d) { banks.addData(f, r, d); }},
        {"/treasury_and_bank/edit_bank.php", [&](auto f, auto r, auto d) { banks.editData(f, r, d); }},
        {"/treasury_and_bank/delete_bank.php", [&](auto f, auto r, auto d) { banks.deleteData(f, r, d); }},
        {"/treasury_and_bank/view_bank_transactions.php", [&](auto f, auto r, auto d) { banks.getBankTransactions(f, r, d); }},
    };
    // One receiver serves all the calls and stays alive until the last callback has been awaited.
    QObject receiver;
    for (const Case& c : cases) {
        // Adds the address to a failure message, since the same checks run for each operation.
        SCOPED_TRACE(c.path);
        const QString path = QString::fromLatin1(c.path);
        server->replyJson(path, {{"status", "empty"}});
        std::optional<CrudResult> got;
        // The names are deliberately not in alphabetical order, so sorting would show up as
        // a_first before z_last. The second value is a null string, which must still be sent as an
        // empty field.
        c.op({{QStringLiteral("z_last"), QStringLiteral("1")}, {QStringLiteral("a_first"), QString()}}, &receiver,
             [&](const CrudResult& r) { got = r; });
        ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
        // The server's status is "empty", yet the call counts as a success: this result speaks of
        // the transport, not of the data.
        EXPECT_TRUE(got->isSuccess());
        // The movement lists come back as bytes, to be read in one pass.
        const QJsonObject reply = got->body.isEmpty() ? got->data : QJsonDocument::fromJson(got->body).object();
        EXPECT_EQ(reply.value("status").toString(), "empty");
        // The requests need no clearing between rounds, because each address occurs once in the
        // table.
        ASSERT_EQ(to(path).size(), 1);
        EXPECT_EQ(order(to(path).last()), (QStringList{"z_last", "a_first"}));
        // A missing field could also read as empty here; the check of the field names above is
        // what proves that it was sent.
        EXPECT_EQ(to(path).last().form.value("a_first"), "");
    }
    // Notices printed ahead of the JSON are passed over.
    server->replyJson("/treasury_and_bank/view_banks.php", {{"status", "success"}, {"data", QJsonArray{}}},
                      "<br>Notice: x<br>");
    std::optional<CrudResult> noisy;
    banks.getData({}, &receiver, [&](const CrudResult& r) { noisy = r; });
    ASSERT_TRUE(waitFor([&] { return noisy.has_value(); }));
    // Here the reply is read from the parsed data, so the text ahead of the JSON did not stop the
    // parsing.
    EXPECT_EQ(noisy->data.value("status").toString(), "success");
    // A server that answers with an error page is a transport failure.
    server->replyHtmlError("/treasury_and_bank/view_banks.php");
    std::optional<CrudResult> failed;
    banks.getData({}, &receiver, [&](const CrudResult& r) { failed = r; });
    ASSERT_TRUE(waitFor([&] { return failed.has_value(); }));
    // Only the success flag is checked, as the page holds no JSON to read.
    EXPECT_FALSE(failed->isSuccess());
}

TEST_F(OnlineCashRequestsTest, ListsSendOnlyTheUserTypeAndTheSelectedBranch) {
    server->replyJson("/treasury_and_bank/view_treasuries.php", {{"status", "empty"}});
    server->replyJson("/treasury_and_bank/view_banks.php", {{"status", "empty"}});
    for (CashKind kind : {CashKind::Treasury, CashKind::Bank}) {
        // Held through the common base class, so one set of checks serves both kinds.
        std::unique_ptr<CashListController> c;
        if (kind == CashKind::Treasury)
            c = std::make_unique<TreasuryControllerImp>(std::make_unique<OnlineCashStore>());
        else
            c = std::make_unique<BankControllerImp>(std::make_unique<OnlineCashStore>());
        // Starting the controller is enough to send the request; the test makes no separate call
        // to load.
        c->onInit();
        ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::empty; }));
        EXPECT_TRUE(c->allRows().isEmpty());
    }
    for (const char* path : {"/treasury_and_bank/view_treasuries.php", "/treasury_and_bank/view_banks.php"}) {
        const auto sent = to(QString::fromLatin1(path));
        // Exactly one request for each list shows that starting up does not load twice.
        ASSERT_EQ(sent.size(), 1) << path;
        // The exact list of names also rules out extra fields, not just missing ones.
        EXPECT_EQ(order(sent.last()), (QStringList{"user_type", "branch_id"}));
        EXPECT_EQ(sent.last().form.value("user_type"), "admin");
        EXPECT_EQ(sent.last().form.value("branch_id"), "3");  // the first branch, for an administrator
    }
}

}  // namespace
