/*
 * Runs the real treasury and bank screens through the app's routes, using simulated clicks, key
 * presses and wheel turns, and compares what the widgets show with what the database holds. A test
 * opens a route, lets it settle, fetches the current page by type, acts on it and waits for the
 * result. Saving, deleting and printing finish later, so their results are polled with a timeout.
 * Because saving moves to another page, page pointers are fetched again after each move.
 */
#include "core/functions/app_clock.h"
#include "app/app_navigator.h"
#include "data/domain/treasury/cash_texts.h"
#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "screen/local_screen/treasury/local_bank_edit.h"
#include "screen/local_screen/treasury/local_bank_view.h"
#include "screen/local_screen/treasury/local_treasury_add.h"
#include "screen/local_screen/treasury/local_treasury_edit.h"
#include "screen/local_screen/treasury/local_treasury_transactions_view.h"
#include "screen/local_screen/treasury/local_treasury_view.h"
#include "screen/local_screen/treasury/local_transfer_view.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "support/pdf_text.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "support/window_wheel.h"
#include "data/data_source/local/treasury/local_bank_data.h"
#include "treasury_fixture.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/form_screen.h"
#include "widget/treasury/cash_account_selector.h"
#include "widget/treasury/cash_list_page.h"
#include "widget/treasury/cash_movements_page.h"
#include "widget/treasury/transfer_frame_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Adds the running screens to the treasury fixture, plus the small helpers the tests use to reach
// pages, type text and look through recorded dialogs.
class CashScreensTest : public TreasuryTest {
protected:
    // The base goes first because it provides the dialogs object used on the next line. Automatic
    // answers keep a recorded dialog from holding up a test.
    void SetUp() override {
        TreasuryTest::SetUp();
        dialogs->setAutoAnswer(true);
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    void TearDown() override {
        // The screens are destroyed before the base fixture takes down what they still use.
        screens.reset();
        TreasuryTest::TearDown();
    }
    // Gives null when the current page is of another type, so the same call serves as a check that
    // a navigation has arrived.
    template <class W> W* page() const { return qobject_cast<W*>(screens->nav()->currentPage()); }
    // Sends real key events, so the field reacts as it does to a user; QLineEdit does not emit
    // textEdited for setText. Text goes in at the cursor and existing content is kept, so a caller
    // who wants to replace it must select it first.
    static void type(QLineEdit* e, const QString& text) {
        e->setFocus();
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    static CustomDataTable* table(LocalTreasuryView* v) { return v->page()->list()->table(); }
    // Searches every dialog recorded since the last clear, matching on part of the message.
    bool sawDialogWith(const QString& text) const {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.message.contains(text)) return true;
        return false;
    }

    // Rebuilt for each test, so no page or navigation history carries over.
    std::unique_ptr<RealScreens> screens;
};

// Follows one box through its whole life on screen: add with an opening of 500, view and print its
// movement, rename it, and fail to delete it because of that movement.
TEST_F(CashScreensTest, AddedBoxShowsItsOpeningMovementPrintsEditsAndRefusesDeletion) {
    // Print output is collected here, which lets the test check the file name.
    auto* printer = recordPrints();
    screens->nav()->offAllNamed(QStringLiteral("/local-treasury-view"));
    RealScreens::settle();
    LocalTreasuryView* list = page<LocalTreasuryView>();
    ASSERT_TRUE(list);
    EXPECT_EQ(table(list)->rowCount(), 0);

    QTest::mouseClick(list->page()->addButton(), Qt::LeftButton);
    RealScreens::settle();
    LocalTreasuryAdd* add = page<LocalTreasuryAdd>();
    ASSERT_TRUE(add);
    const QList<CustomTextForm*> fields = add->form()->textFields();
    ASSERT_GE(fields.size(), 4);
    type(fields[0]->lineEdit(), QStringLiteral("Main"));
    type(fields[1]->lineEdit(), QStringLiteral("Main"));
    // Selects the field's present content so that typing replaces it; otherwise 500 would be added
    // to whatever is already there.
    fields[2]->lineEdit()->selectAll();
    type(fields[2]->lineEdit(), QStringLiteral("500"));
    auto* selector = add->findChild<CashAccountSelector*>();
    ASSERT_TRUE(selector);
    const QString cashAccount = scalar(QStringLiteral("SELECT id FROM accounts WHERE code = '1111'")).toString();
    // findData gives -1 for a missing account and 0 is the unlinked entry, so an index above 0
    // proves the account is really offered.
    const int entry = selector->dropdown()->findData(cashAccount);
    ASSERT_GT(entry, 0) << "the chart's cash account is offered after the unlinked entry";
    EXPECT_TRUE(selector->dropdown()->itemData(0).isNull());
    // Setting the index in code does not emit activated, which Qt reserves for a choice by the
    // user, so the signal is sent by hand on the next line.
    selector->dropdown()->setCurrentIndex(entry);
    Q_EMIT selector->dropdown()->activated(entry);
    RealScreens::settle();
    // Asks for visibility relative to the form, which does not depend on the window itself being
    // on screen.
    EXPECT_TRUE(add->findChild<CashAccountSelector*>()->info()->isVisibleTo(add));
    QTest::mouseClick(add->form()->submitButton(), Qt::LeftButton);

    // Looks the page up on each poll, because the add form gives way to the list only after the
    // save. Waiting for one row also covers the list's own loading.
    ASSERT_TRUE(waitFor([&] { return page<LocalTreasuryView>() && table(page<LocalTreasuryView>())->rowCount() == 1; }, 5000));
    list = page<LocalTreasuryView>();
    EXPECT_EQ(table(list)->cellText(0, 2), QStringLiteral("500.00"));
    EXPECT_EQ(table(list)->rowAt(0)->cells.at(2).foreground, CashTexts::kGreen);
    EXPECT_EQ(scalar(QStringLiteral("SELECT account_id FROM treasuries")).toString(), cashAccount);

    // Action columns in the box list: 4 opens the movements, 5 edits and 6 deletes. The bank list
    // sits one column further right, with edit at 6 and delete at 7.
    RealScreens::clickAction(table(list), 0, 4);
    RealScreens::settle();
    LocalTreasuryTransactionsView* moves = page<LocalTreasuryTransactionsView>();
    ASSERT_TRUE(moves);
    CustomDataTable* movesTable = moves->page()->list()->table();
    // The opening is the single movement, and the statistics below must follow from it alone.
    ASSERT_EQ(movesTable->rowCount(), 1);
    EXPECT_EQ(movesTable->cellText(0, 2), txt("1985"));
    EXPECT_EQ(movesTable->cellText(0, 3), txt("1988"));
    EXPECT_EQ(moves->page()->statisticValues(),
              (QStringList{QStringLiteral("500.00"), QStringLiteral("0.00"), QStringLiteral("500.00"), QStringLiteral("1")}));
    EXPECT_EQ(moves->page()->statisticLabels().first(), txt("2140"));

    QTest::mouseClick(moves->page()->printButton(), Qt::LeftButton);
    // Checked straight after the click with no waiting, so the button has to be disabled within
    // the click handler itself.
    EXPECT_FALSE(moves->page()->printButton()->isEnabled()) << "no second print while one runs";
    ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 1; }, 8000));
    EXPECT_EQ(printer->shares.first().fileName, txt("2061") + QStringLiteral("Main.pdf"));
    // The button comes back once the run is over, shortly after the file has been shared.
    ASSERT_TRUE(waitFor([&] { return moves->page()->printButton()->isEnabled(); }, 2000));

    screens->nav()->offAllNamed(QStringLiteral("/local-treasury-view"));
    RealScreens::settle();
    list = page<LocalTreasuryView>();
    ASSERT_TRUE(list);
    RealScreens::clickAction(table(list), 0, 5);
    RealScreens::settle();
    LocalTreasuryEdit* edit = page<LocalTreasuryEdit>();
    ASSERT_TRUE(edit);
    const QList<CustomTextForm*> editFields = edit->form()->textFields();
    ASSERT_GE(editFields.size(), 3);
    EXPECT_EQ(editFields[0]->lineEdit()->text(), QStringLiteral("Main"));
    // Typed at the end of the existing text, so Main becomes Main Box. The first name field is
    // left alone.
    type(editFields[1]->lineEdit(), QStringLiteral(" Box"));
    QTest::mouseClick(edit->form()->submitButton(), Qt::LeftButton);
    // Saving an edit asks first, and this dialog is answered by a click on its own button rather
    // than by the recorder.
    ASSERT_TRUE(waitFor([] { return CustomConfirmationDialog::current() != nullptr; }, 2000));
    CustomConfirmationDialog* ask = CustomConfirmationDialog::current();
    EXPECT_EQ(scalar(QStringLiteral("SELECT name_en FROM treasuries")).toString(), QStringLiteral("Main"))
        << "nothing is written before the answer";
    QTest::mouseClick(ask->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return page<LocalTreasuryView>() != nullptr; }, 5000))
        << dialogs->lastRequest().title.toStdString() << " " << dialogs->lastRequest().message.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT name_en FROM treasuries")).toString(), QStringLiteral("Main Box"));
    // Renaming must leave the balance and the linked account as they were.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT current_balance FROM treasuries")).toDouble(), 500.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT account_id FROM treasuries")).toString(), cashAccount);

    list = page<LocalTreasuryView>();
    ASSERT_TRUE(waitFor([&] { return table(list)->rowCount() == 1; }, 2000));
    // Forgets earlier dialogs, so the message searched for below can only come from this deletion.
    dialogs->clear();
    RealScreens::clickAction(table(list), 0, 6);
    ASSERT_TRUE(waitFor([&] { return sawDialogWith(QStringLiteral("لا يمكن حذف خزنة تحتوي على حركات")); }, 3000));
    // The refusal must hold both in the table and on screen.
    EXPECT_EQ(count(QStringLiteral("treasuries")), 1);
    EXPECT_EQ(table(list)->rowCount(), 1);
}

