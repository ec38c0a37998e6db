/*
 * Clicks and types through an AppWindow and checks what the account pages show, plus what the
 * accounts table holds after a delete. Pages are opened by route, then their widgets are found by
 * type and handed to WindowInput, which sends the clicks and keys. The fixture adds the window on
 * top of the shared accounts fixture, and the English language set there decides the wording of
 * the message the delete test waits for.
 */
#include "accounts_fixture.h"
#include "screen/local_screen/accounts/local_accounts_view.h"
#include "support/app_window.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/accounts/account_tree_model.h"
#include "widget/accounts/accounts_tree_page.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <QAction>
#include <QMenu>
#include <QTreeView>

namespace {

// The chart of accounts in the program's window: opened from the menu
// again after the data changed, branches opened with the keyboard, an
// account deleted through its row's menu.
class AccountsWindowTest : public AccountsScreensTest {
protected:
    // The base fixture comes first because it provides the dialogs used next. Automatic answers
    // let the delete go through without a step that presses a dialog button.
    void SetUp() override {
        AccountsScreensTest::SetUp();
        dialogs->setAutoAnswer(true);
        window = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
    }
    // The window goes first, so its pages are destroyed while the base fixture's state still
    // exists.
    void TearDown() override {
        window.reset();
        AccountsScreensTest::TearDown();
    }
    // Null when no such page or child is found, so callers assert the result. Call it again after
    // a visit: the earlier pointer belongs to the earlier page.
    AccountsTreePage* chart() const {
        auto* v = window->page<LocalAccountsView>();
        return v ? v->findChild<AccountsTreePage*>() : nullptr;
    }
    // Selects the row with a click and opens it with "+".
    static void openBranch(AccountsTreePage* p, const QString& code) {
        // An ASSERT that fails here leaves only this helper, and the calling test runs on.
        const QModelIndex i = p->model()->indexOfCode(code);
        ASSERT_TRUE(i.isValid()) << code.toStdString();
        // visualRect gives viewport coordinates, so the row has to be scrolled into view before
        // its centre can be clicked.
        p->tree()->scrollTo(i);
        WindowInput::click(p->tree()->viewport(), p->tree()->visualRect(i).center());
        WindowInput::key(p->tree(), Qt::Key_Plus);
        ASSERT_TRUE(p->tree()->isExpanded(p->model()->indexOfCode(code))) << code.toStdString();
    }
    // Tells whether the model holds the code; a row inside a collapsed branch counts as shown.
    static bool shown(AccountsTreePage* p, const QString& code) { return p->model()->indexOfCode(code).isValid(); }
    // False for a missing code as well as for a collapsed row.
    static bool open(AccountsTreePage* p, const QString& code) {
        const QModelIndex i = p->model()->indexOfCode(code);
        return i.isValid() && p->tree()->isExpanded(i);
    }

    std::unique_ptr<AppWindow> window;
};

TEST_F(AccountsWindowTest, ReloadsOnEveryVisitAndKeepsOpenBranchesAfterADelete) {
    window->open(QStringLiteral("/localAccountsView"));
    AccountsTreePage* first = chart();
    ASSERT_TRUE(first);
    ASSERT_FALSE(shown(first, QStringLiteral("1199")));

    // Data changes elsewhere; the menu opens the journal, then the chart again.
    plainAccount(QStringLiteral("1199"), QStringLiteral("1100"), 3);
    window->push(QStringLiteral("/localJournalEntriesView"));
    window->push(QStringLiteral("/localAccountsView"));
    AccountsTreePage* again = chart();
    ASSERT_TRUE(again);
    ASSERT_NE(again, first);
    EXPECT_TRUE(shown(again, QStringLiteral("1199"))) << "the chart reloads on a new visit";

    // Open the branches down to the new account, then delete it from its row.
    openBranch(again, QStringLiteral("1000"));
    openBranch(again, QStringLiteral("1100"));
    // 1199 hangs under 1100, so 1110 is a neighbouring branch, opened to check that the delete
    // leaves it open too.
    openBranch(again, QStringLiteral("1110"));
    const QModelIndex row = again->model()->indexOfCode(QStringLiteral("1199"));
    ASSERT_TRUE(row.isValid());
    const QModelIndex action = row.siblingAtColumn(AccountTreeModel::Actions);
    again->tree()->scrollTo(action);
    WindowInput::click(again->tree()->viewport(), again->tree()->visualRect(action).center());
    QMenu* menu = again->nodeMenu();
    ASSERT_TRUE(menu && menu->isVisible());
    QAction* del = nullptr;
    for (QAction* a : menu->actions())
        if (a->data().toString() == QLatin1String("delete")) del = a;
    ASSERT_TRUE(del);
    WindowInput::click(menu, menu->actionGeometry(del).center());
    ASSERT_TRUE(waitFor([this] { return dialogs->lastRequest().message == QLatin1String("Account deleted successfully"); }, 3000))
        << dialogs->lastRequest().message.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE code = '1199'")).toInt(), 0);
    EXPECT_FALSE(shown(again, QStringLiteral("1199")));
    EXPECT_TRUE(open(again, QStringLiteral("1000"))) << "the open branches stay open";
    EXPECT_TRUE(open(again, QStringLiteral("1100")));
    EXPECT_TRUE(open(again, QStringLiteral("1110")));
}

TEST_F(AccountsWindowTest, AddAccountCodeFieldHasOneRefreshIconThatProposesTheCodeAgain) {
    window->open(QStringLiteral("/localAccountsAdd"));
    auto* form = window->page()->findChild<FormScreen*>();
    ASSERT_TRUE(form);
    CustomTextForm* code = form->textFields().value(0);
    ASSERT_TRUE(code && code->lineEdit());
    int icons = 0;
    // An icon can sit in the line edit as an action or in the form field as a button, so both are
    // counted and the sum must be 1.
    for (QAction* a : code->lineEdit()->actions()) icons += a->icon().isNull() ? 0 : 1;
    for (QAbstractButton* b : code->findChildren<QAbstractButton*>()) icons += b->isVisible() && !b->icon().isNull() ? 1 : 0;
    EXPECT_EQ(icons, 1) << "one refresh icon on the code field";
    ASSERT_TRUE(code->iconButton());

    const QString proposed = code->lineEdit()->text();
    EXPECT_FALSE(proposed.isEmpty());
    WindowInput::click(code->lineEdit());
    code->lineEdit()->selectAll();
    WindowInput::type(code->lineEdit(), QStringLiteral("77"));
    // Without this check a proposal that was never overwritten would pass the comparison below.
    ASSERT_EQ(code->lineEdit()->text(), QStringLiteral("77"));
    WindowInput::click(code->iconButton());
    EXPECT_EQ(code->lineEdit()->text(), proposed) << "the icon proposes the code again";
}

}  // namespace
