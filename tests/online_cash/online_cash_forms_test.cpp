/*
 * Checks what the cash box and bank forms send, first on bare controllers and then through the
 * real screens. A controller is built over the online store, loads accounts and a branch, and on
 * save either sends one request or refuses with a dialog. The tests therefore compare two records:
 * the requests the server received and the dialogs shown. Loading and sending are asynchronous, so
 * each check on a reply waits for it first.
 */
#include "controller/treasury/cash_form_controller.h"
#include "controller/treasury/cash_list_controller.h"
#include "core/localization/my_translation.h"
#include "online_cash_fixture.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_add.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_edit.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_view.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"
#include "widget/treasury/cash_account_selector.h"
#include "widget/treasury/cash_list_page.h"
#include "data/data_source/remote/treasury/online_cash_store.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class OnlineCashFormsTest : public OnlineCashTest {
protected:
    void SetUp() override {
        OnlineCashTest::SetUp();
        // Of these four rows only one can be offered: 10 is a parent, the second 11 repeats an id
        // and 12 is inactive. That leaves 11 with code 1111, and each dropped row tests one rule.
        server->replyJson("/accounts/view.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 10}, {"code", "1100"}, {"name_ar", "أصول"}, {"name_en", "Assets"},
                                                           {"is_parent", 1}, {"is_active", 1}},
                                               QJsonObject{{"id", 11}, {"code", "1111"}, {"name_ar", "الصندوق"}, {"name_en", "Cash"},
                                                           {"is_parent", 0}, {"is_active", 1}, {"account_type", "asset"},
                                                           {"current_balance", 5}},
                                               QJsonObject{{"id", 11}, {"code", "9999"}, {"name_ar", "مكرر"}, {"name_en", "Again"},
                                                           {"is_parent", 0}, {"is_active", 1}},
                                               QJsonObject{{"id", 12}, {"code", "1112"}, {"name_ar", "قديم"}, {"name_en", "Old"},
                                                           {"is_parent", 0}, {"is_active", 0}}}}});
        // The one listed box is linked to account 11, so its edit form opens with an account
        // already chosen.
        server->replyJson("/treasury_and_bank/view_treasuries.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 7}, {"branch_id", 3}, {"name_ar", "رئيسي"}, {"name_en", "Main"},
                                                           {"description", "d"}, {"is_active", 1}, {"is_default", 0},
                                                           {"account_id", 11}, {"current_balance", 20}}}}});
        // Saves succeed unless a test scripts another reply for the same path.
        server->replyJson("/treasury_and_bank/add_treasury.php", {{"status", "success"}});
        server->replyJson("/treasury_and_bank/edit_treasury.php", {{"status", "success"}});
        server->replyJson("/treasury_and_bank/add_bank.php", {{"status", "success"}});
        server->replyJson("/treasury_and_bank/edit_bank.php", {{"status", "success"}});
    }
    // Builds a controller and returns it once it is ready to save. A record, needed by the edit
    // controllers, is handed over before onInit so that loading starts with it in place. The wait
    // covers both accounts and branch, because a save without a branch is refused. A timeout is
    // recorded as a failure, but the controller is still returned.
    template <class C>
    std::unique_ptr<C> started(const QVariantMap& record = {}) {
        auto c = std::make_unique<C>(std::make_unique<OnlineCashStore>());
        if (!record.isEmpty()) c->setRecordForTest(record);
        c->onInit();
        EXPECT_TRUE(waitFor([&] { return !c->accounts().isEmpty() && c->selectedBranchId().has_value(); }));
        return c;
    }
    static QMap<QString, QString> sent(const FakeCompanyServer::Request& r) { return r.form; }
};

