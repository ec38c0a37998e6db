/*
 * Runs the expense controllers and pages for adding, listing, editing, deleting and reporting with
 * the online store, and checks both what they send to the fake server and what they show. Saving
 * an expense is a chain in which each reply feeds the next request: the expense, a voucher number,
 * the payment voucher, then the journal entry. Tests therefore wait for the last step they need
 * and read the earlier requests afterwards. Navigation and print output are replaced by recorders
 * where a test needs to see them, and two tests open the real window.
 */
#include "controller/expenses/expenses_add_controller.h"
#include "data/data_source/remote/expenses_data/online_expenses_store.h"
#include "controller/expenses/expenses_edit_controller.h"
#include "controller/expenses/expenses_view_controller.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/service_registry.h"
#include "expense_window_steps.h"
#include "online_expenses_fixture.h"
#include "screen/online_screen/online_expenses/online_expenses_add.h"
#include "screen/online_screen/online_expenses/online_expenses_view.h"
#include "support/app_window.h"
#include "documents/print/print_output.h"
#include "widget/expenses/expense_invoice_dialog.h"
#include "support/company_server_session.h"
#include "support/pdf_text.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/expenses/expenses_list_page.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "support/navo_test.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace {


TEST_F(OnlineExpensesTest, TaxOffSendsTheTypedAmountVoucherAndSummaryInOrder) {
    auto c = filled(QStringLiteral("150"));
    EXPECT_EQ(c->selectedTreasuryId.value_or(""), "2");  // the default box
    EXPECT_EQ(c->selectedAccountId.value_or(0), 36);      // the account coded 5600
    EXPECT_EQ(c->selectedBranchId().value_or(""), "3");
    c->addExpense();
    // The journal entry is the last request of the save, so once it has arrived the expense and
    // voucher requests are recorded too.
    ASSERT_TRUE(waitFor([&] { return server->count("/journal_entries/add_journal_entry_auto.php") == 1; }));
    const auto expense = to("/expenses/addexpense.php").value(0);
    // The whole list is compared, so a field that is added, dropped or moved fails the test.
    EXPECT_EQ(order(expense), (QStringList{"title", "description", "amount", "category", "expense_date", "branch_id", "account_id",
                                           "account_name", "net_amount", "tax_amount", "tax_percent"}));
    // The typed amount goes out untouched, while the computed net and tax always carry two
    // decimals here, even for zero.
    EXPECT_EQ(expense.form.value("amount"), "150");
    EXPECT_EQ(expense.form.value("net_amount"), "150.00");
    EXPECT_EQ(expense.form.value("tax_amount"), "0.00");
    EXPECT_EQ(expense.form.value("tax_percent"), "0.00");
    EXPECT_EQ(expense.form.value("account_id"), "36");
    const auto voucher = to("/treasury_and_bank/add_payment_voucher.php").value(0);
    // Fields that do not apply are still sent: a cash payment carries an empty bank_id instead of
    // leaving it out.
    EXPECT_EQ(order(voucher), (QStringList{"branch_id", "voucher_number", "voucher_date", "amount", "payment_method", "treasury_id",
                                           "bank_id", "payment_to", "payee_id", "payee_name", "expense_type", "description", "notes",
                                           "source", "source_id", "created_by"}));
    EXPECT_EQ(voucher.form.value("amount"), "150");
    EXPECT_EQ(voucher.form.value("voucher_number"), "PV-12");
    EXPECT_EQ(voucher.form.value("treasury_id"), "2");
    EXPECT_EQ(voucher.form.value("bank_id"), "");
    EXPECT_EQ(voucher.form.value("notes"), QStringLiteral("سند صرف تلقائي - مصروف رقم 77"));
    EXPECT_EQ(voucher.form.value("source_id"), "77");
    EXPECT_EQ(voucher.form.value("created_by"), "9");
    const auto summary = to("/journal_entries/add_journal_entry_auto.php").value(0);
    // The entry refers to the voucher id 91 from the voucher reply, not to expense 77.
    EXPECT_EQ(summary.form.value("reference_id"), "91");
    EXPECT_EQ(summary.form.value("expense_account_id"), "36");
    // A separate wait is needed: the server counts the journal request before the controller has
    // handled its reply and shown the message.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
}