// Uses three banks to check how the text and status filters combine, that the statistics follow
// the shown rows, and what a deletion does to a filtered list.
TEST_F(CashScreensTest, ListFiltersIgnoreCaseCountShownRowsAndADeleteShowsEveryRowAgain) {
    prefs().setBool(QStringLiteral("journal_auto_opening_balance"), false);
    LocalBankData banks;
    // Adds a bank through the data layer, which is quicker than the form, and returns its id. The
    // active state is sent as the text 1 or 0, like a form value.
    const auto bank = [&banks, this](const QString& name, const QString& number, const QString& opening, bool active) {
        QVariantMap v = cashBoxForm(CashKind::Bank, name, opening, false, QVariant(), number);
        v.insert(QStringLiteral("is_active"), active ? QStringLiteral("1") : QStringLiteral("0"));
        return banks.addData(v).value(QStringLiteral("id")).toLongLong();
    };
    bank(QStringLiteral("Riyad Bank"), QStringLiteral("SA-777"), QStringLiteral("-20"), true);
    bank(QStringLiteral("AlRAJHI"), QStringLiteral("SA-123"), QStringLiteral("0"), false);
    const qint64 spare = bank(QStringLiteral("Spare"), QStringLiteral("SA-900"), QStringLiteral("0"), false);
    screens->nav()->offAllNamed(QStringLiteral("/local-bank-view"));
    RealScreens::settle();
    LocalBankView* view = page<LocalBankView>();
    ASSERT_TRUE(view);
    CustomDataTable* t = view->page()->list()->table();
    ASSERT_EQ(t->rowCount(), 3);
    // Riyad Bank, opened at -20, was added first yet appears in the last of the three rows.
    EXPECT_EQ(t->rowAt(2)->cells.at(3).foreground, CashTexts::kRed) << "a balance below zero is red";

    struct Case {
        QString text, status;
        int rows;
    };
    // Lower-case rajhi finds AlRAJHI. SA-7 matches the account number SA-777 but neither SA-123
    // nor SA-900. The letter a occurs in all three names, so the active filter is what brings that
    // case down to one row.
    for (const Case& c : {Case{QStringLiteral("rajhi"), QStringLiteral("all"), 1}, Case{QStringLiteral("SA-7"), QStringLiteral("all"), 1},
                          Case{QString(), QStringLiteral("inactive"), 2}, Case{QStringLiteral("a"), QStringLiteral("active"), 1}}) {
        SCOPED_TRACE((c.text + QLatin1Char('/') + c.status).toStdString());
        // Each case sets both filters, so nothing is left over from the one before.
        view->page()->nameField()->setText(c.text);
        QComboBox* status = view->page()->statusBox();
        const int i = status->findData(c.status);
        status->setCurrentIndex(i);
        // Sent by hand, as a change of index in code does not count as a user's choice.
        Q_EMIT status->activated(i);
        EXPECT_EQ(t->rowCount(), c.rows);
    }
    // Statistics count only what is shown: the inactive rows hold no active bank.
    view->page()->nameField()->clear();
    const int inactive = view->page()->statusBox()->findData(QStringLiteral("inactive"));
    Q_EMIT view->page()->statusBox()->activated(inactive);
    const QStringList stats = view->page()->statisticsLines();
    // Two rows shown, none active, and a total of 0.00, because Riyad Bank's -20 is filtered out.
    EXPECT_TRUE(stats.at(0).endsWith(QStringLiteral(": 2")));
    EXPECT_TRUE(stats.at(1).endsWith(QStringLiteral(": 0")));
    EXPECT_TRUE(stats.at(2).endsWith(QStringLiteral(": 0.00")));

    // Delete the spare row while filtered: every remaining row shows, filters kept.
    int spareRow = -1;
    // Finds the row by the id in column 0 instead of assuming a position in the list.
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->cellText(r, 0) == QString::number(spare)) spareRow = r;
    ASSERT_GE(spareRow, 0);
    // Spare opened at zero and so has no movements, which is why this deletion is accepted.
    RealScreens::clickAction(t, spareRow, 7);
    ASSERT_TRUE(waitFor([&] { return count(QStringLiteral("banks")) == 2; }, 3000));
    // The two remaining banks are one active and one inactive. The inactive filter alone would
    // show a single row, so two rows prove that the reload after a deletion shows everything, even
    // though the status box still reads inactive.
    ASSERT_TRUE(waitFor([&] { return t->rowCount() == 2; }, 2000));
    EXPECT_EQ(view->page()->statusBox()->currentData().toString(), QStringLiteral("inactive"));
}

