/*
 * Runs the accounts tree controller on the local store and checks its lists, filters, printing and
 * deletes. The controller keeps three views of one load: accounts holds the full list,
 * filteredAccounts the matches, and rootAccounts a tree in which a match can also bring its
 * ancestors. Changes made with direct SQL come in through getData or a newly opened tree. Loads
 * and deletes finish before they return, so the checks follow at once.
 */
#include "accounts_fixture.h"
#include "controller/accounts/accounts_tree_controller.h"
#include "data/data_source/local/accounts/local_accounts_store.h"
#include "data/domain/posting/local_journal_entry_helper.h"

namespace {

class LocalAccountsTreeTest : public AccountsScreensTest {
protected:
    std::unique_ptr<AccountsTreeController> openTree() {
        auto c = std::make_unique<AccountsTreeController>(std::make_unique<LocalAccountsStore>());
        c->onInit();
        return c;
    }
    static QStringList rootCodes(const AccountsTreeController& c) { return codes(c.rootAccounts()); }
};

TEST_F(LocalAccountsTreeTest, DefaultTreeSearchAndAnInactiveParentKeptForItsActiveChild) {
    auto c = openTree();
    ASSERT_EQ(c->statusRequest(), StatusRequest::success);
    EXPECT_EQ(rootCodes(*c), (QStringList{"1000", "2000", "3000", "4000", "5000"}));

    c->search(QStringLiteral("1111"));
    // drawn puts children in parentheses after their parent. The ancestors of 1111 are drawn so
    // that it can be reached, yet the filtered list counts the match alone.
    EXPECT_EQ(drawn(c->rootAccounts()), QStringLiteral("1000(1100(1110(1111)))"));
    EXPECT_EQ(c->filteredAccounts().size(), 1);

    // 1110 goes inactive: it stays for 1111 and now follows its active sibling 1120.
    run(QStringLiteral("UPDATE accounts SET is_active = 0 WHERE code = '1110'"));
    c->search(QString());
    // The row was changed by SQL, so the controller has to load again to see it.
    c->getData();
    const AccountModel& assets = c->rootAccounts().first();
    ASSERT_TRUE(assets.children);
    const AccountModel& current = assets.children->first();
    EXPECT_EQ(current.code, QStringLiteral("1100"));
    EXPECT_EQ(codes(*current.children), (QStringList{"1120", "1130", "1110"}));
}

TEST_F(LocalAccountsTreeTest, ChipsTurnEachOtherOffAndClearingLeavesActiveOnlyOff) {
    // 5900 is a final account made inactive: active-only hides it and final-only shows it, so one
    // code tells the two chips apart.
    run(QStringLiteral("UPDATE accounts SET is_active = 0 WHERE code = '5900'"));
    auto c = openTree();
    const auto shown = [&] { return codes(c->filteredAccounts()).contains(QStringLiteral("5900")); };
    EXPECT_FALSE(shown());
    c->toggleShowFinal();
    EXPECT_TRUE(c->showFinalOnly());
    EXPECT_FALSE(c->showActiveOnly());
    EXPECT_TRUE(shown());
    // With final accounts only, the list is flat: no row has children.
    for (const AccountModel& a : c->rootAccounts()) EXPECT_FALSE(a.children && !a.children->isEmpty());
    c->toggleShowActive();
    EXPECT_TRUE(c->showActiveOnly());
    EXPECT_FALSE(c->showFinalOnly());

    // Filters are set first so that clearing has something to undo.
    c->filterByType(QStringLiteral("expense"));
    c->search(QStringLiteral("x"));
    c->clearFilters();
    EXPECT_EQ(c->selectedType(), QStringLiteral("all"));
    EXPECT_EQ(c->searchQuery(), QString());
    // Clearing here leaves active-only off, so the inactive 5900 stays listed; with the online
    // store it comes back on and the chart reloads.
    EXPECT_FALSE(c->showActiveOnly());
    EXPECT_FALSE(c->showFinalOnly());
    EXPECT_TRUE(shown());
}

TEST_F(LocalAccountsTreeTest, PrintGetsTheMatchesAndTheFiltersWhileTheFlagIsOn) {
    auto c = openTree();
    c->filterByType(QStringLiteral("asset"));
    c->search(QStringLiteral("111"));
    bool flagDuringPrint = false;
    AccountsPrintRequest seen;
    // The printer records what it gets and then throws, which shows that printReport keeps the
    // exception in and still resets the flag.
    c->setPrinter([&](const AccountsPrintRequest& r) {
        flagDuringPrint = c->isPrinting();
        seen = r;
        throw std::runtime_error("printer gone");
    });
    c->printReport();
    EXPECT_TRUE(flagDuringPrint);
    EXPECT_FALSE(c->isPrinting());
    // The matches only, flat: 1110's ancestors are not printed.
    EXPECT_EQ(codes(seen.accounts), (QStringList{"1110", "1111", "1112"}));
    EXPECT_EQ(seen.searchQuery, QStringLiteral("111"));
    EXPECT_EQ(seen.selectedType, QStringLiteral("asset"));
    EXPECT_TRUE(seen.showActiveOnly);
    EXPECT_FALSE(seen.showFinalOnly);
}

TEST_F(LocalAccountsTreeTest, DeleteIsRefusedWithTheStoresReasonAndAFreeAccountLeavesTheTree) {
    // Accounts for the cases below: 1141 is used in an entry of 10 debit and 10 credit, 1160 has
    // the child 1161, 1111 becomes a system account, and 1142 is free to go.
    const qint64 used = plainAccount(QStringLiteral("1141"), QStringLiteral("1100"), 2);
    const qint64 free = plainAccount(QStringLiteral("1142"), QStringLiteral("1100"), 2);
    LocalJournalEntryHelper::_addJournalEntry({{QStringLiteral("entry_date"), QStringLiteral("2026-01-05")},
                                               {QStringLiteral("is_posted"), 1}},
                                              {{{QStringLiteral("account_id"), used}, {QStringLiteral("debit"), 10}, {QStringLiteral("line_number"), 1}},
                                               {{QStringLiteral("account_id"), accountId(QStringLiteral("3100"))},
                                                {QStringLiteral("credit"), 10},
                                                {QStringLiteral("line_number"), 2}}});
    run(QStringLiteral("UPDATE accounts SET is_system = 1 WHERE code = '1111'"));
    const qint64 parent = plainAccount(QStringLiteral("1160"), QStringLiteral("1100"), 2, true);
    plainAccount(QStringLiteral("1161"), QStringLiteral("1160"), 3);
    auto c = openTree();
    // A successful delete lists the remaining accounts in spite of this filter, as checked further
    // down.
    c->filterByType(QStringLiteral("liability"));
    struct Refusal {
        qint64 id;
        const char* text;
        const char* english;
    };
    const QList<Refusal> refusals = {
        {accountId(QStringLiteral("1111")), "لا يمكن حذف حساب نظام", "A system account cannot be deleted"},
        {parent, "لا يمكن حذف حساب يحتوي على حسابات فرعية", "An account that has sub-accounts cannot be deleted"},
        {used, "لا يمكن حذف حساب مستخدم في قيود يومية", "An account used in journal entries cannot be deleted"}};
    // Each refusal in the interface's language.
    for (const char* language : {"en", "ar"}) {
        setLanguage(language);
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(std::string(language) + " " + r.english);
            c->deleteAccount(QString::number(r.id));
            EXPECT_EQ(dialogs->shown().last().request.kind, DialogPresenter::Kind::Error);
            EXPECT_EQ(dialogs->shown().last().request.message,
                      QString::fromUtf8(QLatin1String(language) == QLatin1String("en") ? r.english : r.text));
            // The list and the table still agree after a refusal.
            EXPECT_EQ(c->accounts().size(), scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")).toInt());
        }
    }
    const int before = int(c->accounts().size());
    c->deleteAccount(QString::number(free));
    // The language is still Arabic from the last pass of the loop.
    EXPECT_EQ(shownMessages().last(), QStringLiteral("تم حذف الحساب بنجاح"));
    EXPECT_EQ(c->accounts().size(), before - 1);
    EXPECT_FALSE(codes(c->accounts()).contains(QStringLiteral("1142")));
    // Every remaining account is listed until a filter control is used again.
    EXPECT_EQ(c->filteredAccounts().size(), before - 1);

    prefs().setString(QStringLiteral("userType"), QStringLiteral("user"));
    // 1141 would also be refused as used; the permission dialog shows that the user's rights are
    // checked first.
    c->deleteAccount(QString::number(used));
    EXPECT_EQ(dialogs->shown().last().request.kind, DialogPresenter::Kind::PermissionDenied);
}

TEST_F(LocalAccountsTreeTest, EmptyChartGivesTheEmptyState) {
    // Turned off so that rows referring to accounts cannot stop the DELETE.
    run(QStringLiteral("PRAGMA foreign_keys = OFF"));
    run(QStringLiteral("DELETE FROM accounts"));
    auto c = openTree();
    EXPECT_EQ(c->statusRequest(), StatusRequest::empty);
    EXPECT_TRUE(c->rootAccounts().isEmpty());
}

}  // namespace