// Three departures from the usual save at once: the new id comes as expense_id, no voucher number
// can be fetched, and the journal entry is switched off. The save must still end in the success
// message.
TEST_F(OnlineExpensesTest, ExpenseIdFallbackFailedNumberAndSwitchOff) {
    prefs().setBool(QStringLiteral("journal_auto_expenses"), false);
    server->replyJson("/expenses/addexpense.php", {{"status", "success"}, {"expense_id", "88"}});
    server->replyStatus("/treasury_and_bank/generate_payment_voucher_number.php", 404);
    auto c = filled(QStringLiteral("100"));
    // Tax is added on top of the typed amount here: 100 net plus 15 percent is 115.00, unlike the
    // inclusive case, where the typed figure already holds the tax.
    c->useTax = true;
    c->addExpense();
    // No journal request will come in this test, so the final dialog marks the end of the save.
    // Only after it does a count of 0 below mean anything.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    const auto expense = to("/expenses/addexpense.php").value(0);
    EXPECT_EQ(expense.form.value("amount"), "115.00");
    EXPECT_EQ(expense.form.value("net_amount"), "100.00");
    EXPECT_EQ(expense.form.value("tax_amount"), "15.00");
    EXPECT_EQ(expense.form.value("tax_percent"), "15.00");
    const auto voucher = to("/treasury_and_bank/add_payment_voucher.php").value(0);
    // A failed number request does not stop the payment; the voucher goes out with this fixed text
    // as its number.
    EXPECT_EQ(voucher.form.value("voucher_number"), "PV-AUTO");
    EXPECT_EQ(voucher.form.value("source_id"), "88");
    EXPECT_EQ(server->count("/journal_entries/add_journal_entry_auto.php"), 0);
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
}

TEST_F(OnlineExpensesTest, PictureGoesAsTheFilesPartBeforeTheFieldsInOrder) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString path = tempPath() + "/bill.png";
    ASSERT_TRUE(picture.save(path));
    auto c = filled(QStringLiteral("150"));
    c->invoiceImage = path;
    c->addExpense();
    // The voucher follows the expense reply, so the upload is complete and recorded by then.
    ASSERT_TRUE(waitFor([&] { return server->count("/treasury_and_bank/add_payment_voucher.php") == 1; }));
    const auto expense = to("/expenses/addexpense.php").value(0);
    // Parts exist only in a multipart request, so this shows that the picture changed the form of
    // the request. It also guards the indexing below.
    ASSERT_FALSE(expense.parts.isEmpty());
    EXPECT_EQ(expense.parts[0].name, "files");
    // Just the file's name is sent, not the folder it was picked from.
    EXPECT_EQ(expense.parts[0].fileName, "bill.png");
    // Skips the picture's part. The remaining fields must match those sent without a picture, in
    // the same order.
    EXPECT_EQ(order(expense).mid(1), (QStringList{"title", "description", "amount", "category", "expense_date", "branch_id",
                                                  "account_id", "account_name", "net_amount", "tax_amount", "tax_percent"}));
}

TEST_F(OnlineExpensesTest, FailedVoucherIsAWarningNamingIt) {
    server->replyJson("/treasury_and_bank/add_payment_voucher.php", {{"status", "error"}, {"message", "box closed"}});
    auto c = filled(QStringLiteral("100"));
    c->addExpense();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    // The server has already accepted the expense when it refuses the voucher, so this is neither
    // a success nor a plain error. The warning carries the server's own words, and the error log
    // keeps them too.
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_TRUE(dialogs->lastRequest().message.contains("box closed"));
    EXPECT_TRUE(ErrorLogService::getEntries().join("\n").contains("box closed"));
    // Without a voucher there is no id for an entry to refer to, so the chain stops here.
    EXPECT_EQ(server->count("/journal_entries/add_journal_entry_auto.php"), 0);
}

