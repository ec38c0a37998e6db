// The shop's day in the online system: the company's server keeps the books
// and its statements take its own figures, so what the program answers for
// is what it sends (every amount in halalas, the same number the screen
// shows and the paper prints) and what it shows of the server's replies.
#include "core/functions/app_clock.h"
#include "support/client_replies.h"
#include "support/kept_papers.h"
#include "controller/accounts_reports/accounts_financial_reports_controller.h"
#include "data/data_source/remote/accounts/online_accounts_statements_store.h"
#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_store.h"
#include "controller/cashier_closure/cashier_closure_controller.h"
#include "data/data_source/remote/cashier_closure/online_cashier_closure_store.h"
#include "controller/expenses/expenses_add_controller.h"
#include "data/data_source/remote/expenses_data/online_expenses_store.h"
#include "support/purchase_carts.h"
#include "support/return_controllers.h"
#include "support/voucher_controllers.h"
#include "support/sales_carts.h"
#include "documents/sales_print/online_sales_invoice_printer.h"
#include "core/constant/app_link.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/model/customers_model.h"
#include "data/model/items_model.h"
#include "data/model/supplier_model.h"
#include "documents/print/print_output.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <memory>

namespace {

// Takes the place of the real sales printer so a test can read the sale the cart handed over for
// paper. The test block owns it and sell() gives the cart its address, so each KeptSale is paired
// with the cart of its own sale.
class KeptSale : public OnlineSalesInvoicePrinter {
public:
    // Overwrites the sale kept before, so after several prints the last one is what the test
    // reads.
    QString print(const SavedSale& sale) override {
        printed = sale;
        return {};
    }
    SavedSale printed;
};

// Without the marks that keep numbers upright in right-to-left text.
QString flat(QString s) {
    // The removed marks are the embedding and override controls U+202A to U+202E and the isolates
    // U+2066 to U+2069. contains() compares character by character, so a single mark inside or
    // between the digits of 10.35 would make the search miss a number that reads correctly on
    // paper.
    for (const QChar c : {QChar(0x202A), QChar(0x202B), QChar(0x202C), QChar(0x202D), QChar(0x202E), QChar(0x2066),
                          QChar(0x2067), QChar(0x2068), QChar(0x2069)})
        s.remove(c);
    return s;
}

}  // namespace

// Fixture for a client working against a fake company server. A test registers replies by path,
// drives a real controller, waits until the expected request has been counted, and then reads that
// request's form with last() and expectSent(). Server, preferences and paper are set up anew for
// each test, so request counts start from zero in each.
class BooksAddUp : public NavoTest {
protected:
    // These paths serve as keys in three places: registering replies, counting requests and
    // finding them again in last(). They have to match the path the client asks for, or the waits
    // run out.
    static inline const QString kSale = QStringLiteral("/sales_invoice/add_sales_invoice.php");
    static inline const QString kJournal = QStringLiteral("/journal_entries/add_journal_entry_auto.php");
    static inline const QString kReturn = QStringLiteral("/sales_invoice/returns_sales_invoice.php");