TEST_F(OnlineCashFormsTest, NewRecordsSendTheirFieldsInOrder) {
    // The two switches differ here, and the box is sent with journal_auto 0. With both on, as for
    // the bank further down, it is 1, so the general switch alone is not enough.
    prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
    prefs().setBool(QStringLiteral("journal_auto_opening_balance"), false);
    auto box = started<TreasuryAddControllerImp>();
    // Only active accounts without children, the first of a repeated id.
    ASSERT_EQ(box->accounts().size(), 1);
    EXPECT_EQ(box->accounts().first().toMap().value("code").toString(), "1111");
    // The list is narrowed on the server too: the request itself asks for asset accounts.
    EXPECT_EQ(to("/accounts/view.php").last().form.value("account_type"), "asset");
    box->nameAr.setText("خزنة");
    box->nameEn.setText("Box");
    box->save();
    ASSERT_TRUE(waitFor([&] { return to("/treasury_and_bank/add_treasury.php").size() == 1; }));
    const auto req = to("/treasury_and_bank/add_treasury.php").last();
    // The whole list is compared, so a field that is missing, added or moved fails the test.
    EXPECT_EQ(order(req), (QStringList{"branch_id", "name_ar", "name_en", "initial_balance", "description", "is_default",
                                       "account_id", "journal_auto"}));
    EXPECT_EQ(req.form.value("branch_id"), "3");
    // The balance field was never touched, yet it goes out as a formatted zero rather than as
    // empty text.
    EXPECT_EQ(req.form.value("initial_balance"), "0.00");
    // Without a chosen account the field is still sent, but empty.
    EXPECT_EQ(req.form.value("account_id"), "");
    EXPECT_EQ(req.form.value("journal_auto"), "0");

    // Changed before the second controller is built, so the bank form works with both switches on
    // from its start.
    prefs().setBool(QStringLiteral("journal_auto_opening_balance"), true);
    auto bank = started<BankAddControllerImp>();
    bank->nameAr.setText("بنك");
    bank->nameEn.setText("Bank");
    bank->accountNumber.setText("123");
    bank->selectAccount(QStringLiteral("11"));
    bank->save();
    ASSERT_TRUE(waitFor([&] { return to("/treasury_and_bank/add_bank.php").size() == 1; }));
    const auto b = to("/treasury_and_bank/add_bank.php").last();
    EXPECT_EQ(order(b), (QStringList{"branch_id", "bank_name_ar", "bank_name_en", "account_number", "iban", "swift_code",
                                     "initial_balance", "branch_name", "account_type", "is_default", "description",
                                     "account_id", "journal_auto"}));
    // Nothing in the test picks a type, so this is the form's own starting value.
    EXPECT_EQ(b.form.value("account_type"), "current");
    EXPECT_EQ(b.form.value("account_id"), "11");
    EXPECT_EQ(b.form.value("journal_auto"), "1");
}

// The controllers are saved without onInit, so no branch has been picked. Each kind has its own
// message, 2051 for boxes and 1979 for banks, under the same title.
TEST_F(OnlineCashFormsTest, NoBranchRefusesBeforeSending) {
    struct Case {
        // A factory rather than a finished object, so each case gets a fresh form and both kinds
        // fit one list through their common base.
        std::function<std::unique_ptr<CashFormController>()> make;
        const char* message;
    };
    const QList<Case> cases{{[] { return std::make_unique<TreasuryAddControllerImp>(std::make_unique<OnlineCashStore>()); }, "2051"},
                            {[] { return std::make_unique<BankAddControllerImp>(std::make_unique<OnlineCashStore>()); }, "1979"}};
    for (const Case& c : cases) {
        auto form = c.make();
        form->save();
        EXPECT_TRUE(sawDialog(txt("105"), txt(c.message))) << c.message;
    }
    // The two counts are added, so a single request to either path is enough to fail.
    EXPECT_EQ(to("/treasury_and_bank/add_treasury.php").size() + to("/treasury_and_bank/add_bank.php").size(), 0);
}