// The refusal comes at the first request, so no voucher may follow. The form returns to its idle
// state with the typed amount, ready to be corrected and sent again.
TEST_F(OnlineExpensesTest, RefusedExpenseKeepsTheFormAndSaysWhy) {
    server->replyJson("/expenses/addexpense.php", {{"status", "error"}, {"message", "duplicate"}});
    auto c = filled(QStringLiteral("100"));
    c->addExpense();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, "duplicate");
    EXPECT_EQ(c->statusRequest(), StatusRequest::none);
    EXPECT_EQ(c->amountController.text(), "100");
    EXPECT_EQ(server->count("/treasury_and_bank/add_payment_voucher.php"), 0);
}

TEST_F(OnlineExpensesTest, BalanceShownIsCheckedBeforeSending) {
    // One cent more than the 800 in the default box, which is the balance the form has loaded.
    auto c = filled(QStringLiteral("800.01"));
    c->addExpense();
    // No wait here: the check works on figures already in memory and answers within addExpense,
    // before anything is sent.
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("رصيد الخزينة غير كافٍ، المتوفر: 800.00"));
    EXPECT_EQ(server->count("/expenses/addexpense.php"), 0);
}

TEST_F(OnlineExpensesTest, BranchChangeReloadsBoxesBanksAndAccounts) {
    auto c = filled(QStringLiteral("100"));
    // Loading the form has already asked for the boxes, so the reload is measured against this
    // count.
    const int before = server->count("/treasury_and_bank/view_treasuries.php");
    server->replyJson("/treasury_and_bank/view_treasuries.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 40}, {"name_ar", "ب4"}, {"name_en", "B4"}, {"current_balance", "50"}}}}});
    c->onBranchChanged(QStringLiteral("4"));
    // The old choice is dropped at once, before the reply, so a box of the previous branch cannot
    // stay selected while the new list loads.
    EXPECT_FALSE(c->selectedTreasuryId.has_value());
    // Box 40 is not marked as default and is still chosen, as the only one in the branch.
    ASSERT_TRUE(waitFor([&] { return c->selectedTreasuryId == QStringLiteral("40"); }));
    EXPECT_EQ(server->count("/treasury_and_bank/view_treasuries.php"), before + 1);
    EXPECT_EQ(to("/treasury_and_bank/view_treasuries.php").last().form.value("branch_id"), "4");
    EXPECT_EQ(to("/expenses/get_expense_accounts.php").last().form.value("branch_id"), "4");
}

TEST_F(OnlineExpensesTest, ListAsksByUserTypeAndFiltersInMemory) {
    server->replyJson("/expenses/viewexpenses.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 12}, {"branch_id", 3}, {"expense_title", "fuel"},
                                                       {"expense_amount", "150"}, {"expense_category", "إيجار"},
                                                       {"expense_date", "2025-03-05"}},
                                           QJsonObject{{"id", 13}, {"branch_id", 4}, {"expense_title", "rent"},
                                                       {"expense_amount", 20.5}, {"expense_category", "إيجار"},
                                                       {"expense_date", "2025-03-06"}}}}});
    ExpensesViewControllerImp admin{std::make_unique<OnlineExpensesStore>()};
    admin.onInit();
    ASSERT_TRUE(waitFor([&] { return admin.allExpenses().size() == 2; }));
    // An admin's request names no branch, so the list covers all of them.
    EXPECT_EQ(order(to("/expenses/viewexpenses.php").last()), QStringList{"user_type"});
    // Amounts are summed whether they came as text or as a number: "150" + 20.5 = 170.5.
    EXPECT_NEAR(admin.getTotalAmount(), 170.5, 1e-9);
    admin.applyBranchFilter(QStringLiteral("4"));
    // Branch 4 keeps only the rent row. The filter works on the rows already loaded.
    ASSERT_EQ(admin.filteredExpenses().size(), 1);
    // The search keeps the branch shown in the filter.
    admin.search(QStringLiteral("FUEL"));
    // The fuel row belongs to branch 3, so with branch 4 still chosen the search finds nothing.
    EXPECT_TRUE(admin.filteredExpenses().isEmpty());
    admin.clearFilters();
    // One row and not two: clearing removes the search text but leaves the branch filter in force.
    EXPECT_EQ(admin.filteredExpenses().size(), 1);

    signIn("cashier");
    ExpensesViewControllerImp cashier{std::make_unique<OnlineExpensesStore>()};
    cashier.onInit();
    // The fake server sends both rows whatever it is asked, and both are kept. Limiting a cashier
    // to one branch is done by the branch_id in the request, not by dropping rows here.
    ASSERT_TRUE(waitFor([&] { return cashier.allExpenses().size() == 2; }));
    const auto asked = to("/expenses/viewexpenses.php").last();
    EXPECT_EQ(order(asked), (QStringList{"user_type", "branch_id"}));
    EXPECT_EQ(asked.form.value("branch_id"), "3");

    // An "empty" answer is a state of its own, not an error, and the rows from the earlier load
    // must go.
    server->replyJson("/expenses/viewexpenses.php", {{"status", "empty"}});
    cashier.getData();
    ASSERT_TRUE(waitFor([&] { return cashier.statusRequest() == StatusRequest::empty; }));
    EXPECT_TRUE(cashier.filteredExpenses().isEmpty());
}

