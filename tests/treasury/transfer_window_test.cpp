/*
 * Drives the transfer page through clicks and typing in an AppWindow, then checks the outcome in
 * the database. SetUp turns the journal switches on before a window exists, and each test creates
 * its boxes and banks before opening the page that lists them. One test follows a transfer from
 * the tabs to the balances, movement rows and journal lines; the other expects a refusal and
 * unchanged balances. The helpers return plain results, so the tests decide whether a failed step
 * ends them.
 */
#include "screen/local_screen/treasury/local_transfer_view.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "treasury_fixture.h"
#include "widget/treasury/transfer_frame_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The fund transfer page in the program's window: tabs and lists clicked,
// the amount typed, then the stored balances, movements and entry.
class TransferWindowTest : public TreasuryTest {
protected:
    void SetUp() override {
        TreasuryTest::SetUp();
        // Dialogs are answered at once, so a question raised during a transfer does not leave the
        // test waiting for a reply.
        dialogs->setAutoAnswer(true);
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_transfer"), true);
    }
    void TearDown() override {
        // Members are destroyed only after TearDown has finished, so without this the window would
        // still be alive while the base fixture clears up.
        window.reset();
        TreasuryTest::TearDown();
    }
    // Reads the items from the combo box itself, in order, without opening its popup.
    static QStringList entries(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out.append(box->itemText(i));
        return out;
    }
    // The first flag picks the side, the second the kind: (p, false, true) is the destination's
    // Bank tab, (p, true, false) the source's Safe tab.
    static void clickTab(TransferFramePage* p, bool fromSide, bool bank) {
        QPushButton* tab = p->typeTab(fromSide, bank);
        WindowInput::scrollTo(tab);
        WindowInput::click(tab);
    }
    // Picks an entry as a user would: opens the popup, clicks the row and reports whether the box
    // took it. A popup that stayed shut or a text not in the list gives false, with the popup
    // possibly still open.
    static bool choose(QComboBox* box, const QString& text) {
        WindowInput::scrollTo(box);
        WindowInput::click(box);
        QAbstractItemView* list = box->view();
        const int i = box->findText(text);
        if (!list->isVisible() || i < 0) return false;
        // The view finds a row's rectangle by model index, so the index has to use the column and
        // root that the combo box displays, not simply column 0 of the top level.
        const QModelIndex index = list->model()->index(i, box->modelColumn(), box->rootModelIndex());
        WindowInput::click(list->viewport(), list->visualRect(index).center());
        // Clicking is not taken as proof: the selection must really have moved to the wanted row.
        return box->currentIndex() == i;
    }

    std::unique_ptr<AppWindow> window;
};

TEST_F(TransferWindowTest, EachSideListsItsTabsKindOnlyAndTheTransferIsBooked) {
    const qint64 box1 = cashBox(CashKind::Treasury, QStringLiteral("Box1"), QStringLiteral("1000"));
    cashBox(CashKind::Treasury, QStringLiteral("Box2"), QStringLiteral("0"));
    const qint64 bank = cashBox(CashKind::Bank, QStringLiteral("Bank1"), QStringLiteral("0"));
    window = std::make_unique<AppWindow>();
    setLanguage(QStringLiteral("en"));
    window->open(QStringLiteral("/localTransferView"));
    auto* view = window->page<LocalTransferView>();
    ASSERT_TRUE(view);
    TransferFramePage* p = view->page();

    // "Safe" on both sides: cash boxes only.
    EXPECT_FALSE(entries(p->fromBox()).contains(QStringLiteral("Bank1")));
    EXPECT_FALSE(entries(p->toBox()).contains(QStringLiteral("Bank1")));
    // Exactly Box1 and Box2, so the list holds no blank or prompt entry either.
    EXPECT_EQ(entries(p->fromBox()).size(), 2);
    EXPECT_TRUE(p->typeTab(true, false)->isChecked());

    // The destination's "Bank" tab: banks only there, the source unchanged.
    clickTab(p, false, true);
    EXPECT_TRUE(p->typeTab(false, true)->isChecked());
    EXPECT_EQ(entries(p->toBox()), QStringList{QStringLiteral("Bank1")});
    EXPECT_EQ(entries(p->fromBox()).size(), 2);
    EXPECT_TRUE(p->typeTab(true, false)->isChecked());

    // The source's "Bank" tab and back to "Safe": each lists its kind, and
    // a pick keeps the tab.
    clickTab(p, true, true);
    // The destination still stands on its Bank tab here, so both sides now draw on the same single
    // bank.
    EXPECT_EQ(entries(p->fromBox()), QStringList{QStringLiteral("Bank1")});
    EXPECT_EQ(p->toBox()->currentIndex(), -1) << "the destination leaves the only bank to the source";
    clickTab(p, true, false);
    EXPECT_TRUE(p->typeTab(true, false)->isChecked());
    EXPECT_FALSE(entries(p->fromBox()).contains(QStringLiteral("Bank1")));
    ASSERT_TRUE(choose(p->fromBox(), QStringLiteral("Box1")));
    EXPECT_TRUE(p->typeTab(true, false)->isChecked()) << "a pick under Safe keeps Safe";
    EXPECT_EQ(p->balanceLabel()->text(), QStringLiteral("✔ Balance: 1000.00"));
    // Picked by hand, because the destination was left without a selection when the source took
    // Bank1 above.
    ASSERT_TRUE(choose(p->toBox(), QStringLiteral("Bank1")));
    EXPECT_TRUE(p->typeTab(false, true)->isChecked());

    // Box1 to Bank1, 250.
    WindowInput::scrollTo(p->amountEdit());
    WindowInput::click(p->amountEdit());
    WindowInput::type(p->amountEdit(), QStringLiteral("250"));
    WindowInput::scrollTo(p->transferButton());
    WindowInput::click(p->transferButton());
    // The text is compared in English, which the language set above makes possible. If the wait
    // runs out, the last message is printed and shows why the transfer did not go through.
    ASSERT_TRUE(waitFor([this] { return dialogs->lastRequest().message == QLatin1String("Transfer completed successfully"); }, 3000))
        << dialogs->lastRequest().message.toStdString();

    // 1000 - 250 leaves 750 in the box, and 0 + 250 arrives at the bank.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box1), 750);
    EXPECT_DOUBLE_EQ(balance(CashKind::Bank, bank), 250);
    // Cash boxes and banks keep their movements in separate tables, so the two halves of one
    // transfer are looked up apart: "out" at the source, "in" at the destination.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM treasury_transactions WHERE treasury_id = ? AND reference_type = 'transfer' "
                                    "AND transaction_type = 'out' AND amount = 250"),
                     {box1})
                  .toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM bank_transactions WHERE bank_id = ? AND reference_type = 'transfer' "
                                    "AND transaction_type = 'in' AND amount = 250"),
                     {bank})
                  .toInt(),
              1);
    // The join gives one result row for each journal line, so COUNT(*) counts lines and not
    // entries. One transfer of 250 must give two lines, with 250 in total on each side.
    QSqlQuery e = run(QStringLiteral("SELECT SUM(l.debit), SUM(l.credit), COUNT(*) FROM journal_entries j "
                                     "JOIN journal_entry_lines l ON l.journal_entry_id = j.id WHERE j.reference_type = 'transfer'"));
    ASSERT_TRUE(e.next());
    EXPECT_DOUBLE_EQ(e.value(0).toDouble(), 250);
    EXPECT_DOUBLE_EQ(e.value(1).toDouble(), 250);
    EXPECT_EQ(e.value(2).toInt(), 2);
    // Takes in every journal line, not only the transfer's. The margin of 0.005, half a cent,
    // allows for rounding in floating-point sums.
    EXPECT_NEAR(scalar(QStringLiteral("SELECT SUM(debit) - SUM(credit) FROM journal_entry_lines")).toDouble(), 0, 0.005)
        << "the journal as a whole balances";
}

}  // namespace

