/*
 * Opens the online customer statement through real widgets while a loopback server plays the
 * company backend, then compares what the page shows with what the server received. A scripted
 * reply keeps answering its path until the same path is scripted again, so the tests swap a reply
 * just before the action that should fetch it. open() walks from the customer list to the
 * statement page, and the controller behind that page is looked up in the service registry, not
 * held by the test. Waiting is done on request counts, dialog counts or the controller's status,
 * because replies arrive asynchronously.
 */
#include "controller/statement/statement_view_controller.h"
#include "core/services/service_registry.h"
#include "parties/online_parties_fixture.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_statement/online_statement_view.h"
#include "statement_screen_fixture.h"
#include "support/pdf_text.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/parties/party_list_page.h"

#include <QToolButton>

namespace {

using namespace StatementScreen;

// The online statement as a user meets it, against the company server on the loopback.
class StatementOnlineScreenTest : public OnlinePartiesTest {
protected:
    // The base fixture goes first because the replies need its server, and the screens come last
    // so that whatever they request already has an answer.
    void SetUp() override {
        OnlinePartiesTest::SetUp();
        recorder = recordPrints();
        // One customer only: open() waits for a table of exactly one row, so a second entry here
        // would make it return null. Id 12 comes back later as customer_id in the write-off
        // request.
        server->replyJson("/customers/viewcustomers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 12}, {"name", "Far"}, {"balance", "1100"}, {"branch_id", "3"},
                                                           {"phone", ""}, {"email", ""}, {"address", ""}, {"tax_number", ""},
                                                           {"credit_limit", "0"}, {"commercial_register", ""},
                                                           {"building_number", ""}, {"street_name", ""}, {"district", ""},
                                                           {"city", ""}, {"postal_code", ""}, {"additional_number", ""}}}}});
        server->replyJson("/reports/customer_statement.php", statement(1100));
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    // The screens go before the base teardown. Left to the member's destructor, they would outlive
    // whatever the base takes down.
    void TearDown() override {
        screens.reset();
        OnlinePartiesTest::TearDown();
    }
    // With 1100 the reply adds up: 500 opening + 1000 invoice = 1500, less the 400 payment = 1100.
    // Only the payment's running balance and final_balance follow the argument, so for other
    // values the page must show the server's final balance, not one summed from the movements.
    static QJsonObject statement(double finalBalance) {
        return {{"status", "success"},
                {"data", QJsonObject{{"customer", QJsonObject{{"id", 12}, {"name", "Far"}, {"phone", "055"}, {"address", ""}}},
                                     {"opening_balance", 500},
                                     {"movements", QJsonArray{QJsonObject{{"date", "2024-03-15 12:00"}, {"type", "payment"},
                                                                          {"reference", "RV-9"}, {"debit", 0}, {"credit", "400"},
                                                                          {"running_balance", finalBalance}},
                                                              QJsonObject{{"date", "2024-03-10 10:00"}, {"type", "invoice"},
                                                                          {"reference", "SI-15"}, {"invoice_id", "15"}, {"debit", 1000},
                                                                          {"credit", 0}, {"running_balance", 1500}}}},
                                     {"totals", QJsonObject{{"debit", 1000}, {"credit", 400}}},
                                     {"final_balance", QString::number(finalBalance)}}}};
    }
    // Looked up on each call, since a new page may bring a new controller; settled() takes null as
    // not ready yet.
    StatementViewControllerImp* controller() const { return Services::find<StatementViewControllerImp>(); }
    // Passes at once if an earlier load already ended in success. After an action that reloads,
    // first wait for a sign of the new request.
    bool settled() {
        return waitFor([&] { return controller() && controller()->statusRequest() == StatusRequest::success; });
    }
    // Starts over from the customer list, so it can be called repeatedly within one test. Returns
    // null as soon as a step fails; callers assert on the pointer and take a new one after each
    // call.
    StatementPage* open() {
        screens->nav()->offAllNamed(QStringLiteral("/onlineCustomersView"));
        RealScreens::settle();
        auto* host = qobject_cast<QWidget*>(screens->nav()->currentPage());
        PartyListPage* list = host ? host->findChild<PartyListPage*>() : nullptr;
        if (!list) return nullptr;
        CustomDataTable* table = list->list()->table();
        if (!waitFor([&] { return table->rowCount() == 1; })) return nullptr;
        // The column is found by its action id, so reordering the list's columns does not break
        // the click.
        WindowInput::clickAction(table, 0, actionColumn(table, "statement"));
        RealScreens::settle();
        auto* view = qobject_cast<OnlineStatementView*>(screens->nav()->currentPage());
        if (!view || !settled()) return nullptr;
        RealScreens::settle();
        return view->page();
    }
    RecordingPrintOutput* recorder = nullptr;
    std::unique_ptr<RealScreens> screens;
};

