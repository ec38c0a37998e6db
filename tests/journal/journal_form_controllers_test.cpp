/*
 * Runs the entry form and the register controller from plain calls, without widgets, over a
 * `LocalJournalStore` on the test database. The form tests pass typed text to the change handlers
 * and read back the lines, totals, balance text and dialog messages. The register tests write
 * entries first, then filter, post and reverse them and compare account balances. A form or
 * register has to go through `onInit` before it is used. Refusals, results and confirmations all
 * pass through the shared `dialogs`, where only the latest message is read, so each message is
 * checked right after the call that raised it.
 */
#include "core/functions/app_clock.h"
#include "controller/journal/journal_entry_form.h"
#include "controller/journal/journal_register_look.h"
#include "controller/journal/journal_entry_form.h"
#include "data/data_source/local/journal/local_journal_store.h"
#include "controller/journal/journal_register_controller.h"
#include "data/data_source/local/journal/local_journal_store.h"
#include "ledger/ledger_fixture.h"

#include <QDate>

namespace {

// The manual entry form and the register, driven the way their pages
// drive them, on the real database with the seeded chart.
class JournalControllersTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        // Set after the base set-up and before any form or register exists, because the expected
        // texts below are compared word for word in English.
        setLanguage(QStringLiteral("en"));
    }
    // A form with its loads done, as the page sees it once they answer.
    std::unique_ptr<JournalEntryForm> openForm() {
        auto form = std::make_unique<JournalEntryForm>(std::make_unique<LocalJournalStore>());
        form->onInit();
        return form;
    }
    QString lastDialogText() const { return dialogs->lastRequest().message; }
};

TEST_F(JournalControllersTest, FreshFormIsTwoEmptyLinesAndRefusesToSave) {
    auto form = openForm();
    ASSERT_EQ(form->lines.size(), 2);
    EXPECT_EQ(form->lines[1].lineNumber, 2);
    EXPECT_EQ(form->entryDate.text(), AppClock::today().toString(Qt::ISODate));
    EXPECT_EQ(form->entryNumber, QStringLiteral("JE-000001"));
    EXPECT_FALSE(form->isBalanced);
    // Equal totals are not enough: 0 against 0 differs by 0.00 and still counts as not balanced,
    // so an entry without amounts cannot be saved.
    EXPECT_EQ(form->balanceText(), QStringLiteral("Not balanced — Difference 0.00"));
    form->addEntry();
    // The refusal writes totals with one decimal ("0.0"), while the balance text uses two
    // ("0.00").
    EXPECT_EQ(lastDialogText(), QStringLiteral("Entry is unbalanced. Debit: 0.0, Credit: 0.0"));
    form->addLine();
    EXPECT_EQ(form->lines[2].lineNumber, 3);
}