TEST_F(OnlineExpensesTest, DeleteSendsIdAndInvoiceAndDropsTheRow) {
    server->replyJson("/expenses/viewexpenses.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 12}, {"expense_title", "a"}, {"expense_amount", "1"},
                                                       {"expense_invoice", "x.png"}, {"expense_date", "2025-03-05"}}}}});
    server->replyJson("/expenses/deleteexpense.php", {{"status", "success"}});
    ExpensesViewControllerImp c{std::make_unique<OnlineExpensesStore>()};
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return c.allExpenses().size() == 1; }));
    bool deleted = false;
    // The callback reports the outcome once the server has replied, so the list is checked only
    // after it.
    c.deleteExpense(QStringLiteral("12"), QStringLiteral("x.png"), [&](bool ok) { deleted = ok; });
    ASSERT_TRUE(waitFor([&] { return deleted; }));
    // The staged list reply still contains row 12, so the list is empty only because the
    // controller removed the row from memory.
    EXPECT_TRUE(c.allExpenses().isEmpty());
    const auto sent = to("/expenses/deleteexpense.php").value(0);
    // The invoice's file name goes along with the id.
    EXPECT_EQ(order(sent), (QStringList{"id", "invoice"}));
    EXPECT_EQ(sent.form.value("invoice"), "x.png");
}

// Takes the place of the program's navigator: it records route names and opens nothing. Only `to`
// replaces the arguments, back does nothing, and the result callback is not run, so code that
// waits for a page to return a result will not continue.
class OnlineEditNavigator : public Navigator {
public:
    QVariant args;
    QStringList went;
    void to(const QString& name, const QVariant& a, ResultCallback) override { went << name, args = a; }
    void off(const QString& name, const QVariant&) override { went << name; }
    void offAllNamed(const QString& name, const QVariant&) override { went << name; }
    void back(const QVariant&) override {}
    QString currentRoute() const override { return QStringLiteral("/onlineExpensesEdit"); }
    QVariant arguments() const override { return args; }
    QStringList stack() const override { return {}; }
};