    void SetUp() override {
        NavoTest::SetUp();
        // A failed ASSERT here ends SetUp and googletest skips the test body, so nothing goes on
        // to use a server that did not start. TearDown still runs, and resetting the empty
        // pointers there does nothing.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        // The session is written before a test builds any controller. User 9 and branch 3 are the
        // same ones signInAsAdmin() has the server confirm, so change them in both places
        // together.
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
        prefs().setString(QStringLiteral("selected_branch_id"), QStringLiteral("3"));
        prefs().setBool("journal_on_invoice", true);
        // The fixture keeps a plain pointer to look at the printed papers and does not delete the
        // object itself. The registry gets the same object under the name PrintOutput, so
        // documents printed through that name land in paper->papers.
        paper = new KeptPapers;
        Services::replaceNamed(QStringLiteral("PrintOutput"), paper);
        server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"},
                                                           {"tax_number", "300000000000003"}, {"logo", ""}}}}});
        // Each sale is answered with invoice number 41. The return later looks up that same
        // number, so this value, the id in the lookup reply and the searched barcode belong
        // together.
        server->replyJson(kSale, {{"status", "success"}, {"invoice_id", 41}});
        server->replyJson(kJournal, {{"status", "success"}});
        server->replyJson(QStringLiteral("/sales_invoice/view_all_invoices.php"), {{"status", "success"}, {"data", QJsonArray{}}});
        setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        // The order matters: the cart is a client of the server, so it goes first, and the server
        // goes last, after the base class has finished its own teardown.
        cart.reset();
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }

    // An administrator of branch 3, as the company server knows them.
    void signInAsAdmin() {
        // Replaces the cashier set by SetUp, so call this before building the controller under
        // test. The manager reply repeats id 9 and branch 3 from the preferences, and the branch
        // reply supplies that same branch.
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"user_name", "u"}, {"name", "U"}, {"user_type", "admin"},
                                                           {"branch_id", "3"}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "أ"}, {"name_en", "A"}}}}});
    }

    // Both languages get the same name, so what a test finds does not depend on the language set.
    // The price is left out because it is passed to addToCart() with the unit and quantity.
    static ItemsModel item(const QString& id, const QString& en) {
        ItemsModel m;
        m.itemsId = id;
        m.itemsNameAr = en;
        m.itemsNameEn = en;
        m.itemsCategoriesId = QStringLiteral("1");
        return m;
    }
    // With nothing owed yet and a limit of 10000, the credit sale of 103.50 fits well inside what
    // Ali may owe.
    static CustomersModel ali() {
        CustomersModel c;
        c.id = QStringLiteral("5");
        c.name = QStringLiteral("Ali");
        c.balance = QStringLiteral("0");
        c.creditLimit = QStringLiteral("10000");
        return c;
    }

    // A sale of 8 boxes of tea at 10 and 5 cups at 4 through the online cart;
    // the request it sent.
    FakeCompanyServer::Request sell(const QString& method, const char* taxPercent, const char* discountPercent,
                                    bool toAli, KeptSale& kept, double* shownFinal) {
        // Assigning a new cart destroys the one of the previous sale. That is why this function
        // waits at its end until the cart has no request in flight.
        cart = SalesCarts::online();
        cart->onInit();
        cart->setPrinter(&kept);
        cart->addToCart(item("7", "Tea"), QStringLiteral("Box"), 8, 10, std::nullopt, std::nullopt);
        cart->addToCart(item("8", "Cup"), QStringLiteral("Piece"), 5, 4, std::nullopt, std::nullopt);
        // The discount percentage applies to the amount with tax, not to the bare goods. Goods of
        // 100.00 with 15 % tax make 115.00, so 10 % takes off 11.50 and 5 % takes off 5.75.
        cart->taxPercentController.setText(QString::fromLatin1(taxPercent));
        cart->discountPercentController.setText(QString::fromLatin1(discountPercent));
        if (toAli) cart->selectCustomer(ali());
        cart->paymentMethod = method;
        if (method == QLatin1String("cash")) cart->paymentKind = QStringLiteral("cash_payment");
        // More than either total this helper is used for, 103.50 and 109.25, so the money received
        // covers the sale.
        cart->receivedAmountController.setText(QStringLiteral("200"));
        *shownFinal = cart->finalAmount();
        // Counts are taken before saving because this helper runs twice against one server. The
        // second sale has to wait for a second request; waiting for a count of one would succeed
        // at once on the first sale's request.
        const int before = server->count(kSale);
        const int entries = server->count(kJournal);
        cart->saveAndPrintInvoice();
        // The server counts a request before the client has handled the answer, so isSaving must
        // have dropped as well. EXPECT is used because an ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(waitFor([this, before] { return server->count(kSale) == before + 1 && !cart->isSaving; }, 6000));
        // The journal summary is a request of its own, so the sale having arrived does not mean
        // the summary has. Callers read last(kJournal) straight after this returns and rely on
        // this wait.
        EXPECT_TRUE(waitFor([this, entries] { return server->count(kJournal) == entries + 1; }, 6000));
        // The summary's answer read before the cart goes: one left unread is
        // kept and looked up again (the stand-in numbers every sale 41).
        EXPECT_TRUE(waitFor([this] { return ClientReplies::noneInFlight(cart.get()); }, 6000));
        // If nothing arrived, the caller gets an empty request and its expectSent() checks report
        // the failure.
        return server->requests().isEmpty() ? FakeCompanyServer::Request{} : last(kSale);
    }
    // Walks the whole list and keeps the latest match, so with several requests to one path the
    // newest wins. Wait for the count to rise before calling this, or it returns the request
    // before, or an empty one when there is none.
    FakeCompanyServer::Request last(const QString& path) const {
        FakeCompanyServer::Request found;
        for (const FakeCompanyServer::Request& r : server->requests())
            if (r.path == path) found = r;
        return found;
    }
    // A sent amount is a whole number of halalas and reads as want.
    static void expectSent(const FakeCompanyServer::Request& r, const char* field, const char* want) {
        const QString sent = r.form.value(QString::fromLatin1(field));
        bool ok = false;
        const double v = sent.toDouble(&ok);
        EXPECT_TRUE(ok) << field << " = " << sent.toStdString();
        // Catches an amount sent with part of a halala: 43.155 gives 4315.5, half away from a
        // whole number. The small tolerance is for decimals that a double cannot hold exactly. The
        // text comparison below could not find this by itself, since formatting to two places
        // hides the extra digit.
        EXPECT_NEAR(v * 100, std::round(v * 100), 1e-6) << field << " = " << sent.toStdString();
        // Compared as formatted money, so 10, 10.0 and 10.00 sent by the client all count as the
        // same amount.
        EXPECT_EQ(Money::text(v), QString::fromLatin1(want)) << field;
    }

    std::unique_ptr<FakeCompanyServer> server;
    // A member rather than a local of sell(), so the cart outlives the call and TearDown can let
    // it go before the server.
    std::unique_ptr<SalesCartController> cart;
    KeptPapers* paper = nullptr;
};