// Checks which source and destination the transfer page selects on opening, for different mixes of
// boxes and banks.
TEST_F(CashScreensTest, TransferFrameOffersActiveRowsAndPicksTheFirstSourceAndDestination) {
    // The counts say how many rows to create; from and to are the names expected to be selected,
    // empty when there is nothing to pick.
    struct Case {
        const char* name;
        int boxes, inactiveBoxes, banks;
        QString from, to;
    };
    // A second box is preferred over a bank as destination: with three boxes and a bank, Box2 is
    // chosen. With a single active box the choice falls to Bank1, and without a bank it stays
    // empty.
    const QList<Case> cases{
        {"box and bank", 1, 1, 1, "Box1", "Bank1"},
        {"three boxes", 3, 0, 1, "Box1", "Box2"},
        {"one box", 1, 0, 0, "Box1", ""},
        {"nothing", 0, 1, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty tables, so the counts below refer to its own rows.
        run(QStringLiteral("DELETE FROM treasuries"));
        run(QStringLiteral("DELETE FROM banks"));
        // Inactive rows are inserted before the active ones, so a page that simply took the first
        // row would pick Off and fail.
        for (int i = 0; i < c.inactiveBoxes; ++i)
            run(QStringLiteral("INSERT INTO treasuries (name_ar, name_en, is_active) VALUES ('Off', 'Off', 0)"));
        // Leaves is_active out, so these rows rely on the column's default to count as active.
        for (int i = 1; i <= c.boxes; ++i)
            run(QStringLiteral("INSERT INTO treasuries (name_ar, name_en) VALUES (?, ?)"), {QStringLiteral("Box%1").arg(i), QStringLiteral("Box%1").arg(i)});
        for (int i = 1; i <= c.banks; ++i)
            run(QStringLiteral("INSERT INTO banks (bank_name_ar, bank_name_en, account_number) VALUES (?, ?, ?)"),
                {QStringLiteral("Bank%1").arg(i), QStringLiteral("Bank%1").arg(i), QStringLiteral("N%1").arg(i)});
        // Opened anew for each case so that the page reads the rows just inserted.
        screens->nav()->offAllNamed(QStringLiteral("/localTransferView"));
        RealScreens::settle();
        LocalTransferView* v = page<LocalTransferView>();
        ASSERT_TRUE(v);
        EXPECT_EQ(v->page()->fromBox()->count(), c.boxes) << "inactive rows are never listed, banks only under Bank";
        // An empty combo box gives an empty currentText, which is what the case with no active box
        // expects.
        EXPECT_EQ(v->page()->fromBox()->currentText(), c.from);
        EXPECT_EQ(v->page()->toBox()->currentText(), c.to);
    }
}

}  // namespace