TEST_F(OnlineCashFormsTest, EditsSendNothingUnchangedAndNeverTheBranchOrBalance) {
    // The values are text, and account 11 is among the offered ones. The branch and the opening
    // balance are included so that their absence from the request below means something.
    const QVariantMap box{{"id", "7"}, {"branch_id", "3"}, {"name_ar", "رئيسي"}, {"name_en", "Main"}, {"description", "d"},
                          {"is_active", "1"}, {"is_default", "0"}, {"account_id", "11"}, {"initial_balance", "5"}};
    auto c = started<TreasuryEditControllerImp>(box);
    // Saving the record just as it was loaded ends in a dialog, and no edit request goes out.
    c->save();
    EXPECT_TRUE(sawDialog(txt("24"), txt("35")));
    EXPECT_TRUE(to("/treasury_and_bank/edit_treasury.php").isEmpty());

    // One switch is enough to count as a change. The request then carries all the editable fields,
    // not just the changed one, as the order check below shows.
    c->toggleActive(false);
    c->save();
    ASSERT_TRUE(waitFor([&] { return to("/treasury_and_bank/edit_treasury.php").size() == 1; }));
    const auto req = to("/treasury_and_bank/edit_treasury.php").last();
    EXPECT_EQ(order(req), (QStringList{"id", "name_ar", "name_en", "description", "is_active", "is_default", "account_id"}));
    EXPECT_EQ(req.form.value("is_active"), "0");
    EXPECT_EQ(req.form.value("account_id"), "11");

    // A bank stored without a type opens on "current", which is a change.
    const QVariantMap bank{{"id", "5"}, {"branch_id", "3"}, {"bank_name_ar", "ب"}, {"bank_name_en", "B"},
                           {"account_number", "1"}, {"iban", ""}, {"swift_code", ""}, {"branch_name", ""},
                           {"description", ""}, {"is_active", "1"}, {"is_default", "0"}, {"account_id", ""}};
    auto e = started<BankEditControllerImp>(bank);
    EXPECT_EQ(e->accountType(), "current");
    // No field was edited before this save; the filled-in type alone makes the form differ from
    // the record, so a request is sent.
    e->save();
    ASSERT_TRUE(waitFor([&] { return to("/treasury_and_bank/edit_bank.php").size() == 1; }));
    const auto b = to("/treasury_and_bank/edit_bank.php").last();
    EXPECT_EQ(b.form.value("account_type"), "current");
    EXPECT_FALSE(b.form.contains("branch_id"));
    EXPECT_FALSE(b.form.contains("initial_balance"));
}

// A refused or unanswered save leaves the form filled and usable.
TEST_F(OnlineCashFormsTest, FailedSaveKeepsTheFormUsable) {
    auto c = started<TreasuryAddControllerImp>();
    c->nameAr.setText("خزنة");
    c->nameEn.setText("Box");
    const QString path = "/treasury_and_bank/add_treasury.php";
    // Pairs a reply to script with the message that the user must then see.
    struct F {
        std::function<void()> script;
        QString message;
    };
    // Three ways to fail: a refusal with the server's own message, which is shown as it came; a
    // refusal without one, which falls back to text 2053; and a reply that is an HTML error page,
    // which gives text 479.
    const QList<F> cases{{[&] { server->replyJson(path, {{"status", "fail"}, {"message", "exists"}}); }, "exists"},
                         {[&] { server->replyJson(path, {{"status", "fail"}}); }, txt("2053")},
                         {[&] { server->replyHtmlError(path); }, txt("479")}};
    int sentCount = 0;
    for (const F& f : cases) {
        f.script();
        // Cleared before each save, or the wait below would be satisfied by the dialog of the
        // previous round.
        dialogs->clear();
        c->save();
        ++sentCount;
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
        EXPECT_TRUE(sawDialog(txt("105"), f.message)) << f.message.toStdString();
        // The same controller saves again in the next round, so its status has to be back at none
        // each time.
        EXPECT_EQ(c->statusRequest(), StatusRequest::none);
        EXPECT_EQ(c->nameEn.text(), "Box");
        // The count must rise by one per round, 1, 2, 3. This shows that a failed save neither
        // blocks the next one nor is sent twice.
        EXPECT_EQ(to(path).size(), sentCount);
    }
}