// The steps share one server and build on each other. Journal entries add up across the two sales
// and the purchase, and the return at the end takes back part of the first sale, so its reply must
// repeat that sale's figures.
TEST_F(BooksAddUp, TheOnlineDaySendsWhatItShowsAndPrintsAndReturnsWhatTheInvoiceCharged) {
    // On credit at 15 % with a tenth off: 100.00, tax 15.00, 11.50 off,
    // 103.50 owed; the screen, the request, its journal summary and the
    // printed sale carry the same figures.
    {
        KeptSale kept;
        double shown = 0;
        const FakeCompanyServer::Request sale = sell("deferred", "15", "10", true, kept, &shown);
        EXPECT_EQ(Money::text(shown), "103.50");
        expectSent(sale, "total_amount", "100.00");
        expectSent(sale, "tax_amount", "15.00");
        expectSent(sale, "discount_amount", "11.50");
        expectSent(sale, "final_amount", "103.50");
        // sell() has already waited for this sale's summary, so the newest journal request belongs
        // to it.
        const FakeCompanyServer::Request entry = last(kJournal);
        // The summary's net amount is the goods before the discount, so net and tax do not add up
        // to the total: 100.00 + 15.00 - 11.50 = 103.50.
        expectSent(entry, "net_amount", "100.00");
        expectSent(entry, "tax_amount", "15.00");
        expectSent(entry, "total_amount", "103.50");
        EXPECT_EQ(Money::text(kept.printed.finalAmount), "103.50");
    }
    // For cash at 15 % with 5 % off: 5.75 off, 109.25 paid.
    {
        KeptSale kept;
        double shown = 0;
        // No customer is chosen here, as the sale is paid on the spot.
        const FakeCompanyServer::Request sale = sell("cash", "15", "5", false, kept, &shown);
        EXPECT_EQ(Money::text(shown), "109.25");
        expectSent(sale, "tax_amount", "15.00");
        expectSent(sale, "discount_amount", "5.75");
        expectSent(sale, "final_amount", "109.25");
        expectSent(last(kJournal), "total_amount", "109.25");
        EXPECT_EQ(Money::text(kept.printed.finalAmount), "109.25");
    }

    // Seven boxes of tea bought for cash at 6.15: 43.05, its tax 6.4575
    // kept as 6.46, 49.51 paid, on screen as sent.
    {
        server->replyJson(QStringLiteral("/purchases_invoice/add_purchases_invoice.php"),
                          {{"status", "success"}, {"invoice_id", "51"}});
        // One default treasury holding 5000, enough to pay the 49.51; the test does not pick a
        // treasury itself.
        server->replyJson(QStringLiteral("/treasury_and_bank/view_treasuries.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"is_default", "1"}, {"current_balance", "5000"}}}}});
        // Purchases have their own journal switch, apart from the journal_on_invoice that SetUp
        // turns on for the sales. Without the summary it asks for, the wait on kJournal below
        // would run out.
        prefs().setBool("journal_auto_purchases", true);
        PurchasesCartController purchase{std::make_unique<OnlinePurchasesStore>()};
        purchase.onInit();
        purchase.addToCart(item("7", "Tea"), QStringLiteral("Box"), 7, 6.15);
        purchase.taxPercentController.setText(QStringLiteral("15"));
        SupplierModel nile;
        nile.id = QStringLiteral("6");
        nile.name = QStringLiteral("Nile");
        nile.balance = QStringLiteral("0");
        purchase.selectSupplier(nile);
        EXPECT_EQ(Money::text(purchase.finalAmount()), "49.51");
        // The two sales have already left entries on this path, so the wait below looks for one
        // more rather than for a fixed count. The purchase path has not been used yet, so there a
        // count of 1 is enough.
        const int entries = server->count(kJournal);
        purchase.saveInvoice();
        ASSERT_TRUE(waitFor([&] { return server->count("/purchases_invoice/add_purchases_invoice.php") == 1 && !purchase.isSaving; },
                            6000));
        const FakeCompanyServer::Request bought = last(QStringLiteral("/purchases_invoice/add_purchases_invoice.php"));
        expectSent(bought, "total_amount", "43.05");
        expectSent(bought, "tax_amount", "6.46");
        expectSent(bought, "final_amount", "49.51");
        ASSERT_TRUE(waitFor([&] { return server->count(kJournal) == entries + 1; }, 6000));
        const FakeCompanyServer::Request entry = last(kJournal);
        // The journal path is shared with the sales, and the entry type shows that the request
        // read here is the purchase's.
        EXPECT_EQ(entry.form.value("entry_type"), "purchase_invoice");
        expectSent(entry, "net_amount", "43.05");
        expectSent(entry, "total_amount", "49.51");
    }

    // One box of tea of the credit sale comes back to the account: the
    // server's invoice says what it charged, and the return asks back the
    // 10.00 and its 1.50 of tax less their tenth, 1.15: 10.35, on paper too.
    ReturnsSalesInvoiceAddControllerImp page{std::make_unique<OnlineReturnsSideStore>(ReturnSide::Sales)};
    page.onInit();
    // One path answers both the lookup and the return itself, so the replies are told apart by a
    // field in the request: invoice_barcode for the lookup, return_items for the return. The
    // invoice carries its discount as an amount and no percentage, so the returned share has to
    // follow from the figures: 11.50 of 115.00 is a tenth.
    server->replyJsonWhen(
        kReturn, "invoice_barcode",
        QJsonObject{{"status", "success"},
                    {"invoice", QJsonObject{{"id", 41}, {"created_at", "2026-03-01 10:00:00"}, {"tax_percent", "15"},
                                            {"tax_amount", "15.00"}, {"total_amount", "100.00"},
                                            {"discount_amount", "11.50"}, {"final_amount", "103.50"},
                                            {"selected_payment_method", "deferred"}, {"customer_name", "Ali"},
                                            {"delivery_number", ""}}},
                    {"items", QJsonArray{QJsonObject{{"id", 1}, {"product_name", "Tea"}, {"quantity", "8"},
                                                     {"unit_price", "10"}, {"unit", "Box"}, {"total_price", "80"}},
                                         QJsonObject{{"id", 2}, {"product_name", "Cup"}, {"quantity", "5"},
                                                     {"unit_price", "4"}, {"unit", "Piece"}, {"total_price", "20"}}}}});
    server->replyJsonWhen(kReturn, "return_items", {{"status", "success"}, {"return_invoice_id", "57"}});
    page.searchInvoiceByBarcode(QStringLiteral("41"));
    // The item list is read by index right below, so a lookup that failed has to stop the test
    // here.
    ASSERT_TRUE(waitFor([&page] { return !page.isLoading() && page.invoice().has_value(); }));
    // One call puts a single box in the return, not the whole line of eight: the total expected
    // below is 10.00, not 80.00.
    page.addToReturn(page.invoiceItems().at(0));
    // The method is picked by its place in the list, so reordering the refund methods changes what
    // this test returns to.
    page.refundMethod = page.returnRefundMethod().at(2);
    dialogs->clear();
    // Questions raised while the return is processed are answered yes, since nobody is there to
    // press a button. The setting is taken back once the return is done.
    dialogs->setAutoAnswer(true);
    // Compared with an earlier count because papers printed by the steps above may already be in
    // the list.
    const qsizetype printedBefore = paper->papers.size();
    page.processReturn();
    // Both conditions are needed: the paper shows that printing took place, and the cleared
    // invoice shows that the page has finished with the return.
    ASSERT_TRUE(waitFor([&] { return paper->papers.size() > printedBefore && !page.invoice(); }, 8000));
    dialogs->setAutoAnswer(std::nullopt);
    // The lookup went to this same path, so the newest request is the right one only after the
    // wait above.
    const FakeCompanyServer::Request returned = last(kReturn);
    expectSent(returned, "total_return_amount", "10.00");
    expectSent(returned, "final_return_amount", "10.35");
    EXPECT_TRUE(flat(PdfText::text(paper->papers.last())).contains("10.35"));
    // 11.50 would be wrong on this paper in two ways: it is the discount of the whole invoice, and
    // it is also what one box costs with tax before its discount, 10.00 + 1.50.
    EXPECT_FALSE(flat(PdfText::text(paper->papers.last())).contains("11.50"));
}

// The server's books after that day (its figures as it keeps them): the
// statements show them as they come, to the halala, and balanced.
TEST_F(BooksAddUp, TheOnlineStatementsShowTheServersBooksOfTheDay) {
    signInAsAdmin();
    // The amounts are JSON values so that a row can carry either text or a number, and the code
    // doubles as the name in both languages.
    const auto row = [](const char* code, const char* type, QJsonValue debit, QJsonValue credit, QJsonValue balance) {
        return QJsonObject{{"code", code}, {"name_ar", code}, {"name_en", code}, {"account_type", type},
                           {"debit", debit}, {"credit", credit}, {"current_balance", balance}};
    };
    // Cash 109.25 in, 49.51 out; the customer 103.50 less the 10.35 return;
    // VAT 30.00 out, 1.50 and 6.46 back; sales 200.00 net of 10.00 returned
    // and 16.10 of discounts; purchases 43.05. Numbers come as text and as JSON.
    server->replyJson("/reports/trial_balance.php",
                      {{"status", "success"},
                       {"data", QJsonObject{{"accounts",
                                             QJsonArray{row("1111", "asset", "109.25", "49.51", "59.74"),
                                                        row("1120", "asset", 103.5, 10.35, 93.15),
                                                        row("2120", "liability", "7.96", "30.00", "22.04"),
                                                        row("4100", "revenue", "26.10", "200.00", "173.90"),
                                                        row("5100", "expense", 43.05, 0, 43.05)}}}}});
    // Nothing below asks for the statements to be loaded; putting the controller in the registry
    // is enough to start them, and the test just waits.
    auto* c = Services::put<AccountsFinancialReportsController>(new AccountsFinancialReportsController(std::make_unique<OnlineAccountsStatementsStore>()));
    ASSERT_TRUE(waitFor([c] {
        // A status of none counts as not finished, or the wait could pass before loading began. A
        // failed load does count as finished, and the figures below then show it.
        auto done = [](StatusRequest s) { return s != StatusRequest::loading && s != StatusRequest::none; };
        return done(c->trialStatus()) && done(c->incomeStatus()) && done(c->balanceStatus());
    }, 8000));
    EXPECT_TRUE(c->trial().isBalanced);
    // Debits: 109.25 + 103.50 + 7.96 + 26.10 + 43.05 = 289.86. Credits: 49.51 + 10.35 + 30.00 +
    // 200.00 = 289.86.
    EXPECT_EQ(Money::text(c->trial().totalDebit), "289.86");
    EXPECT_EQ(Money::text(c->trial().totalCredit), "289.86");
    // Revenue is the balance of the sales account, 200.00 less 26.10, and not its credit side.
    // Taking off the 43.05 of purchases leaves the net income of 130.85.
    EXPECT_EQ(Money::text(c->income().totalRevenue), "173.90");
    EXPECT_EQ(Money::text(c->income().totalExpenses), "43.05");
    EXPECT_EQ(Money::text(c->income().netIncome), "130.85");
    // Cash of 59.74 and the customer's 93.15. The rows hold no equity account, so the other side
    // balances only with the period's income counted as equity: 22.04 + 130.85 = 152.89.
    EXPECT_EQ(Money::text(c->balanceSheet().totalAssets), "152.89");
    EXPECT_EQ(Money::text(c->balanceSheet().totalLiabilities), "22.04");
    EXPECT_EQ(Money::text(c->balanceSheet().totalLiabilitiesAndEquity), "152.89");
    EXPECT_TRUE(c->balanceSheet().isBalanced);
    // The controller is taken out of the registry here, before TearDown lets the server go.
    Services::remove<AccountsFinancialReportsController>(true);
}

// The customer pays into the cash box on account: the typed 43.155 goes to
// the server, to the journal summary and to the screen as the 43.16 the
// voucher fixes.
TEST_F(BooksAddUp, TheOnlineReceiptSendsTheAmountTheVoucherFixes) {
    // The general journal switch and the one for vouchers are both turned on before the form is
    // built; the test ends by waiting for the summary they call for.
    prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
    prefs().setBool(QStringLiteral("journal_auto_vouchers"), true);
    const QString add = QStringLiteral("/treasury_and_bank/add_receipt_voucher.php");
    signInAsAdmin();
    server->replyJson("/treasury_and_bank/view_treasuries.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "الصندوق"}, {"name_en", "Box"}, {"current_balance", "100"}}}}});
    server->replyJson("/treasury_and_bank/view_banks.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 5}, {"bank_name_ar", "البنك"}, {"bank_name_en", "Bank"},
                                                       {"current_balance", 250}}}}});
    server->replyJson("/customers/viewcustomers.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 5}, {"name", "Ali"}}}}});
    server->replyJson("/supplier/viewsupplier.php", {{"status", "success"}, {"data", QJsonArray{}}});
    // Ali has no unpaid invoices, which leaves the payment on account as the choice the test waits
    // for after picking him.
    server->replyJson("/customers/get_unpaid_invoices.php", {{"status", "success"}, {"data", QJsonArray{}}});
    server->replyJson("/accounts/view.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 12}, {"code", "4100"}, {"name_ar", "إيراد"}, {"name_en", "Income"}}}}});
    server->replyJson("/expenses/get_expense_accounts.php", {{"status", "success"}, {"data", QJsonArray{}}});
    server->replyJson("/treasury_and_bank/generate_receipt_voucher_number.php",
                      {{"status", "success"}, {"voucher_number", "RV-5"}});
    server->replyJson(add, {{"status", "success"}, {"voucher_id", 61}});
    dialogs->setAutoAnswer(true);

    OnlineReceiptVoucherForm receipt;
    // Answers the question about paper at once with no choice, so the form is not left waiting for
    // a user.
    receipt.setPaperAsker([](const QString&, VoucherFormController::PaperAnswer answer) { answer(std::nullopt); });
    receipt.onInit();
    // The voucher number, treasuries, parties and company details come in separate replies and in
    // no fixed order. All four must be there before customer 5 is picked and the voucher added.
    ASSERT_TRUE(waitFor([&] {
        return !receipt.voucherNumber.text().isEmpty() && !receipt.treasuries().isEmpty() && !receipt.parties().isEmpty() &&
               receipt.hasCompanyInfo();
    }));
    receipt.onCustomerChanged(QStringLiteral("5"));
    // Choosing the customer starts a lookup of his invoices, and the selection settles after its
    // answer. Adding the voucher sooner could send it without that selection.
    ASSERT_TRUE(waitFor([&] { return receipt.selectedInvoiceId() == VoucherFormController::kUnderAccount; }));
    // The third decimal is a 5 on purpose: it lies right between two halalas, where rounding in
    // one place and not in another would show.
    receipt.amount.setText(QStringLiteral("43.155"));
    receipt.addVoucher();
    // This test has a server of its own, so the first journal entry is the voucher's.
    ASSERT_TRUE(waitFor([&] { return server->count(kJournal) == 1; }));
    expectSent(last(add), "amount", "43.16");
    expectSent(last(kJournal), "amount", "43.16");
}

// Fuel for the van from the cash box: the typed 23.455 is the 23.46 the
// expense, its payment voucher and its journal summary all send.
TEST_F(BooksAddUp, TheOnlineExpenseSendsOneAmountEverywhere) {
    prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
    prefs().setBool(QStringLiteral("journal_auto_expenses"), true);
    signInAsAdmin();
    // The one treasury is marked as default and holds 800, which covers the expense; the test does
    // not choose a treasury.
    server->replyJson("/treasury_and_bank/view_treasuries.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 2}, {"name_ar", "خ"}, {"name_en", "Box"}, {"current_balance", "800"},
                                                       {"is_default", 1}}}}});
    server->replyJson("/treasury_and_bank/view_banks.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 5}, {"bank_name_ar", "ب"}, {"bank_name_en", "Bank"},
                                                       {"current_balance", 1000}}}}});
    server->replyJson("/expenses/get_expense_accounts.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 36}, {"code", "5600"}, {"name_ar", "عمومية"}, {"name_en", "General"}}}}});
    server->replyJson("/expenses/addexpense.php", {{"status", "success"}, {"id", 77}});
    server->replyJson("/treasury_and_bank/generate_payment_voucher_number.php", {{"status", "success"}, {"voucher_number", "PV-12"}});
    server->replyJson("/treasury_and_bank/add_payment_voucher.php", {{"status", "success"}, {"voucher_id", 91}});

    ExpensesAddControllerImp expense{std::make_unique<OnlineExpensesStore>()};
    expense.onInit();
    // Accounts and banks arrive in separate replies, so both lists have to be filled before the
    // expense is added.
    ASSERT_TRUE(waitFor([&] { return !expense.banks.isEmpty() && !expense.expenseAccounts.isEmpty(); }));
    expense.titleController.setText(QStringLiteral("Fuel"));
    expense.descriptionController.setText(QStringLiteral("Van"));
    expense.amountController.setText(QStringLiteral("23.455"));
    expense.selectedCategory = QStringLiteral("إيجار");
    // The date comes from the application's clock, so it agrees with what the program itself takes
    // for today.
    expense.expenseDate = AppClock::today();
    expense.addExpense();
    ASSERT_TRUE(waitFor([&] { return server->count(kJournal) == 1; }));
    const FakeCompanyServer::Request stored = last(QStringLiteral("/expenses/addexpense.php"));
    expectSent(stored, "amount", "23.46");
    expectSent(stored, "net_amount", "23.46");
    expectSent(last(QStringLiteral("/treasury_and_bank/add_payment_voucher.php")), "amount", "23.46");
    const FakeCompanyServer::Request summary = last(kJournal);
    // The summary need not carry all three names; those it does carry must show the same amount as
    // the expense.
    for (const char* field : {"amount", "total_amount", "net_amount"})
        if (summary.form.contains(QString::fromLatin1(field))) expectSent(summary, field, "23.46");
}