namespace {

// Edit Bank as a user scrolls it: the wheel over the closed linked-account
// drop-down scrolls the form and never changes the account; once the user
// has picked the field (it has the focus) the wheel is theirs to change it.
TEST_F(CashScreensTest, TheWheelScrollsTheFormOverAnUnfocusedDropDownAndChangesNothing) {
    // The opening is zero anyway; this test is about the linked account.
    prefs().setBool(QStringLiteral("journal_auto_opening_balance"), false);
    // Kept as text, the form in which the drop-down's data and the stored link are compared below.
    const QString bankAccount = scalar(QStringLiteral("SELECT id FROM accounts WHERE code = '1112'")).toString();
    ASSERT_FALSE(bankAccount.isEmpty());
    LocalBankData banks;
    ASSERT_EQ(banks.addData(cashBoxForm(CashKind::Bank, QStringLiteral("Riyad"), QStringLiteral("0"), false, bankAccount))
                  .value(QStringLiteral("status"))
                  .toString(),
              QStringLiteral("success"));
    // Low enough that the form needs its scroll bar.
    screens->stack()->resize(1000, 420);
    screens->nav()->offAllNamed(QStringLiteral("/local-bank-view"));
    RealScreens::settle();
    LocalBankView* list = page<LocalBankView>();
    ASSERT_TRUE(list);
    // Column 6 is the edit action in the bank list.
    RealScreens::clickAction(list->page()->list()->table(), 0, 6);
    LocalBankEdit* edit = page<LocalBankEdit>();
    ASSERT_TRUE(edit);
    // Wheel turns are sent through the window, so it has to be really on screen before any is
    // sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screens->stack()));
    RealScreens::settle();
    auto* selector = edit->findChild<CashAccountSelector*>();
    ASSERT_TRUE(selector);
    QComboBox* box = selector->dropdown();
    // The form must open with the stored account selected, or the later checks for no change would
    // mean nothing.
    ASSERT_EQ(box->currentData().toString(), bankAccount);
    auto* scroll = edit->findChild<QScrollArea*>(QStringLiteral("formScroll"));
    ASSERT_TRUE(scroll);
    // If the whole form fitted, there would be nothing to scroll and the loop below would prove
    // nothing.
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the form overflows the window";
    EXPECT_FALSE(box->hasFocus());

    // Scroll the field into the middle of the window, then turn over it.
    scroll->ensureWidgetVisible(box, 0, scroll->viewport()->height() / 2);
    RealScreens::settle();
    const QPoint middle = box->rect().center();
    // The centre of the box must lie inside the visible part of the form, otherwise the wheel
    // would turn over something else.
    ASSERT_TRUE(scroll->viewport()->rect().contains(box->mapTo(scroll->viewport(), middle)));
    // A negative number turns the wheel down, a positive one up. Both directions are tried, as
    // either could step the closed drop-down to a neighbouring account.
    for (const int notches : {-1, -1, 1, -2}) {
        const int before = scroll->verticalScrollBar()->value();
        wheelThroughWindow(box, box->rect().center(), notches);
        RealScreens::settle();
        EXPECT_EQ(box->currentData().toString(), bankAccount) << "turned " << notches;
        EXPECT_FALSE(box->hasFocus()) << "the wheel gives the field no focus";
        const int after = scroll->verticalScrollBar()->value();
        // At the end of its range the bar cannot move, so movement is demanded only when there is
        // room in that direction. For example, a turn of -1 with the bar already at its maximum
        // leaves the value unchanged, and that is accepted.
        const bool room = notches < 0 ? before < scroll->verticalScrollBar()->maximum() : before > 0;
        if (room) {
            EXPECT_NE(after, before) << "the form scrolls instead";
        }
    }
    // Saves the form, to show that the account also reaches the database unchanged after the wheel
    // turns.
    QTest::mouseClick(edit->form()->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return CustomConfirmationDialog::current() != nullptr; }, 2000));
    QTest::mouseClick(CustomConfirmationDialog::current()->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return page<LocalBankView>() != nullptr; }, 5000));
    EXPECT_EQ(scalar(QStringLiteral("SELECT account_id FROM banks")).toString(), bankAccount);

    // Chosen by the user (Tab or a click gives it the focus), the field takes the wheel.
    RealScreens::clickAction(page<LocalBankView>()->page()->list()->table(), 0, 6);
    // This is a new edit page, so the page, the drop-down and the scroll area are all looked up
    // again instead of reusing the earlier pointers.
    edit = page<LocalBankEdit>();
    ASSERT_TRUE(edit);
    RealScreens::settle();
    box = edit->findChild<CashAccountSelector*>()->dropdown();
    // Gives focus the way the Tab key does, which is the condition for the field to accept the
    // wheel.
    box->setFocus(Qt::TabFocusReason);
    // Focus arrives through the window system and may take a moment.
    ASSERT_TRUE(waitFor([&] { return box->hasFocus(); }));
    edit->findChild<QScrollArea*>(QStringLiteral("formScroll"))->ensureWidgetVisible(box);
    RealScreens::settle();
    const int was = box->currentIndex();
    wheelThroughWindow(box, box->rect().center(), -1);
    RealScreens::settle();
    // One notch has to change the selection here. The form is not saved afterwards, so the stored
    // link stays as it was.
    EXPECT_NE(box->currentIndex(), was);
}