// Through the screens: add a box with an account, then edit it unchanged.
TEST_F(OnlineCashFormsTest, AddAndEditThroughTheScreens) {
    RealScreens screens(appRoutes());
    screens.nav()->offAllNamed(QStringLiteral("/online-treasury-view"));
    RealScreens::settle();
    auto* list = qobject_cast<OnlineTreasuryView*>(screens.nav()->currentPage());
    ASSERT_TRUE(list);
    // The row shows that the list has loaded before the test leaves it for the form.
    ASSERT_TRUE(waitFor([&] { return list->page()->list()->table()->rowCount() == 1; }));
    WindowInput::click(list->page()->addButton());
    RealScreens::settle();
    auto* add = qobject_cast<OnlineTreasuryAdd*>(screens.nav()->currentPage());
    ASSERT_TRUE(add);
    auto* selector = add->findChild<CashAccountSelector*>();
    ASSERT_TRUE(selector);
    // Two entries are expected: the unlinked one at index 0 and account 11 at index 1.
    ASSERT_TRUE(waitFor([&] { return selector->dropdown()->count() == 2; }));
    const QList<CustomTextForm*> fields = add->form()->textFields();
    // The fields are reached by position, the first two being the Arabic and English names, so
    // reordering the form affects the lines below.
    ASSERT_GE(fields.size(), 3);
    type(fields[0]->lineEdit(), "خزنة");
    type(fields[1]->lineEdit(), "Box");
    selector->dropdown()->setCurrentIndex(1);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the test emits it itself.
    Q_EMIT selector->dropdown()->activated(1);
    RealScreens::settle();
    // Looked up again instead of reusing the old pointer, so the check reads the selector that the
    // form holds after the choice.
    selector = add->findChild<CashAccountSelector*>();
    // No nature sent: the account is walked as debit, and named so.
    EXPECT_TRUE(selector->info()->text().contains(translateDatabase("مدين", "Debit")))
        << selector->info()->text().toStdString();
    WindowInput::click(add->form()->submitButton());
    ASSERT_TRUE(waitFor([&] { return to("/treasury_and_bank/add_treasury.php").size() == 1; }));
    EXPECT_EQ(to("/treasury_and_bank/add_treasury.php").last().form.value("account_id"), "11");
    // A successful save leads back to the list, and this wait has a larger limit than the default.
    ASSERT_TRUE(waitFor([&] { return qobject_cast<OnlineTreasuryView*>(screens.nav()->currentPage()) != nullptr; }, 5000));
    EXPECT_TRUE(sawDialog(txt("24"), txt("2052")));

    // Taken from the current page again, since the earlier pointer belongs to the list as it was
    // before the form opened. The scripted reply is fixed, so there is still one row, box 7, and
    // not the box just added.
    list = qobject_cast<OnlineTreasuryView*>(screens.nav()->currentPage());
    ASSERT_TRUE(waitFor([&] { return list->page()->list()->table()->rowCount() == 1; }));
    RealScreens::clickAction(list->page()->list()->table(), 0, 6);  // Edit, after the Branch column
    RealScreens::settle();
    auto* edit = qobject_cast<OnlineTreasuryEdit*>(screens.nav()->currentPage());
    ASSERT_TRUE(edit);
    auto* editSelector = edit->findChild<CashAccountSelector*>();
    ASSERT_TRUE(waitFor([&] { return editSelector->dropdown()->count() == 2; }));
    // Asks whether the warning would show within the edit page, which does not depend on the page
    // itself being on screen.
    EXPECT_TRUE(editSelector->warning()->isVisibleTo(edit));
    WindowInput::click(edit->form()->submitButton());
    // On this path the submit button first asks for confirmation, so nothing is compared or
    // reported until the yes button is clicked.
    ASSERT_TRUE(waitFor([] { return CustomConfirmationDialog::current() != nullptr; }, 2000));
    WindowInput::click(CustomConfirmationDialog::current()->yesButton());
    ASSERT_TRUE(waitFor([&] { return sawDialog(txt("24"), txt("35")); }));
    // Through the screen, too, the unchanged record ends in the dialog alone, with no request.
    EXPECT_TRUE(to("/treasury_and_bank/edit_treasury.php").isEmpty());
}

// Only parents and inactive accounts: nothing to offer but "no account".
TEST_F(OnlineCashFormsTest, NoEligibleAccountLeavesOnlyTheUnlinkedEntry) {
    // Scripted before the screens are built, so it replaces the accounts from SetUp. Row 10 falls
    // out as a parent and row 12 as inactive.
    server->replyJson("/accounts/view.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 10}, {"code", "1100"}, {"is_parent", 1}, {"is_active", 1}},
                                           QJsonObject{{"id", 12}, {"code", "1112"}, {"is_parent", 0}, {"is_active", 0}}}}});
    RealScreens screens(appRoutes());
    screens.nav()->offAllNamed(QStringLiteral("/online-bank-add"));
    RealScreens::settle();
    // The entry count cannot signal that loading is over, because no account will be added. The
    // test waits for the request and then lets the screen settle.
    ASSERT_TRUE(waitFor([&] { return !to("/accounts/view.php").isEmpty(); }));
    RealScreens::settle();
    auto* selector = screens.nav()->currentPage()->findChild<CashAccountSelector*>();
    ASSERT_TRUE(selector);
    // The entry that remains is the unlinked one, so a bank can still be saved without an account.
    EXPECT_EQ(selector->dropdown()->count(), 1);
    EXPECT_EQ(selector->dropdown()->placeholderText(), translateDatabase("جاري التحميل...", "Loading..."));
}

}  // namespace
