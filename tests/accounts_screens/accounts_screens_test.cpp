/*
 * Runs the chart of accounts pages end to end, once against the local database and once against a
 * fake server whose replies are set per path. A test opens the screens in one mode, navigates by
 * route name, and lets AccountsScreensDriver type, click and pick menu actions on the current
 * page. Saving or cancelling can put another page in place, so page, tree and model pointers are
 * fetched again after each navigation. Online steps wait for a visible result before they go on,
 * because replies arrive later than the click.
 */
#include "app/app_navigator.h"
#include "core/services/sqlite_service.h"
#include "online_accounts_fixture.h"
#include "routes/app_routes.h"
#include "screen/local_screen/accounts/local_accounts_add.h"
#include "screen/local_screen/accounts/local_accounts_edit.h"
#include "screen/local_screen/accounts/local_accounts_view.h"
#include "screen/online_screen/accounts/online_accounts_add.h"
#include "screen/online_screen/accounts/online_accounts_edit.h"
#include "screen/online_screen/accounts/online_accounts_view.h"
#include "support/real_screens.h"
#include "widget/accounts/account_form_page.h"
#include "widget/accounts/account_tree_model.h"
#include "widget/accounts/accounts_tree_page.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/form_screen.h"
#include "widget/general/reading_item_delegate.h"
#include "widget/journal/journal_auto_toggle.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QSqlQuery>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace {

// Drives the chart pages as a user would, on either system.
class AccountsScreensDriver {
public:
    // The pointer is borrowed. The driver must not be used once the fixture has reset its screens.
    explicit AccountsScreensDriver(RealScreens* s) : screens(s) {}
    // Gives null when the current page is of another type, so the same call fetches a page and
    // tells whether navigation has arrived there.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }

    // The character travels as the text of the key event, so Arabic letters that have no matching
    // key code are entered as well. Text goes in at the cursor and does not replace what the field
    // holds.
    static void type(QLineEdit* e, const QString& text) {
        e->setFocus();
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    // Clears the field first; type() alone would add the new name to the old one.
    static void retype(QLineEdit* e, const QString& text) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        type(e, text);
    }
    // Clicks the node's first cell as a pointer would.
    static void tap(AccountsTreePage* p, const QModelIndex& index) {
        QTreeView* tree = p->tree();
        // The click position comes from the cell's rectangle in viewport coordinates, so the row
        // has to be scrolled into view before it is measured.
        tree->scrollTo(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(index).center());
    }
    // Looks at direct children only and gives an invalid index when none has the code, which
    // callers check before going deeper.
    static QModelIndex childByCode(AccountTreeModel* m, const QModelIndex& parent, const QString& code) {
        for (int r = 0; r < m->rowCount(parent); ++r) {
            const QModelIndex i = m->index(r, 0, parent);
            if (m->account(i)->code == code) return i;
        }
        return {};
    }
    static void chooseParent(AccountFormPage* form, const QString& code) {
        QComboBox* combo = form->parentField()->comboBox();
        // The separator is part of the search text, so "1100 - " cannot match a longer code that
        // merely starts with 1100.
        const int i = combo->findText(code + QStringLiteral(" - "), Qt::MatchStartsWith);
        // A result of -1 means not found, and entry 0 is refused too. A failed assertion leaves
        // only this helper, and the calling test carries on.
        ASSERT_GE(i, 1) << code.toStdString();
        combo->setCurrentIndex(i);
        // Setting the index from code does not emit activated(), which Qt keeps for a choice made
        // by the user, so it is emitted by hand.
        Q_EMIT combo->activated(i);
    }
    // Actions are found by their data string rather than their caption, so the lookup does not
    // depend on the language.
    static void runMenu(AccountsTreePage* p, const QModelIndex& index, const QString& action) {
        p->openNodeMenu(index.siblingAtColumn(AccountTreeModel::Actions));
        ASSERT_TRUE(p->nodeMenu());
        for (QAction* a : p->nodeMenu()->actions())
            if (a->data().toString() == action) {
                // The menu is closed before the action runs, and the loop is left straight after
                // it, because an action such as "edit" moves on to another page.
                p->nodeMenu()->close();
                a->trigger();
                return;
            }
        FAIL() << "no menu action " << action.toStdString();
    }