// Plain numbers in any digits the keyboard types; nothing else.
TEST_F(JournalControllersTest, AmountsReadOnlyPlainNumbers) {
    // Text that is not a plain number reads as 0 instead of raising an error. The comma in "1,5"
    // is no decimal sign, so the result is 0 and not 1.5, while the Arabic decimal sign in "١٢٫٥"
    // does give 12.5. "inf" is listed because Qt's own number parsing would accept it as infinity.
    struct Case {
        const char* typed;
        double value;
    } cases[] = {{"50", 50},   {"-5", -5}, {"12.5", 12.5}, {"abc", 0}, {".", 0},
                 {"1,5", 0},   {"٥", 5},   {"١٢٫٥", 12.5},  {"۱۲", 12}, {"", 0},
                 {" 7 ", 7},   {"inf", 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(JournalEntryForm::amountOf(QString::fromUtf8(c.typed)), c.value) << c.typed;
}

TEST_F(JournalControllersTest, BalanceFollowsTheLinesWithinACent) {
    auto form = openForm();
    form->onDebitChanged(0, QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(form->lines[0].credit, 0);
    // A line holds a debit or a credit, but a typed 0 is no amount and must not wipe the 50 on the
    // other side.
    form->onCreditChanged(0, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(form->lines[0].debit, 50) << "a credit of 0 leaves the debit";
    // 100.004 against 100 is 0.004 apart and passes as balanced. The 100.01 typed further down is
    // 0.01 apart and fails.
    form->onDebitChanged(0, QStringLiteral("100.004"));
    form->onCreditChanged(1, QStringLiteral("100"));
    EXPECT_TRUE(form->isBalanced);
    EXPECT_EQ(form->balanceText(), QStringLiteral("Balanced — Difference 0.00"));
    form->onDebitChanged(0, QStringLiteral("100.01"));
    EXPECT_FALSE(form->isBalanced);
    EXPECT_EQ(form->balanceText(), QStringLiteral("Not balanced — Difference 0.01"));
    // Typing on the last line offers a fresh one; on another line nothing.
    EXPECT_EQ(form->lines.size(), 3);
    // A negative amount is kept with its sign. The other lines carry no debit, so the total is
    // exactly -5.
    form->onDebitChanged(0, QStringLiteral("-5"));
    EXPECT_DOUBLE_EQ(form->totalDebit, -5);
    EXPECT_EQ(form->lines.size(), 3);
    // Removing the middle line renumbers the rest; two lines stay at least.
    form->removeLine(1);
    // `removeLine` takes the index, not the line number. With index 1 gone, the line numbered 3
    // moves up and becomes number 2.
    EXPECT_EQ(form->lines[1].lineNumber, 2);
    form->removeLine(0);
    EXPECT_EQ(form->lines.size(), 2);
    EXPECT_EQ(lastDialogText(), QStringLiteral("Entry must have at least two lines"));
}

TEST_F(JournalControllersTest, SaveChecksInOrderThenWritesOneDraft) {
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 1000);
    leaf(QStringLiteral("2191"), QStringLiteral("credit"), 200, QStringLiteral("2100"));
    auto form = openForm();
    // The amounts are balanced first because the balance check comes before the account check;
    // otherwise the unbalanced message would appear again.
    form->onDebitChanged(0, QStringLiteral("500"));
    form->onCreditChanged(1, QStringLiteral("500"));
    form->addEntry();
    EXPECT_EQ(lastDialogText(), QStringLiteral("Please select an account for all lines"));
    form->onAccountChanged(0, accountId(QStringLiteral("1191")));
    form->onAccountChanged(1, accountId(QStringLiteral("2191")));
    ASSERT_EQ(form->lines.size(), 3) << "the touched last line offered a fresh one";
    // An account without an amount on the third line gets past the account check there and reaches
    // the amount check.
    form->onAccountChanged(2, accountId(QStringLiteral("2191")));
    form->addEntry();
    EXPECT_EQ(lastDialogText(), QStringLiteral("Please enter an amount for all lines"));
    // Removed from the highest index down, because taking out index 2 first would shift the line
    // behind it.
    form->removeLine(3);
    form->removeLine(2);
    // Taken right before the save, so the one extra entry counted below can come only from this
    // call.
    const LedgerSnapshot before = snapshot();
    form->addEntry();
    EXPECT_EQ(lastDialogText(), QStringLiteral("Entry added successfully"));
    EXPECT_FALSE(form->isSaving());
    const QVariantMap saved = entry(lastEntryId());
    EXPECT_EQ(saved.value("is_posted").toInt(), 0);
    EXPECT_EQ(saved.value("reference_type").toString(), QStringLiteral("manual"));
    EXPECT_EQ(saved.value("created_by").toLongLong(), 7);
    EXPECT_EQ(snapshot().entries, before.entries + 1);
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1191")), 1000) << "a draft moves no balance";
}

TEST_F(JournalControllersTest, RegisterPostsAndReversesThroughItsConfirmations) {
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 1000);
    leaf(QStringLiteral("2191"), QStringLiteral("credit"), 200, QStringLiteral("2100"));
    QVariantList lines{QVariantMap{{"account_id", accountId("1191")}, {"debit", 500}, {"credit", 0}, {"line_number", 1}},
                       QVariantMap{{"account_id", accountId("2191")}, {"debit", 0}, {"credit", 500}, {"line_number", 2}}};
    // The draft is written straight through the data layer and its id kept, since the register
    // posts and reverses by id.
    const qint64 id = data.addJournalEntry({{"entry_date", "2026-02-01"}, {"reference_type", "manual"},
                                            {"total_debit", 500}, {"total_credit", 500}, {"is_posted", 0}},
                                           lines);
    postEntry(QStringLiteral("2026-01-01"), {{QStringLiteral("1111"), 5, 0}, {QStringLiteral("2110"), 0, 5}}, true,
              QStringLiteral("sales_invoice"));

    JournalRegisterController view{std::make_unique<LocalJournalStore>()};
    view.onInit();
    ASSERT_EQ(view.shownEntries().size(), 2);
    // The automatic entry was written last and stands at index 0 although its date is earlier, so
    // the draft is at index 1.
    EXPECT_TRUE(JournalRegisterLook::canPost(view.shownEntries()[1]));
    EXPECT_FALSE(JournalRegisterLook::canPost(view.shownEntries()[0])) << "automatic entries are never posted here";

    // Posting waits for an answer. The first question is answered no by hand, and from
    // `setAutoAnswer` on each question is answered yes at once.
    view.postEntry(id);
    ASSERT_TRUE(dialogs->answer(false));
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1191")), 1000) << "cancelled";
    dialogs->setAutoAnswer(true);
    view.postEntry(id);
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1191")), 1500);
    EXPECT_EQ(lastDialogText(), QStringLiteral("Entry posted successfully"));
    EXPECT_EQ(view.statusRequest(), StatusRequest::success);

    // The refusal of a second posting is shown in Arabic as it comes back, even with the language
    // set to English.
    view.postEntry(id);
    EXPECT_EQ(lastDialogText(), QStringLiteral("القيد مرحّل مسبقاً"));
    EXPECT_EQ(view.statusRequest(), StatusRequest::failure);

    // Reversing takes the 500 off again (1500 back to 1000) and adds an entry of its own at index
    // 0, which pushes the original to index 2.
    view.reverseEntry(id);
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1191")), 1000);
    ASSERT_EQ(view.shownEntries().size(), 3);
    EXPECT_EQ(JournalRegisterLook::statusBadge(view.shownEntries()[2]).text, QStringLiteral("Reversed"));
    EXPECT_FALSE(JournalRegisterLook::canReverse(view.shownEntries()[0])) << "a reversal is not reversed again";
    EXPECT_TRUE(JournalRegisterLook::totalsBalance(view.shownEntries()));
}

TEST_F(JournalControllersTest, RegisterFiltersAreTheQuerys) {
    postEntry(QStringLiteral("2026-01-01"), {{QStringLiteral("1111"), 5, 0}, {QStringLiteral("2110"), 0, 5}}, true,
              QStringLiteral("opening_balance"));
    postEntry(QStringLiteral("2026-01-02"), {{QStringLiteral("1111"), 5, 0}, {QStringLiteral("2110"), 0, 5}}, true,
              QStringLiteral("opening_balance_customer"));
    postEntry(QStringLiteral("2026-01-03"), {{QStringLiteral("1111"), 5, 0}, {QStringLiteral("2110"), 0, 5}}, false);
    JournalRegisterController view{std::make_unique<LocalJournalStore>()};
    view.onInit();
    // The type has to match exactly: "opening_balance" must not bring in
    // "opening_balance_customer" as well.
    view.applyFilters({.newReferenceType = QStringLiteral("opening_balance")});
    EXPECT_EQ(view.shownEntries().size(), 1);
    // An empty type lifts the type filter. If it were still on, nothing would be left, as the only
    // unposted entry is not an opening balance.
    view.applyFilters({.newReferenceType = QString(), .newIsPosted = false});
    EXPECT_EQ(view.shownEntries().size(), 1);
    view.showAllStates();
    EXPECT_EQ(view.shownEntries().size(), 3);
    // A start date after the end date is no failure; it matches nothing and gives the empty state.
    view.applyFilters({.newStartDate = QStringLiteral("2026-02-01"), .newEndDate = QStringLiteral("2026-01-01")});
    EXPECT_EQ(view.statusRequest(), StatusRequest::empty);
    view.clearFilters();
    EXPECT_EQ(view.shownEntries().size(), 3);

    // Status badges: 0.005 apart is posted, 0.01 is not.
    JournalEntryModel e;
    e.isPosted = 1;
    e.totalDebit = 100.005;
    e.totalCredit = 100;
    EXPECT_EQ(JournalRegisterLook::statusBadge(e).text, QStringLiteral("Posted"));
    e.totalDebit = 100.01;
    EXPECT_EQ(JournalRegisterLook::statusBadge(e).text, QStringLiteral("Unbalanced"));
    // A type without a name of its own is shown by its key.
    EXPECT_EQ(JournalRegisterLook::referenceTypeName(QStringLiteral("sales_return")), QStringLiteral("sales_return"));
    EXPECT_EQ(JournalRegisterLook::filterTypes().size(), 10);
}

}  // namespace