TEST_F(OnlineExpensesTest, EditAlwaysSendsInvoiceOldAndUnchangedSendsNothing) {
    auto* nav = new OnlineEditNavigator;
    // No invoice and no tax amount are given, so the request below shows what is sent for them: an
    // empty invoiceold and a tax of "0".
    ExpensesModel m = ExpensesModel::fromJson({{"id", "12"}, {"branch_id", "3"}, {"expense_title", "a"}, {"expense_description", "b"},
                                              {"expense_amount", "150"}, {"expense_category", "إيجار"},
                                              {"expense_date", "2025-03-05"}, {"net_amount", "150"}});
    // The edit controller gets its expense from the navigator's arguments, so they must be in
    // place and the navigator registered before onInit.
    nav->args = QVariantMap{{"expenseModel", QVariant::fromValue(m)}};
    Services::put<Navigator>(nav, true);
    server->replyJson("/expenses/editexpense.php", {{"status", "success"}});
    ExpensesEditControllerImp c{std::make_unique<OnlineExpensesStore>()};
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return c.branches().isBranchesLoaded(); }));
    // Nothing has been changed yet, so this call must end with a message and send no request.
    c.editExpense();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("35"));
    EXPECT_EQ(server->count("/expenses/editexpense.php"), 0);

    // One changed field is enough to send the edit, and the request then carries all fields, not
    // just the changed one.
    c.titleController.setText(QStringLiteral("b"));
    c.editExpense();
    ASSERT_TRUE(waitFor([&] { return server->count("/expenses/editexpense.php") == 1; }));
    const auto sent = to("/expenses/editexpense.php").value(0);
    EXPECT_EQ(order(sent), (QStringList{"branch_id", "title", "description", "amount", "category", "expense_date", "id", "invoiceold",
                                        "net_amount", "tax_amount", "tax_percent"}));
    // Sent even when the expense has no picture.
    EXPECT_EQ(sent.form.value("invoiceold"), "");
    EXPECT_EQ(sent.form.value("amount"), "150");
    // Amounts that were not edited go back as they were loaded, without the two decimals that the
    // add form gives its computed figures.
    EXPECT_EQ(sent.form.value("tax_amount"), "0");
    EXPECT_EQ(sent.form.value("net_amount"), "150");
}

TEST_F(OnlineExpensesTest, TheListOpensTheOnlineFormsAndHandsTheEditFormItsExpense) {
    auto* nav = new OnlineEditNavigator;
    Services::put<Navigator>(nav, true);
    ExpensesViewControllerImp c{std::make_unique<OnlineExpensesStore>()};
    c.goToAddExpense();
    c.goToEditExpense(ExpensesModel::fromJson({{"id", "12"}, {"expense_amount", "150"}}));
    EXPECT_EQ(nav->went, (QStringList{"/onlineExpensesAdd", "/onlineExpensesEdit"}));
    // Holds what the last `to` call passed, which is why the edit form is opened second.
    const QVariant handed = nav->args.toMap().value("expenseModel");
    ASSERT_TRUE(handed.canConvert<ExpensesModel>());
    EXPECT_EQ(handed.value<ExpensesModel>().id, "12");
}

