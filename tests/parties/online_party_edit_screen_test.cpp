/*
 * Drives the online customer list and its edit form with real window input over the program's own
 * routes. The setup scripts one customer and an accepted edit, openEdit goes from the list to a
 * loaded form, and saveAndConfirm submits it and answers Yes. One test makes a real change and
 * follows the request, the message, the return to the list and a second opening of the form. The
 * other rewrites a value without changing its amount and expects no request.
 */
#include "app/app_navigator.h"
#include "core/localization/my_translation.h"
#include "online_parties_fixture.h"
#include "routes/app_routes.h"
#include "screen/online_screen/parties/online_customers_edit.h"
#include "screen/online_screen/parties/online_customers_view.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"
#include "widget/parties/party_list_page.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

// The online customer pages as the program opens them, against the company
// server on the loopback.
class OnlinePartyEditScreenTest : public OnlinePartiesTest {
protected:
    // Zero-based column holding the Edit action. Both the clicks and the actionRect checks use it,
    // so it has to follow the list's column layout.
    static constexpr int kEditColumn = 6;

    void SetUp() override {
        OnlinePartiesTest::SetUp();
        // The tests lean on two of these values: branch 3 makes picking 30 a real change, and 500
        // appears in no other value here, so fieldHolding can find the credit limit by its text.
        server->replyJson("/customers/viewcustomers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"name", "Far"}, {"balance", "70"}, {"branch_id", "3"},
                                                           {"phone", ""}, {"email", ""}, {"address", ""}, {"tax_number", ""},
                                                           {"credit_limit", "500"}, {"commercial_register", ""},
                                                           {"building_number", ""}, {"street_name", ""}, {"district", ""},
                                                           {"city", ""}, {"postal_code", ""}, {"additional_number", ""}}}}});
        server->replyJson("/customers/editcustomers.php", {{"status", "success"}});
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    void TearDown() override {
        // The pages go first, while the server and preferences they work with are still there.
        screens.reset();
        OnlinePartiesTest::TearDown();
    }
    // Gives null when the current page is of another type, so the tests also use it to ask which
    // page is on top.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }

    // The list, then its first row's Edit, clicked through the window.
    OnlineCustomersEdit* openEdit() {
        // Any step that fails returns null instead of asserting, because the ASSERT macros only
        // work in functions returning void. Callers must check the result before using it.
        screens->nav()->offAllNamed(QStringLiteral("/onlineCustomersView"));
        RealScreens::settle();
        auto* list = page<OnlineCustomersView>();
        if (!list) return nullptr;
        CustomDataTable* table = list->page()->list()->table();
        // The row comes from the server's reply, so there is nothing to click until it has
        // arrived.
        if (!waitFor([&] { return table->rowCount() == 1; })) return nullptr;
        WindowInput::clickAction(table, 0, kEditColumn);
        RealScreens::settle();
        auto* edit = page<OnlineCustomersEdit>();
        if (!edit) return nullptr;
        auto* branch = edit->findChild<BranchSelectorWidget*>();
        // The count of two matches the two branches scripted by the base fixture. Before they
        // arrive the selector has no branch 30 to pick.
        if (!branch || !waitFor([&] { return branch->comboBox()->count() == 2 && branch->comboBox()->isVisible(); }))
            return nullptr;
        return edit;
    }
    CustomTextForm* fieldHolding(OnlineCustomersEdit* edit, const QString& text) const {
        // Returns the first field with this text, or null. Many fields of the scripted customer
        // are empty, so the search only makes sense for a text that occurs once.
        for (CustomTextForm* f : edit->form()->textFields())
            if (f->lineEdit()->text() == text) return f;
        return nullptr;
    }
    // Edit, then Yes on the question, both through the window.
    void saveAndConfirm(OnlineCustomersEdit* edit) {
        // A failed ASSERT in here leaves only this helper, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        WindowInput::click(edit->form()->submitButton());
        RealScreens::settle();
        CustomConfirmationDialog* ask = nullptr;
        // The condition also stores the dialog in ask, so the pointer is usable once the wait
        // succeeds. Waiting for hasOpened keeps the click from coming before the dialog is open.
        ASSERT_TRUE(waitFor([&] { return (ask = CustomConfirmationDialog::current()) && ask->hasOpened(); }));
        WindowInput::click(ask->yesButton());
    }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlinePartyEditScreenTest, AcceptedEditReturnsToTheListAndTheProgramGoesOn) {
    OnlineCustomersEdit* edit = openEdit();
    ASSERT_TRUE(edit);
    // Becomes null when the page is destroyed. The raw edit pointer must not be used once the form
    // has closed.
    QPointer<OnlineCustomersEdit> editPage(edit);
    QComboBox* branch = edit->findChild<BranchSelectorWidget*>()->comboBox();
    ASSERT_TRUE(WindowInput::pick(branch, QStringLiteral("30")));
    ASSERT_NO_FATAL_FAILURE(saveAndConfirm(edit));

    ASSERT_TRUE(waitFor([&] { return requestsTo("/customers/editcustomers.php").size() == 1; }));
    EXPECT_EQ(requestsTo("/customers/editcustomers.php").first().form.value("branch_id"), QStringLiteral("30"));
    ASSERT_TRUE(waitFor([&] { return page<OnlineCustomersView>() != nullptr; }, 5000));
    // The count is tested first so that lastRequest is read only when a dialog has been recorded.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0 && dialogs->lastRequest().message == txt("25"); }));
    // The form's page went with its route once the reply's handler was over.
    RealScreens::settle();
    EXPECT_TRUE(editPage.isNull());
    // A single route on the stack shows that the form was removed, not left beneath the list.
    EXPECT_EQ(screens->nav()->stack(), QStringList{QStringLiteral("/onlineCustomersView")});
    auto* list = page<OnlineCustomersView>();
    ASSERT_TRUE(waitFor([&] { return list->page()->list()->table()->rowCount() == 1; }));

    // The program goes on: the list opens the form again.
    CustomDataTable* table = list->page()->list()->table();
    // The row's buttons are laid out once the table has fitted its columns.
    ASSERT_TRUE(waitFor([&] {
        return table->isVisible() && !table->actionRect(table->model()->index(0, kEditColumn), 0).isEmpty();
    }, 10000));
    RealScreens::settle();
    // The list reloads once more when its branches arrive, which may swap
    // the row under a click: the program is alive when a click on Edit, made
    // on the settled list, opens the form.
    bool opened = false;
    for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
        // Checked again before each try, since a reload between tries can take the button's
        // rectangle away for a moment.
        ASSERT_TRUE(waitFor([&] { return !table->actionRect(table->model()->index(0, kEditColumn), 0).isEmpty(); }));
        WindowInput::clickAction(table, 0, kEditColumn);
        RealScreens::settle();
        opened = waitFor([&] { return page<OnlineCustomersEdit>() != nullptr; }, 3000);
    }
    EXPECT_TRUE(opened) << screens->nav()->currentRoute().toStdString();
}