// Adds boxes through the real form on an account that may already hold money, and reads a box's
// stored balance and the sum of its movements separately so the two can be compared.
class AfterWeekOne : public CashScreensTest {
protected:
    // Adds a cash box through its form, linked to the account with that id.
    void addBoxThroughTheForm(const QString& name, const QString& accountId) {
        screens->nav()->offAllNamed(QStringLiteral("/local-treasury-view"));
        // Being the current page is not enough: the clicks that follow need the page to be visible
        // as well.
        ASSERT_TRUE(waitFor([this] { return page<LocalTreasuryView>() && page<LocalTreasuryView>()->isVisible(); }));
        LocalTreasuryView* list = page<LocalTreasuryView>();
        // Counted before the add, so the helper works for the first box and for later ones alike.
        const int rows = table(list)->rowCount();
        QTest::mouseClick(list->page()->addButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([this] { return page<LocalTreasuryAdd>() && page<LocalTreasuryAdd>()->isVisible(); }))
            << "the add form did not open";
        LocalTreasuryAdd* add = page<LocalTreasuryAdd>();
        const QList<CustomTextForm*> fields = add->form()->textFields();
        ASSERT_GE(fields.size(), 4);
        // Both name fields get the same text, which lets boxBalance and boxMovements find the box
        // by name_en. The opening amount is not touched, so any balance comes from the linked
        // account.
        type(fields[0]->lineEdit(), name);
        type(fields[1]->lineEdit(), name);
        auto* selector = add->findChild<CashAccountSelector*>();
        ASSERT_TRUE(selector);
        const int entry = selector->dropdown()->findData(accountId);
        // A failed ASSERT leaves this helper but not the test that called it, so callers check
        // HasFatalFailure afterwards.
        ASSERT_GT(entry, 0);
        // Opens the account list with a real click, as a user would, before the entry is chosen.
        QTest::mouseClick(selector->dropdown(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([selector] { return selector->dropdown()->view()->isVisible(); })) << "the account list did not open";
        selector->dropdown()->setCurrentIndex(entry);
        Q_EMIT selector->dropdown()->activated(entry);
        // Choosing the entry in code does not close the list. It has to be gone before the click
        // on the submit button, which an open popup would take.
        selector->dropdown()->hidePopup();
        ASSERT_TRUE(waitFor([selector] { return !selector->dropdown()->view()->isVisible(); }));
        QTest::mouseClick(add->form()->submitButton(), Qt::LeftButton);
        // One more row than before shows that the save succeeded and that the list has loaded it.
        ASSERT_TRUE(waitFor([&] { return page<LocalTreasuryView>() && table(page<LocalTreasuryView>())->rowCount() == rows + 1; },
                            5000));
    }
    static double boxBalance(const QString& name) {
        return scalar(QStringLiteral("SELECT current_balance FROM treasuries WHERE name_en = ?"), {name}).toDouble();
    }
    // Adds "in" amounts and subtracts the others. COALESCE makes a box without movements count as
    // 0 instead of NULL.
    static double boxMovements(const QString& name) {
        return scalar(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN m.transaction_type = 'in' THEN m.amount ELSE -m.amount END), 0) "
                                     "FROM treasury_transactions m JOIN treasuries t ON t.id = m.treasury_id WHERE t.name_en = ?"),
                      {name})
            .toDouble();
    }
};