// The online list and entry page in the program's window, fed by the server.
TEST_F(OnlineExpensesTest, PagesShowTheServersListAndChoicesAndSaveThroughTheWindow) {
    dialogs->setAutoAnswer(true);
    server->replyJson("/expenses/viewexpenses.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 12}, {"branch_id", 3}, {"expense_title", "fuel"},
                                                       {"expense_amount", "150"}, {"expense_category", "إيجار"},
                                                       {"expense_date", "2025-03-05"}}}}});
    auto window = std::make_unique<AppWindow>();
    // Set before the page opens, so the texts compared below are the English ones.
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/onlineExpensesView"));
    auto* view = window->page<OnlineExpensesView>();
    ASSERT_TRUE(view && view->page());
    CustomDataTable* table = view->page()->list()->table();
    ASSERT_TRUE(waitFor([&] { return table->model()->rowCount() == 1; }));
    // The category comes from the server in Arabic and is translated for display only.
    EXPECT_EQ(table->model()->index(0, 2).data().toString(), "Rent");
    EXPECT_EQ(view->page()->totalLabel()->text(), "150.00");

    WindowInput::click(view->page()->list()->addButton());
    // The page is created in answer to the click, so its widgets can be looked up only once it
    // exists.
    ASSERT_TRUE(waitFor([&] { return window->page<OnlineExpensesAdd>() != nullptr; }));
    auto* add = window->page<OnlineExpensesAdd>();
    FormScreen* form = add->form();
    auto* treasury = form->findChild<DropdownField*>(QStringLiteral("expenseTreasuryField"));
    // The lists arrive from the server after the page is built. Until both boxes are in, the
    // default choice cannot be checked.
    ASSERT_TRUE(waitFor([&] { return treasury->comboBox()->count() == 2; }));
    EXPECT_EQ(treasury->comboBox()->currentText(), "Box2");
    auto* account = form->findChild<DropdownField*>(QStringLiteral("_AccountDropdown"));
    ASSERT_TRUE(waitFor([&] { return account->comboBox()->currentText() == QStringLiteral("5600 - General"); }));
    auto* branch = form->findChild<BranchSelectorWidget*>(QStringLiteral("expenseBranchField"));
    ASSERT_TRUE(branch);
    EXPECT_TRUE(waitFor([&] { return branch->isVisible(); }));

    using namespace ExpenseWindowSteps;
    ASSERT_TRUE(typeInto(line(form, 0), QStringLiteral("Paper")));
    typeDescription(form, QStringLiteral("A4"));
    // Text lines are reached by position. The one at index 2 is the amount, as the "40" in the
    // request below confirms.
    ASSERT_TRUE(typeInto(line(form, 2), QStringLiteral("40")));
    ASSERT_TRUE(choose(form->findChild<DropdownField*>(QStringLiteral("expenseCategoryField")), QStringLiteral("Stationery")));
    ASSERT_TRUE(pickDate(form->findChild<DateField*>(QStringLiteral("expenseDateField")), QDate(2025, 3, 6)));
    submit(form);
    ASSERT_TRUE(waitFor([&] { return server->count("/journal_entries/add_journal_entry_auto.php") == 1; }))
        << dialogs->lastRequest().message.toStdString();
    const auto sent = to("/expenses/addexpense.php").value(0);
    // The user picked "Stationery", but the request carries the Arabic value: the display language
    // must not change what is stored.
    EXPECT_EQ(sent.form.value("category"), QStringLiteral("قرطاسية ومواد مكتبية"));
    EXPECT_EQ(sent.form.value("expense_date"), "2025-03-06");
    EXPECT_EQ(sent.form.value("amount"), "40");
    // The box was not touched in the window, so the default one, box 2, pays.
    EXPECT_EQ(to("/treasury_and_bank/add_payment_voucher.php").value(0).form.value("treasury_id"), "2");
    ASSERT_TRUE(waitFor([&] { return window->page<OnlineExpensesView>() != nullptr; }));
    window.reset();
}

// Where the online report goes: recorded, never shown.
class ExpenseOnlinePrintRecorder : public PrintOutput {
public:
    // Keeps the PDF and its name for the test, then calls done before returning, so the report
    // finishes without anyone answering a dialog.
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName});
        done(PrintOutcome{});
    }
    // Printing through a dialog counts as cancelled and no printers are listed, so a report leaves
    // a trace only when it is shared.
    void printWithDialog(const Print::PrintDocument&, Done done) override { done(PrintOutcome::cancel()); }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override { done(PrintOutcome{}); }
    QList<std::pair<QByteArray, QString>> shares;
};