namespace {

// The transfer's journal switch off, the source box's account deactivated:
// the transfer is refused naming the account, as with the switch on, and
// neither side's balance moves; through the window in both languages.
TEST_F(TransferWindowTest, ABoxWhoseAccountIsDeactivatedMovesNothingWithTheJournalSwitchOff) {
    // Overrides what SetUp switched on; the general journal_auto_enabled switch stays on.
    prefs().setBool(QStringLiteral("journal_auto_transfer"), false);
    const qint64 box1 = cashBox(CashKind::Treasury, QStringLiteral("Box1"), QStringLiteral("1000"));
    const qint64 bank = cashBox(CashKind::Bank, QStringLiteral("Bank1"), QStringLiteral("0"));
    // Ties Box1 to account 1111, so that deactivating this account in the next statement concerns
    // the transfer's source.
    run(QStringLiteral("UPDATE treasuries SET account_id = (SELECT id FROM accounts WHERE code = '1111') WHERE id = ?"), {box1});
    run(QStringLiteral("UPDATE accounts SET is_active = 0 WHERE code = '1111'"));
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        // The old window goes before the language changes, so each pass works with a page built
        // entirely in its own language. The refused transfer changes nothing, and the second pass
        // again starts from 1000 and 0.
        window.reset();
        setLanguage(QString::fromLatin1(language));
        window = std::make_unique<AppWindow>();
        window->open(QStringLiteral("/localTransferView"));
        auto* view = window->page<LocalTransferView>();
        ASSERT_TRUE(view);
        TransferFramePage* p = view->page();
        ASSERT_TRUE(choose(p->fromBox(), QStringLiteral("Box1")));
        // The destination lists cash boxes until its Bank tab is clicked, so choosing Bank1
        // without this step would fail.
        clickTab(p, false, true);
        ASSERT_TRUE(choose(p->toBox(), QStringLiteral("Bank1")));
        WindowInput::scrollTo(p->amountEdit());
        WindowInput::click(p->amountEdit());
        WindowInput::type(p->amountEdit(), QStringLiteral("50"));
        // Taken just before the click, so that dialogs from the previous pass cannot satisfy the
        // wait below.
        const int shown = dialogs->count();
        WindowInput::scrollTo(p->transferButton());
        WindowInput::click(p->transferButton());
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > shown; }, 3000));
        const QString why = dialogs->lastRequest().message;
        EXPECT_TRUE(why.contains(QLatin1String(language) == QLatin1String("ar") ? QStringLiteral("موقوف")
                                                                                 : QStringLiteral("is deactivated")))
            << why.toStdString();
        // The account code is the same in both languages, so this holds whatever the translated
        // wording around it.
        EXPECT_TRUE(why.contains(QStringLiteral("(1111)"))) << why.toStdString();
        EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box1), 1000);
        EXPECT_DOUBLE_EQ(balance(CashKind::Bank, bank), 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM treasury_transactions WHERE reference_type = 'transfer'")).toInt(), 0);
    }
}

}  // namespace