// The day's cash sales were posted to the cash account before any cash box
// existed: the box made afterwards on that account starts from what it
// holds (its list shows it, and its movements add up to it), and a second
// box on the same account does not hold the same money again.
TEST_F(AfterWeekOne, ACashBoxMadeAfterTheDaysCashSalesStartsFromItsAccountsBalance) {
    const QString cash = scalar(QStringLiteral("SELECT id FROM accounts WHERE code = '1111'")).toString();
    // Takes the first revenue account by code that is not a parent, as the other side of the sale.
    const qint64 revenue = scalar(QStringLiteral("SELECT id FROM accounts WHERE account_type = 'revenue' AND is_parent = 0 "
                                                 "ORDER BY code LIMIT 1"))
                               .toLongLong();
    ASSERT_FALSE(cash.isEmpty());
    ASSERT_GT(revenue, 0);
    // A balanced entry of 138: debit on cash, credit on revenue. It goes straight into the
    // journal, so the account holds money that no box has a movement for.
    LocalJournalEntryHelper::_addJournalEntry(
        {{"entry_date", AppClock::today().toString(Qt::ISODate)}, {"description", "cash sales"}, {"is_posted", 1},
         {"reference_type", "sales_invoice"}},
        {{{"account_id", cash.toLongLong()}, {"debit", 138.0}, {"credit", 0.0}, {"description", "sale"}, {"line_number", 1}},
         {{"account_id", revenue}, {"debit", 0.0}, {"credit", 138.0}, {"description", "sale"}, {"line_number", 2}}});
    // Posting the sale must not create a box by itself, or the next step would not be adding the
    // first one.
    ASSERT_EQ(count(QStringLiteral("treasuries")), 0);

    addBoxThroughTheForm(QStringLiteral("Main"), cash);
    // Stops here when the helper failed, since the checks below need the box to exist.
    if (HasFatalFailure()) return;
    LocalTreasuryView* list = page<LocalTreasuryView>();
    EXPECT_EQ(table(list)->cellText(0, 2), QStringLiteral("138.00"));
    EXPECT_DOUBLE_EQ(boxBalance(QStringLiteral("Main")), 138.0);
    // The starting amount must also exist as a movement, so that the box's history adds up to its
    // balance.
    EXPECT_DOUBLE_EQ(boxMovements(QStringLiteral("Main")), 138.0);

    addBoxThroughTheForm(QStringLiteral("Spare"), cash);
    if (HasFatalFailure()) return;
    // The account holds 138 and Main already accounts for all of it, so 138 - 138 leaves nothing
    // for Spare.
    EXPECT_DOUBLE_EQ(boxBalance(QStringLiteral("Spare")), 0.0);
    // Adding the second box must not move money out of the first.
    EXPECT_DOUBLE_EQ(boxBalance(QStringLiteral("Main")), 138.0);
}

}  // namespace