// The shift's closing over the server's summary of the day (two cash sales,
// 209.25): the counted 209.245 is the 209.25 the screen compares, so the
// difference is 0.00 on screen and the server is sent the same count.
TEST_F(BooksAddUp, TheOnlineShiftClosingSendsTheCountTheScreenCompares) {
    const auto kind = [](const char* total, int count) { return QJsonObject{{"total", total}, {"count", count}}; };
    // The 115.00 of credit sales brought no cash, so it must stay out of the expected cash. With
    // no cash returns and nothing left from the last closure, that is 209.25, the cash sales
    // alone.
    server->replyJson("/cashier_closure/get_cashier_summary_by_user.php",
                      {{"status", "success"},
                       {"data", QJsonObject{{"cash_sales", kind("209.25", 2)}, {"network_sales", kind("0", 0)},
                                            {"deferred_sales", kind("115.00", 1)}, {"exchange_sales", kind("0", 0)},
                                            {"cash_returns", kind("0", 0)}, {"exchange_returns", kind("0", 0)},
                                            {"total_returns", kind("0", 0)}, {"last_closure_balance", "0"},
                                            {"period_info", "today"}}}});
    server->replyJson("/cashier_closure/close_cashier_account.php", {{"status", "success"}, {"closure_id", 15}, {"data", QJsonObject{}}});
    CashierClosureController closing(std::make_unique<OnlineCashierClosureStore>());
    closing.onInit();
    ASSERT_TRUE(waitFor([&] { return closing.summaryStatus != StatusRequest::loading; }, 5000));
    // Compared as typed, this count would be half a halala short of the expected 209.25. Rounded
    // first, it matches, and the difference is nil.
    closing.actualCashController.setText(QStringLiteral("209.245"));
    EXPECT_EQ(Money::text(closing.getExpectedCash()), "209.25");
    EXPECT_EQ(Money::text(closing.getCashDifference()), "0.00");
    closing.closeCashierAccount();
    ASSERT_TRUE(waitFor([&] { return server->count("/cashier_closure/close_cashier_account.php") == 1; }, 5000));
    expectSent(last(QStringLiteral("/cashier_closure/close_cashier_account.php")), "actual_cash", "209.25");
}