    // Owned by the test fixture, not by the driver.
    RealScreens* screens;
};

class AccountsScreensPagesTest : public OnlineAccountsTest {
protected:
    void SetUp() override {
        OnlineAccountsTest::SetUp();
        // Questions asked through the dialog presenter are answered for the test. The save
        // question is a separate CustomConfirmationDialog and still needs confirmSave().
        dialogs->setAutoAnswer(true);
    }
    void TearDown() override {
        // The pages go first, while the database and the server that the base fixtures set up are
        // still there.
        screens.reset();
        OnlineAccountsTest::TearDown();
    }
    void openScreens(bool online) {
        // The mode is stored before the screens are built, so whatever reads it during
        // construction already sees the right one.
        prefs().setString(QStringLiteral("mode"), online ? QStringLiteral("online") : QStringLiteral("local"));
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    // Answers the kit's save question with Yes.
    bool confirmSave() {
        // Returns false when no dialog turns up in time, so the caller can stop there instead of
        // using a null dialog.
        if (!waitFor([] { return CustomConfirmationDialog::current() != nullptr; })) return false;
        CustomConfirmationDialog* dialog = CustomConfirmationDialog::current();
        // A wrong message is recorded without stopping, and Yes is still clicked so that the flow
        // can go on.
        EXPECT_EQ(dialog->message(), QStringLiteral("هل تريد حفظ التعديلات؟"));
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        return true;
    }
    std::unique_ptr<RealScreens> screens;
};

TEST_F(AccountsScreensPagesTest, LocalTreeSearchAddWithOpeningBalanceEditAndARefusedDelete) {
    openScreens(false);
    AccountsScreensDriver d(screens.get());
    screens->nav()->offAllNamed(QStringLiteral("/localAccountsView"));
    RealScreens::settle();
    LocalAccountsView* view = d.page<LocalAccountsView>();
    ASSERT_TRUE(view);
    AccountsTreePage* tree = view->page();
    AccountTreeModel* model = tree->model();
    ASSERT_EQ(model->rowCount(), 5);

    AccountsScreensDriver::type(tree->searchField(), QStringLiteral("1111"));
    ASSERT_EQ(model->rowCount(), 1);
    // The counter counts matches, not drawn rows: 1111 is the one match, while 1000, 1100 and 1110
    // are there only to hold it.
    EXPECT_EQ(tree->counter()->text(), QStringLiteral("عدد الحسابات: 1"));
    QModelIndex node = model->index(0, 0);
    // Each code names the child to reach, not the node to tap. The walk starts on 1000, taps it
    // and steps to 1100, and so on; 1111 itself is reached but not tapped.
    for (const char* code : {"1100", "1110", "1111"}) {
        EXPECT_FALSE(tree->tree()->isExpanded(node)) << code;
        AccountsScreensDriver::tap(tree, node);
        ASSERT_TRUE(tree->tree()->isExpanded(node)) << code;
        // The search has pruned the siblings, so each level on the way down holds one child.
        ASSERT_EQ(model->rowCount(node), 1);
        node = AccountsScreensDriver::childByCode(model, node, QString::fromLatin1(code));
        ASSERT_TRUE(node.isValid()) << code;
    }
    // A tree view gives an empty rectangle for a row under a collapsed parent, so this shows that
    // the whole chain is open.
    EXPECT_TRUE(tree->tree()->visualRect(node).isValid());

    QTest::mouseClick(tree->addButton(), Qt::LeftButton);
    RealScreens::settle();
    LocalAccountsAdd* add = d.page<LocalAccountsAdd>();
    ASSERT_TRUE(add);
    AccountFormPage* form = add->page();
    // The fields are used by position: 0 is the code, 1 the Arabic name, 2 the English name and 3
    // the opening balance.
    const QList<CustomTextForm*> fields = form->form()->textFields();
    ASSERT_EQ(fields.size(), 5);
    EXPECT_EQ(fields[0]->lineEdit()->text(), QStringLiteral("6000"));
    AccountsScreensDriver::chooseParent(form, QStringLiteral("1100"));
    // Picking a parent replaces the proposed top-level code 6000 with the next one under 1100.
    EXPECT_EQ(fields[0]->lineEdit()->text(), QStringLiteral("1140"));
    EXPECT_EQ(form->typeField()->currentIndex(), 0);
    EXPECT_EQ(form->natureField()->currentIndex(), 0);
    AccountsScreensDriver::type(fields[1]->lineEdit(), QStringLiteral("صندوق"));
    AccountsScreensDriver::type(fields[2]->lineEdit(), QStringLiteral("Petty Cash"));
    // The toggle appears once an opening balance is typed. Visibility is asked relative to the
    // form, so the answer does not depend on whether the window itself is shown.
    EXPECT_FALSE(form->journalToggle()->isVisibleTo(form));
    AccountsScreensDriver::type(fields[3]->lineEdit(), QStringLiteral("500"));
    EXPECT_TRUE(form->journalToggle()->isVisibleTo(form));
    QTest::mouseClick(form->form()->submitButton(), Qt::LeftButton);

    // The type check comes first, since page() is null while the form is still up. If the wait
    // fails, the messages shown so far are printed to explain why.
    ASSERT_TRUE(waitFor([&] { return d.page<LocalAccountsView>() && d.page<LocalAccountsView>()->page()->model()->indexOfCode(QStringLiteral("1140")).isValid(); }, 5000))
        << shownMessages().join(QLatin1Char('|')).toStdString();
    // The earlier tree and model pointers belong to the view that was left for the form, so both
    // are taken again from the current page.
    tree = d.page<LocalAccountsView>()->page();
    model = tree->model();
    QModelIndex added = model->indexOfCode(QStringLiteral("1140"));
    EXPECT_EQ(model->data(added.siblingAtColumn(AccountTreeModel::Balance)).toString(), QStringLiteral("500.00"));
    // The opening balance is stored as a journal entry, and that entry is the reason the delete
    // further down is refused.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'opening_balance'")).toInt(), 1);

    AccountsScreensDriver::runMenu(tree, added, QStringLiteral("edit"));
    RealScreens::settle();
    LocalAccountsEdit* edit = d.page<LocalAccountsEdit>();
    ASSERT_TRUE(edit);
    const QList<CustomTextForm*> editFields = edit->page()->form()->textFields();
    ASSERT_EQ(editFields.size(), 4);
    EXPECT_EQ(editFields[0]->lineEdit()->text(), QStringLiteral("1140"));
    AccountsScreensDriver::retype(editFields[2]->lineEdit(), QStringLiteral("Small Cash"));
    QTest::mouseClick(edit->page()->form()->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(confirmSave());
    ASSERT_TRUE(waitFor([&] { return d.page<LocalAccountsView>() != nullptr; }, 5000));
    // Read from the database rather than the page, so it shows that the new name was stored. The
    // balance check after it shows that editing a name leaves the posted 500 alone.
    EXPECT_EQ(accountRow(QStringLiteral("1140")).value(QStringLiteral("name_en")).toString(), QStringLiteral("Small Cash"));
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1140")), 500);

    tree = d.page<LocalAccountsView>()->page();
    // The page can be current before its rows are in, so the account is awaited before its menu is
    // opened.
    ASSERT_TRUE(waitFor([&] { return tree->model()->indexOfCode(QStringLiteral("1140")).isValid(); }));
    AccountsScreensDriver::runMenu(tree, tree->model()->indexOfCode(QStringLiteral("1140")), QStringLiteral("delete"));
    ASSERT_TRUE(waitFor([&] { return dialogs->shown().last().request.kind == DialogPresenter::Kind::Error; }));
    EXPECT_EQ(dialogs->shown().last().request.message, QStringLiteral("لا يمكن حذف حساب مستخدم في قيود يومية"));
    // The refusal must leave the row in the table, not just show a message.
    EXPECT_FALSE(accountRow(QStringLiteral("1140")).isEmpty());

    // A system account offers no menu; its action cell carries the lock's text.
    const QModelIndex cash = tree->model()->indexOfCode(QStringLiteral("1111"));
    // Entered only when 1111 is in the tree and carries the system flag.
    if (cash.isValid() && tree->model()->data(cash, AccountTreeModel::IsSystemRole).toBool()) {
        tree->openNodeMenu(cash.siblingAtColumn(AccountTreeModel::Actions));
        EXPECT_EQ(tree->model()->data(cash.siblingAtColumn(AccountTreeModel::Actions), Qt::ToolTipRole).toString(),
                  QStringLiteral("حساب نظامي محمي"));
    }

    // "Clear filters" turns active-only off here.
    QTest::mouseClick(tree->clearButton(), Qt::LeftButton);
    EXPECT_FALSE(tree->activeChip()->isChecked());
    EXPECT_TRUE(tree->allChip()->isChecked());
}

TEST_F(AccountsScreensPagesTest, OnlineTreeSearchAddEditAndARefusedDelete) {
    openScreens(true);
    AccountsScreensDriver d(screens.get());
    screens->nav()->offAllNamed(QStringLiteral("/onlineAccountsView"));
    // Waits for rows and not only for the page, because the chart arrives with the server's reply.
    ASSERT_TRUE(waitFor([&] { return d.page<OnlineAccountsView>() && d.page<OnlineAccountsView>()->page()->model()->rowCount() == 2; }));
    AccountsTreePage* tree = d.page<OnlineAccountsView>()->page();
    EXPECT_TRUE(tree->activeChip()->isChecked());
    // The online page has no counter at all, unlike the local one.
    EXPECT_EQ(tree->counter(), nullptr);

    AccountsScreensDriver::type(tree->searchField(), QStringLiteral("1111"));
    ASSERT_EQ(tree->model()->rowCount(), 1);
    QModelIndex node = tree->model()->index(0, 0);
    for (const char* code : {"1100", "1110", "1111"}) {
        AccountsScreensDriver::tap(tree, node);
        node = AccountsScreensDriver::childByCode(tree->model(), node, QString::fromLatin1(code));
        ASSERT_TRUE(node.isValid()) << code;
    }
    EXPECT_EQ(tree->model()->data(node.siblingAtColumn(AccountTreeModel::Balance)).toString(), QStringLiteral("12.50"));

    QTest::mouseClick(tree->addButton(), Qt::LeftButton);
    // Waiting for the proposed code, and not just for the page, makes sure the form has finished
    // preparing before a parent is chosen.
    ASSERT_TRUE(waitFor([&] { return d.page<OnlineAccountsAdd>() && d.page<OnlineAccountsAdd>()->page()->form()->textFields().first()->lineEdit()->text() == QStringLiteral("4000"); }));
    AccountFormPage* form = d.page<OnlineAccountsAdd>()->page();
    const QList<CustomTextForm*> fields = form->form()->textFields();
    AccountsScreensDriver::chooseParent(form, QStringLiteral("1100"));
    EXPECT_EQ(fields[0]->lineEdit()->text(), QStringLiteral("1120"));
    AccountsScreensDriver::type(fields[1]->lineEdit(), QStringLiteral("بنك"));
    AccountsScreensDriver::type(fields[2]->lineEdit(), QStringLiteral("Bank"));
    AccountsScreensDriver::type(fields[3]->lineEdit(), QStringLiteral("500"));

    // The server refuses first: the form stays with its entries.
    server->replyJson("/accounts/add.php", {{"status", "error"}, {"message", "مرفوض"}});
    QTest::mouseClick(form->form()->submitButton(), Qt::LeftButton);
    // The list is checked for emptiness first, because last() must not be called on an empty list.
    ASSERT_TRUE(waitFor([&] { return !dialogs->shown().isEmpty() && dialogs->shown().last().request.message == QStringLiteral("مرفوض"); }));
    ASSERT_TRUE(d.page<OnlineAccountsAdd>());
    // The second submit below relies on these entries still being there; nothing is typed again.
    EXPECT_EQ(fields[2]->lineEdit()->text(), QStringLiteral("Bank"));

    server->replyJson("/accounts/add.php", {{"status", "success"}});
    // The fake server answers with fixed replies, so a successful add does not change the chart by
    // itself. The grown chart has to be set before the click, or the view would reload without
    // 1120.
    QJsonArray grown = chart();
    // Id 10 and parent id 2 are the values the edit request is expected to send back further down.
    grown.append(account(10, "1120", "Bank", 2, 2, "asset", "debit", 0, 1, 500));
    server->replyJson("/accounts/view.php", {{"status", "success"}, {"data", grown}});
    QTest::mouseClick(form->form()->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return d.page<OnlineAccountsView>() && d.page<OnlineAccountsView>()->page()->model()->indexOfCode(QStringLiteral("1120")).isValid(); }));
    // Both submits go to the same path, so the last request is the one that was accepted.
    const FakeCompanyServer::Request sent = requestsTo(QStringLiteral("/accounts/add.php")).last();
    EXPECT_EQ(sent.form.value(QStringLiteral("opening_balance")), QStringLiteral("500"));
    // The toggle was not touched, so this is its initial state: on.
    EXPECT_EQ(sent.form.value(QStringLiteral("journal_auto")), QStringLiteral("1"));
    // The message is awaited on its own, since it need not appear at the same moment as the view.
    ASSERT_TRUE(waitFor([&] { return dialogs->shown().last().request.message == QStringLiteral("تم إضافة الحساب بنجاح"); }));
    tree = d.page<OnlineAccountsView>()->page();
    const QModelIndex added = tree->model()->indexOfCode(QStringLiteral("1120"));
    EXPECT_EQ(tree->model()->data(added.siblingAtColumn(AccountTreeModel::Balance)).toString(), QStringLiteral("500.00"));