TEST_F(OnlineExpensesTest, ReportTakesTheServersCompanyAndLogoAndFailsWithoutThem) {
    // Handed over to Services, while this pointer is kept to read what was shared.
    auto* out = new ExpenseOnlinePrintRecorder;
    Services::replaceNamed(QStringLiteral("PrintOutput"), out);
    QImage logo(30, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    // The address is the logo folder plus the file name given in the company reply below.
    server->replyRaw("/upload/logo/logo.png", png, 200, "image/png");
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"name_ar", "شركة"}, {"name_en", "Online Co"}, {"address", "Jeddah"},
                                                       {"phone", "0126"}, {"email", "a@b.c"}, {"logo", "logo.png"}}}}});
    server->replyJson("/expenses/viewexpenses.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 12}, {"expense_title", "fuel"}, {"expense_amount", "150"},
                                                       {"expense_category", "إيجار"}, {"expense_date", "2025-03-05"}}}}});
    setLanguage(QStringLiteral("en"));
    ExpensesViewControllerImp c{std::make_unique<OnlineExpensesStore>()};
    c.onInit();
    // Company and expenses come from separate requests, and the report needs both, so waiting for
    // the rows alone would not do.
    ASSERT_TRUE(waitFor([&] { return c.allExpenses().size() == 1 && c.companyInfo().has_value(); }));
    c.printExpensesReport();
    ASSERT_TRUE(waitFor([&] { return !out->shares.isEmpty(); }));
    // Only the start of the name is fixed, so the rest is not compared.
    EXPECT_TRUE(out->shares[0].second.startsWith("Expenses_Report_"));
    const QString text = PdfText::text(out->shares[0].first);
    EXPECT_TRUE(text.contains("Online Co"));
    EXPECT_TRUE(text.contains("150.00"));
    // The file is recorded before the controller has finished, so the printing state is waited for
    // separately.
    ASSERT_TRUE(waitFor([&] { return !c.isPrinting(); }));

    // Without the company information there is no logo: "1012".
    server->replyStatus("/company_info/viewcompanyinfo.php", 500);
    // A new controller is needed, because the first one already holds the company information from
    // its earlier load.
    ExpensesViewControllerImp bare{std::make_unique<OnlineExpensesStore>()};
    bare.onInit();
    ASSERT_TRUE(waitFor([&] { return bare.allExpenses().size() == 1; }));
    dialogs->clear();
    bare.printExpensesReport();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1012"));
    // A failed report must also end the printing state.
    EXPECT_FALSE(bare.isPrinting());
    // Still just the first report: nothing was shared without the company information.
    EXPECT_EQ(out->shares.size(), 1);
}

TEST_F(OnlineExpensesTest, InvoicePicturesComeFromTheExpensesFolderAndA404ShowsTheBrokenBox) {
    QImage picture(12, 10, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    server->replyRaw("/upload/expenses/bill.png", png, 200, "image/png");
    server->replyStatus("/upload/expenses/gone.png", 404);
    auto window = std::make_unique<AppWindow>();
    window->open(QStringLiteral("/onlineHome"));
    // Only the file name is given. With the Server source the dialog adds the expenses folder
    // itself, as the request counted below shows.
    auto* shown = ExpenseInvoiceDialog::showFor(QStringLiteral("fuel"), txt("285") + "150", ExpenseInvoiceDialog::Source::Server,
                                                QStringLiteral("bill.png"), window->app());
    ASSERT_TRUE(waitFor([&] { return !shown->isLoading(); }));
    EXPECT_TRUE(shown->showsPicture());
    // One showing costs one download.
    EXPECT_EQ(server->count("/upload/expenses/bill.png"), 1);
    shown->close();
    auto* missing = ExpenseInvoiceDialog::showFor(QStringLiteral("rent"), QString(), ExpenseInvoiceDialog::Source::Server,
                                                  QStringLiteral("gone.png"), window->app());
    // Loading has to end on a failed download as well, or the dialog would stay in its waiting
    // state.
    ASSERT_TRUE(waitFor([&] { return !missing->isLoading(); }));
    // In place of the picture the dialog shows its note with the translated text.
    EXPECT_FALSE(missing->showsPicture());
    EXPECT_EQ(missing->note()->text(), txt("886"));
    missing->close();
    window.reset();
}

}  // namespace