// A van bought on credit from the supplier: the typed cost of 1,199.995 is
// the 1,200.00 the asset, its book value and its purchase summary send,
// with the supplier it is owed to.
TEST_F(BooksAddUp, TheOnlineVanOnCreditSendsItsCostInHalalasToTheSupplier) {
    prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
    prefs().setBool(QStringLiteral("journal_auto_assets"), true);
    // Builds one entry of the chart of accounts, marked as not being a parent of others. The
    // English name is just the code.
    const auto account = [](int id, const char* code, const char* type, const QString& name) {
        return QJsonObject{{"id", id}, {"code", code}, {"name_ar", name}, {"name_en", code}, {"account_type", type}, {"is_parent", 0}};
    };
    signInAsAdmin();
    // The chart holds a vehicle account, its accumulated depreciation, the depreciation expense
    // and the suppliers' account, which is where a vehicle bought on credit is owed.
    server->replyJson("/accounts/view_final.php",
                      {{"status", "success"},
                       {"data", QJsonArray{account(21, "1230", "asset", QStringLiteral("السيارات")),
                                           account(22, "1231", "asset", QStringLiteral("مجمع إهلاك السيارات")),
                                           account(23, "5700", "expense", QStringLiteral("مصروف الإهلاك")),
                                           account(24, "2110", "liability", QStringLiteral("الموردون"))}}});
    server->replyJson("/treasury_and_bank/view_treasuries.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "خ"}, {"name_en", "Box"}, {"current_balance", "5000"},
                                                       {"account_id", 11}}}}});
    server->replyJson("/treasury_and_bank/view_banks.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 5}, {"bank_name_ar", "ب"}, {"bank_name_en", "Bank"},
                                                       {"current_balance", 9000}, {"account_id", "12"}}}}});
    server->replyJson("/supplier/viewsupplier.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 7}, {"name", "Acme"}}}}});
    server->replyJson("/fixed_assets/generate_number.php", {{"status", "success"}, {"asset_number", "FA-2026-002"}});
    server->replyJson("/fixed_assets/add.php", {{"status", "success"}, {"asset_id", 62}});
    server->replyJson("/cost_centers/view.php", {{"status", "success"}, {"data", QJsonArray{}}});

    FixedAssetsAddControllerImp van{std::make_unique<OnlineFixedAssetsStore>()};
    van.onInit();
    // The form fills itself from several replies. The supplier list must be there before supplier
    // 7 is picked, and the asset number before the asset is saved.
    ASSERT_TRUE(waitFor([&] {
        return !van.banks.isEmpty() && !van.assetAccounts.isEmpty() && !van.suppliers.isEmpty() &&
               van.assetNumber.text() == "FA-2026-002";
    }));
    van.nameAr.setText(QStringLiteral("Van"));
    // Rounding up carries through all the digits, from 1199.995 to 1200.00, so cutting off the
    // third decimal would be seen at once as 1199.99.
    van.purchaseCost.setText(QStringLiteral("1199.995"));
    van.onCategoryChanged(QStringLiteral("vehicle"));
    van.onPaymentMethodChanged(QStringLiteral("credit"));
    van.onSupplierChanged(QStringLiteral("7"));
    van.addAsset();
    ASSERT_TRUE(waitFor([&] { return server->count(kJournal) == 1; }, 8000));
    const FakeCompanyServer::Request stored = last(QStringLiteral("/fixed_assets/add.php"));
    expectSent(stored, "purchase_cost", "1200.00");
    // No depreciation has been charged on the day of purchase, so the book value equals the cost.
    expectSent(stored, "net_book_value", "1200.00");
    const FakeCompanyServer::Request summary = last(kJournal);
    EXPECT_EQ(summary.form.value("entry_type"), "asset_purchase");
    EXPECT_EQ(summary.form.value("payment_method"), "credit");
    // The server lists the supplier with a numeric id and the form sends it back as text, so it is
    // compared as text.
    EXPECT_EQ(summary.form.value("supplier_id"), "7");
    expectSent(summary, "amount", "1200.00");
}