    AccountsScreensDriver::runMenu(tree, added, QStringLiteral("edit"));
    // The edit page can be current before its form has fields, and indexing an empty list would be
    // invalid.
    ASSERT_TRUE(waitFor([&] { return d.page<OnlineAccountsEdit>() && !d.page<OnlineAccountsEdit>()->page()->form()->textFields().isEmpty(); }));
    OnlineAccountsEdit* edit = d.page<OnlineAccountsEdit>();
    AccountsScreensDriver::retype(edit->page()->form()->textFields()[2]->lineEdit(), QStringLiteral("Main Bank"));
    QTest::mouseClick(edit->page()->form()->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(confirmSave());
    ASSERT_TRUE(waitFor([&] { return d.page<OnlineAccountsView>() != nullptr; }));
    // Edits are posted to the same path as additions; the id in the form is what tells them apart.
    const FakeCompanyServer::Request update = requestsTo(QStringLiteral("/accounts/add.php")).last();
    EXPECT_EQ(update.form.value(QStringLiteral("id")), QStringLiteral("10"));
    EXPECT_EQ(update.form.value(QStringLiteral("name_en")), QStringLiteral("Main Bank"));
    EXPECT_EQ(update.form.value(QStringLiteral("parent_id")), QStringLiteral("2"));

    tree = d.page<OnlineAccountsView>()->page();
    ASSERT_TRUE(waitFor([&] { return tree->model()->indexOfCode(QStringLiteral("1120")).isValid(); }));
    server->replyJson("/accounts/delete.php", {{"status", "error"}, {"message", "الحساب مستخدم في قيود يومية"}});
    AccountsScreensDriver::runMenu(tree, tree->model()->indexOfCode(QStringLiteral("1120")), QStringLiteral("delete"));
    ASSERT_TRUE(waitFor([&] { return dialogs->shown().last().request.kind == DialogPresenter::Kind::Error; }));
    EXPECT_EQ(dialogs->shown().last().request.message, QStringLiteral("الحساب مستخدم في قيود يومية"));
    // A refused delete must leave the account in the tree.
    EXPECT_TRUE(tree->model()->indexOfCode(QStringLiteral("1120")).isValid());

    // "Clear filters" turns active-only on here, and reloads.
    tree->activeChip()->click();
    // The chip starts out on, so it is switched off first; otherwise clearing would have nothing
    // to restore.
    EXPECT_FALSE(tree->activeChip()->isChecked());
    QTest::mouseClick(tree->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(tree->activeChip()->isChecked());
}

}  // namespace

namespace {

TEST_F(AccountsScreensPagesTest, OnlineEditKeepsAParentThatIsNotAmongTheCandidates) {
    openScreens(true);
    AccountsScreensDriver d(screens.get());
    // Parent id 77 is not among the accounts offered as parents, which is the case under test. The
    // record is passed as a route argument in the form of a map.
    QVariantMap record = account(6, "1210", "Land", 77, 2, "asset", "debit", 0, 1).toVariantMap();
    screens->nav()->offAllNamed(QStringLiteral("/onlineAccountsEdit"), QVariantMap{{QStringLiteral("accountModel"), record}});
    // More than one entry in the combo box means that the candidates have been loaded; a single
    // entry would not prove it.
    ASSERT_TRUE(waitFor([&] {
        return d.page<OnlineAccountsEdit>() && d.page<OnlineAccountsEdit>()->page()->parentField()->comboBox()->count() > 1;
    }));
    AccountFormPage* form = d.page<OnlineAccountsEdit>()->page();
    // Shown with no selection; the stored parent stays in the form.
    EXPECT_EQ(form->parentField()->currentIndex(), -1);
    EXPECT_EQ(form->form()->textFields().size(), 4);
    EXPECT_EQ(form->journalToggle(), nullptr);
    AccountsScreensDriver::retype(form->form()->textFields()[2]->lineEdit(), QStringLiteral("Farm Land"));
    QTest::mouseClick(form->form()->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(confirmSave());
    ASSERT_TRUE(waitFor([&] { return !requestsTo(QStringLiteral("/accounts/add.php")).isEmpty(); }));
    const FakeCompanyServer::Request sent = requestsTo(QStringLiteral("/accounts/add.php")).last();
    // The combo box has no selection, yet 77 must still be sent. Deriving the parent from the
    // selection would move the account when only its name was changed. The level stays at 2 for
    // the same reason.
    EXPECT_EQ(sent.form.value(QStringLiteral("parent_id")), QStringLiteral("77"));
    EXPECT_EQ(sent.form.value(QStringLiteral("level")), QStringLiteral("2"));
    EXPECT_EQ(sent.form.value(QStringLiteral("name_en")), QStringLiteral("Farm Land"));
    ASSERT_TRUE(waitFor([&] { return d.page<OnlineAccountsView>() != nullptr; }));
}

}  // namespace

namespace {

// A negative balance keeps its sign in front in Arabic, and the header's
// captions stand over their own columns in both languages.
TEST_F(AccountsScreensPagesTest, BalancesReadLeftToRightAndHeadersSitOverTheirColumns) {
    // The balance is written straight to the table before any page is opened, so both language
    // passes load the negative amount.
    QSqlQuery q(SqliteService::db());
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE accounts SET current_balance = -107.44 WHERE code = '1111'")));
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        openScreens(false);
        // The language is set before navigation, so the page is created in it, with its direction
        // and captions.
        setLanguage(lang);
        AccountsScreensDriver d(screens.get());
        screens->nav()->offAllNamed(QStringLiteral("/localAccountsView"));
        RealScreens::settle();
        LocalAccountsView* view = d.page<LocalAccountsView>();
        ASSERT_TRUE(view);
        AccountsTreePage* page = view->page();
        QTreeView* tree = page->tree();
        AccountsScreensDriver::type(page->searchField(), QStringLiteral("1111"));
        QModelIndex node = page->model()->index(0, 0);
        for (const char* code : {"1100", "1110", "1111"}) {
            // Nodes are expanded directly here; opening them by click is covered by the local test
            // above.
            tree->expand(node);
            node = AccountsScreensDriver::childByCode(page->model(), node, QString::fromLatin1(code));
            ASSERT_TRUE(node.isValid()) << code;
        }
        // The layout has to settle before cell and header positions are measured.
        RealScreens::settle();
        const QModelIndex balance = node.siblingAtColumn(AccountTreeModel::Balance);
        QStyleOptionViewItem option;
        option.initFrom(tree);
        option.features = QStyleOptionViewItem::HasDisplay;
        auto* delegate = qobject_cast<ReadingItemDelegate*>(tree->itemDelegateForIndex(balance));
        ASSERT_NE(delegate, nullptr);
        // Asks the delegate for the text it would paint, which can differ from the model's text by
        // the direction marks.
        delegate->initStyleOption(&option, balance);
        // U+2066 opens a left-to-right isolate and U+2069 closes it. Without them, right-to-left
        // text could move the minus sign to the other end of -107.44.
        EXPECT_EQ(option.text, QChar(0x2066) + QStringLiteral("-107.44") + QChar(0x2069));

        // Each caption sits over its column: the section and the cell share
        // their edges, and the caption keeps to the cell's reading side.
        QHeaderView* header = tree->header();
        // Relies on the column values running in order from Type to Balance.
        for (int c = AccountTreeModel::Type; c <= AccountTreeModel::Balance; ++c) {
            const QRect cell = tree->visualRect(node.siblingAtColumn(c));
            EXPECT_EQ(header->sectionViewportPosition(c), cell.left()) << c;
            EXPECT_EQ(header->sectionSize(c), cell.width()) << c;
        }
        // The chosen chip's bold text fits inside it.
        for (QPushButton* chip : page->findChildren<QPushButton*>(QStringLiteral("accountsChipActive"))) {
            // Measured in bold even if the chip's own font is not, because the chosen chip is
            // drawn bold.
            QFont bold = chip->font();
            bold.setBold(true);
            // The margin comes to 26 pixels, so a caption 50 pixels wide needs a chip at least 76
            // wide.
            EXPECT_GE(chip->width(), QFontMetrics(bold).horizontalAdvance(chip->text()) + 2 * 12 + 2) << chip->text().toStdString();
        }
        const Qt::Alignment cellAlign = Qt::Alignment(page->model()->data(balance, Qt::TextAlignmentRole).toInt());
        // Only the horizontal part is compared, so a difference in vertical alignment does not
        // matter.
        EXPECT_EQ(header->defaultAlignment() & Qt::AlignHorizontal_Mask, cellAlign & Qt::AlignHorizontal_Mask);
        // Pictures are saved only when the variable is set; the checks do not depend on them.
        if (qEnvironmentVariableIsSet("NAVO_SHOTS")) {
            QDir().mkpath("/tmp/kit_shots");
            page->grab().save(QStringLiteral("/tmp/kit_shots/chart_of_accounts_%1.png").arg(lang));
        }
        // Closed before the next pass: openScreens() builds the new screens before the assignment
        // destroys the old ones, so two sets would otherwise exist at once.
        screens.reset();
    }
}

}  // namespace