TEST_F(StatementOnlineScreenTest, StatementLinkWriteOffAndPrintAgainstTheServer) {
    StatementPage* p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(labelText(p, "statementEntityName"), "Far");
    EXPECT_EQ(labelText(p, "statementBalanceValue"), "1100.00");
    CustomDataTable* table = p->movements()->table();
    // Rows keep the reply's order, newest first: row 0 is the payment, which has no invoice_id and
    // so reads as on account, and row 1 is the invoice, showing invoice_id 15 and not the
    // reference SI-15.
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_TRUE(cellText(table, 0, 1).contains(QStringLiteral("تحت الحساب")));
    EXPECT_EQ(cellText(table, 1, 2), "15");

    ASSERT_TRUE(pickDate(p->filterBar()->toField(), QDate(2024, 3, 31)));
    WindowInput::click(p->filterBar()->showButton());
    // The first request came from open(). Waiting for the second matters because the status may
    // still be the success of that first load.
    ASSERT_TRUE(waitFor([&] { return requestsTo("/reports/customer_statement.php").size() == 2; }));
    ASSERT_TRUE(settled());
    const auto shown = requestsTo("/reports/customer_statement.php").last();
    EXPECT_EQ(shown.form.value("to_date"), "2024-03-31");
    // A date that was not picked is still sent, as an empty field.
    EXPECT_EQ(shown.form.value("from_date"), "");
    EXPECT_EQ(shown.form.value("user_id"), "9");

    RealScreens::settle();
    WindowInput::click(p->chips()->chip("payment"));
    RealScreens::settle();
    EXPECT_EQ(table->rowCount(), 1);

    // Link, from the server's own lists.
    server->replyJson("/reports/get_unlinked_payments.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 44}, {"paid_amount", "400"},
                                                                              {"payment_date", "2024-03-15 12:00:00"}, {"notes", "cash"}}}}});
    server->replyJson("/reports/get_unpaid_invoices.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", "15"}, {"final_amount", 1000}, {"paid", 0},
                                                                              {"remaining", "1000"}, {"created_at", "2024-03-10"}}}}});
    server->replyJson("/reports/link_payment.php", {{"status", "success"}});
    WindowInput::click(p->actions()->linkButton());
    RealScreens::settle();
    auto* link = openDialog<LinkPaymentDialog>(p);
    ASSERT_TRUE(link);
    // The dialog fills its lists from the server after opening. clickItem() needs row 0 to exist,
    // so loading has to end first.
    ASSERT_TRUE(waitFor([&] { return !link->isLoading(); }));
    RealScreens::settle();
    clickItem(link->paymentsList(), 0);
    clickItem(link->invoicesList(), 0);
    // Cleared so that a count of 1 can only be the message for this link.
    dialogs->clear();
    WindowInput::click(link->linkButton());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تم ربط الدفعة بالفاتورة"));
    const auto sent = requestsTo("/reports/link_payment.php");
    ASSERT_EQ(sent.size(), 1);
    // Comparing the whole map also fails on an extra field, not just on a wrong value.
    EXPECT_EQ(sent.at(0).form, (QMap<QString, QString>{{"payment_id", "44"}, {"invoice_id", "15"}, {"type", "customer"}}));

    // Write off with "Full balance".
    server->replyJson("/customers/write_off.php", {{"status", "success"}});
    prefs().setBool(QStringLiteral("journal_auto_bad_debt"), false);
    RealScreens::settle();
    ASSERT_TRUE(p->actions()->writeOffButton());
    WindowInput::click(p->actions()->writeOffButton());
    RealScreens::settle();
    auto* writeOff = openDialog<WriteOffDialog>(p);
    ASSERT_TRUE(writeOff);
    WindowInput::click(writeOff->fullBalanceButton());
    // Swapped before the submit, so that the reload after the write-off finds a zero balance and
    // the label below can turn to balanced.
    server->replyJson("/reports/customer_statement.php", statement(0));
    dialogs->clear();
    WindowInput::click(writeOff->submitButton());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تم شطب الدين بنجاح"));
    const auto off = requestsTo("/customers/write_off.php");
    ASSERT_EQ(off.size(), 1);
    // The full balance of 1100 goes out with one decimal, the preference set to false becomes "0",
    // and no reason field is sent because none was typed.
    EXPECT_EQ(off.at(0).form, (QMap<QString, QString>{{"customer_id", "12"}, {"amount", "1100.0"}, {"journal_auto", "0"}}));
    ASSERT_TRUE(settled());
    RealScreens::settle();
    EXPECT_EQ(labelText(p, "statementBalanceLabel"), QStringLiteral("متوازن"));

    // Print: the company and its logo from the server.
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"name_ar", "Online Co"}, {"logo", ""}}}}});
    WindowInput::click(p->filterBar()->printButton());
    ASSERT_TRUE(waitFor([&] { return recorder->dialogPrints.size() == 1; }));
    EXPECT_TRUE(PdfText::text(recorder->dialogPrints.first().pdf).contains("Online Co"));

    // A company answer that cannot be read: the print says why.
    server->replyRaw("/company_info/viewcompanyinfo.php", "oops", 200, "text/html");
    dialogs->clear();
    WindowInput::click(p->filterBar()->printButton());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("تعذّر تجهيز الطباعة"));
    // Still the one print from before: the failed attempt reached no printer dialog.
    EXPECT_EQ(recorder->dialogPrints.size(), 1);
}