TEST_F(OnlinePartyEditScreenTest, CreditLimitWrittenAnotherWayIsNoModification) {
    OnlineCustomersEdit* edit = openEdit();
    ASSERT_TRUE(edit);
    CustomTextForm* limit = fieldHolding(edit, QStringLiteral("500"));
    ASSERT_TRUE(limit);
    WindowInput::typeInto(limit->lineEdit(), QStringLiteral(".0"));
    // Pins that typing adds to the text already there: "500" and ".0" give "500.0". Had the field
    // been cleared first, it would hold ".0", which is a different amount.
    ASSERT_EQ(limit->lineEdit()->text(), QStringLiteral("500.0"));
    ASSERT_NO_FATAL_FAILURE(saveAndConfirm(edit));
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    // The question is still asked and answered with Yes; the comparison shows afterwards, as
    // message 35 and a return to the list without a request.
    EXPECT_EQ(dialogs->lastRequest().message, txt("35"));
    ASSERT_TRUE(waitFor([&] { return page<OnlineCustomersView>() != nullptr; }));
    // The condition is never true, so this is a plain 200 ms pause that gives a stray request time
    // to reach the server before the check for none.
    waitFor([] { return false; }, 200);
    EXPECT_TRUE(requestsTo("/customers/editcustomers.php").isEmpty());
}

}  // namespace