TEST_F(StatementOnlineScreenTest, SuccessWithoutDataShowsAnEmptyBalancedParty) {
    // Replaces the reply from SetUp before the page opens. The load still counts as success,
    // otherwise open() would return null.
    server->replyJson("/reports/customer_statement.php", {{"status", "success"}});
    StatementPage* p = open();
    ASSERT_TRUE(p);
    // The list row said "Far", yet the page shows a dash: the name comes from the statement reply,
    // not from the list.
    EXPECT_EQ(labelText(p, "statementEntityName"), QStringLiteral("—"));
    EXPECT_EQ(labelText(p, "statementTypeTag"), QStringLiteral("عميل"));
    EXPECT_EQ(labelText(p, "statementBalanceLabel"), QStringLiteral("متوازن"));
    EXPECT_FALSE(p->actions() && p->actions()->isVisible()) << "the body is empty";
}

TEST_F(StatementOnlineScreenTest, BalanceWordsAndWhenTheWriteOffIsOffered) {
    struct Case {
        double balance;
        const char* label;
        const char* badge;
        const char* summary;
        bool writeOff;
        const char* colour;
    };
    // One halala already makes a debtor and offers the write-off. For -40 the badge drops the
    // sign, as the word beside it tells the direction, while the summary keeps -40.00.
    const Case cases[] = {{250, "مدين", "250.00", "250.00", true, "#c0392b"},
                          {0.01, "مدين", "0.01", "0.01", true, "#c0392b"},
                          {0, "متوازن", "0.00", "0.00", false, "#c9a84c"},
                          {-40, "دائن", "40.00", "-40.00", false, "#3d6b2a"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.balance);
        server->replyJson("/reports/customer_statement.php", statement(k.balance));
        StatementPage* p = open();
        ASSERT_TRUE(p);
        EXPECT_EQ(labelText(p, "statementBalanceLabel"), QString::fromUtf8(k.label));
        EXPECT_EQ(labelText(p, "statementBalanceValue"), QString::fromLatin1(k.badge));
        EXPECT_EQ(labelText(p, "statementFinalBalance"), QString::fromLatin1(k.summary));
        // When the write-off is not offered the button is null, not merely hidden, so callers must
        // check the pointer.
        EXPECT_EQ(p->actions()->writeOffButton() != nullptr, k.writeOff);
        EXPECT_TRUE(p->findChild<QLabel*>("statementBalanceValue")->styleSheet().contains(QString::fromLatin1(k.colour)));
        EXPECT_TRUE(p->findChild<QLabel*>("statementFinalBalance")->styleSheet().contains(QString::fromLatin1(k.colour)));
        // The filter chip stays in all four cases, even where the button is absent.
        EXPECT_TRUE(p->chips()->chip("writeoff"));
    }
}

}  // namespace
