/*
 * Exercises the add and edit account controllers on the local store, without widgets. A test
 * builds a form, sets its fields, picks a parent by id, saves, and then reads the status, the
 * dialogs and the database. Choosing a parent on the add form sets the level, type and nature and
 * can overwrite the code, so a test that wants its own code sets it afterwards. The calls finish
 * before they return, so nothing here waits.
 */
#include "accounts_fixture.h"
#include "controller/accounts/accounts_add_controller.h"
#include "controller/accounts/accounts_edit_controller.h"
#include "data/data_source/local/accounts/local_accounts_store.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

namespace {

class LocalAccountFormsTest : public AccountsScreensTest {
protected:
    // An add form opened on the current chart, filled as a user would.
    std::unique_ptr<AccountsAddControllerImp> openAdd() {
        auto c = std::make_unique<AccountsAddControllerImp>(std::make_unique<LocalAccountsStore>());
        // This alone already proposes a top-level code: the case without a parent expects 6000
        // with no further call.
        c->onInit();
        return c;
    }
    // Leaves code, type and nature to the parent choice: 1100 gives 1140, asset and debit. The
    // parent code must exist in the chart.
    static void fill(AccountsAddControllerImp& c, const QString& parentCode, const QString& opening) {
        c.nameAr.setText(QStringLiteral("صندوق فرعي"));
        c.nameEn.setText(QStringLiteral("Petty Cash"));
        c.onParentChanged(accountId(parentCode));
        c.openingBalance.setText(opening);
    }
    std::unique_ptr<AccountsEditControllerImp> openEdit(const QString& code) {
        auto c = std::make_unique<AccountsEditControllerImp>(std::make_unique<LocalAccountsStore>());
        // The record has to be set first, because the parent list leaves out that account and its
        // descendants.
        c->setRecordForTest(accountRow(code));
        c->loadParentAccounts();
        return c;
    }
};

struct ProposalCase {
    const char* parent;  // "" for none
    const char* code;
    int level;
    const char* type;
    const char* nature;
};

// The next code steps past the siblings. 1100 holds 1110, 1120 and 1130, so it proposes 1140 at
// level 2; 1120 starts its own children at 1121. 6000 comes up twice, at level 0 without a parent
// and at level 1 under 5000, because a proposal is not stored and takes no code.
TEST_F(LocalAccountFormsTest, SeededChartProposesTheNextFreeCodeUnderEachParent) {
    const QList<ProposalCase> cases = {
        {"", "6000", 0, "", ""},
        {"1100", "1140", 2, "asset", "debit"},
        {"1110", "1113", 3, "asset", "debit"},
        {"1120", "1121", 3, "asset", "debit"},
        {"5000", "6000", 1, "expense", "debit"},
        {"2100", "2140", 2, "liability", "credit"},
    };
    for (const ProposalCase& pc : cases) {
        SCOPED_TRACE(pc.parent);
        // A new form for each case, since type and nature picked up from an earlier parent would
        // stay when the parent is cleared.
        auto c = openAdd();
        const QString parent = QString::fromLatin1(pc.parent);
        if (!parent.isEmpty()) c->onParentChanged(accountId(parent));
        EXPECT_EQ(c->code.text(), QString::fromLatin1(pc.code));
        EXPECT_EQ(c->level(), pc.level);
        EXPECT_EQ(c->accountType().value_or(QString()), QString::fromLatin1(pc.type));
        EXPECT_EQ(c->accountNature().value_or(QString()), QString::fromLatin1(pc.nature));
    }

    // Back to "None (Main Account)": a top code and level, the parent's type and nature kept.
    auto c = openAdd();
    c->onParentChanged(accountId(QStringLiteral("1100")));
    c->onParentChanged(std::nullopt);
    EXPECT_EQ(c->code.text(), QStringLiteral("6000"));
    EXPECT_EQ(c->level(), 0);
    EXPECT_EQ(c->accountType(), QStringLiteral("asset"));
    EXPECT_EQ(c->accountNature(), QStringLiteral("debit"));

    // The parent candidates are the main accounts only.
    for (const AccountModel& a : c->parentAccounts()) EXPECT_EQ(a.isParent.value_or(0), 1) << a.code->toStdString();
}

TEST_F(LocalAccountFormsTest, NoFreeOrNoNumericCandidateLeavesTheCodeFieldAsTyped) {
    // 1121 .. 1170 are all taken elsewhere in the chart.
    for (int n = 1121; n <= 1170; ++n)
        if (accountRow(QString::number(n)).isEmpty()) plainAccount(QString::number(n), QStringLiteral("1130"), 3);
    plainAccount(QStringLiteral("X-1"), QStringLiteral("1000"), 1, true);
    auto c = openAdd();
    c->code.setText(QStringLiteral("typed"));
    c->onParentChanged(accountId(QStringLiteral("1120")));
    EXPECT_EQ(c->code.text(), QStringLiteral("typed"));
    // The level follows the parent even when no code could be proposed: 1120 is at level 2, so its
    // child is at 3.
    EXPECT_EQ(c->level(), 3);
    c->onParentChanged(accountId(QStringLiteral("X-1")));
    EXPECT_EQ(c->code.text(), QStringLiteral("typed"));
    // One more free code after the taken run is found again.
    run(QStringLiteral("DELETE FROM accounts WHERE code = '1170'"));
    // The row was deleted behind the form's back, so the accounts are loaded again before the next
    // proposal.
    c->loadParentAccounts();
    c->onParentChanged(accountId(QStringLiteral("1120")));
    EXPECT_EQ(c->code.text(), QStringLiteral("1170"));
}

// The 500 becomes a debit line on the new account and an equal credit line on 3100, so the entry
// balances.
TEST_F(LocalAccountFormsTest, OpeningBalanceOfAFinalDebitAccountIsPostedOnceAgainstCapital) {
    auto c = openAdd();
    fill(*c, QStringLiteral("1100"), QStringLiteral("500"));
    ASSERT_EQ(c->code.text(), QStringLiteral("1140"));
    c->addAccount();
    ASSERT_EQ(c->statusRequest(), StatusRequest::success) << shownMessages().join(QLatin1Char('|')).toStdString();

    ASSERT_EQ(entriesOf(QStringLiteral("opening_balance")), 1);
    const qint64 entryId = lastEntryId();
    const QList<PostedLine> lines = linesOf(entryId);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].code, QStringLiteral("1140"));
    EXPECT_DOUBLE_EQ(lines[0].debit, 500);
    EXPECT_EQ(lines[1].code, QStringLiteral("3100"));
    EXPECT_DOUBLE_EQ(lines[1].credit, 500);
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("3100")), 500);
    // Counted once: the new account shows 500, not 1000.
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1140")), 500);
    EXPECT_EQ(accountRow(QStringLiteral("1140")).value(QStringLiteral("level")).toInt(), 2);
    EXPECT_EQ(shownMessages().last(), QStringLiteral("تم إضافة الحساب بنجاح"));
}

TEST_F(LocalAccountFormsTest, NoOpeningEntryWithoutAPositiveAmountOrWithASwitchOff) {
    // Each case breaks one condition for the opening entry and keeps the others. The amount itself
    // is still stored in the account row, so -40 stays -40 and an empty field becomes 0.
    struct NoEntryCase {
        const char* name;
        const char* opening;
        bool mainAccount;
        bool masterOn;
        bool openingOn;
        double storedOpening;
    };
    const QList<NoEntryCase> cases = {
        {"main account", "500", true, true, true, 500},
        {"opening switch off", "500", false, true, false, 500},
        {"master switch off", "500", false, false, true, 500},
        {"zero", "0", false, true, true, 0},
        {"empty", "", false, true, true, 0},
        {"negative", "-40", false, true, true, -40},
    };
    int n = 0;
    for (const NoEntryCase& nc : cases) {
        SCOPED_TRACE(nc.name);
        prefs().setBool(QStringLiteral("journal_auto_enabled"), nc.masterOn);
        prefs().setBool(QStringLiteral("journal_auto_opening_balance"), nc.openingOn);
        auto c = openAdd();
        fill(*c, QStringLiteral("1100"), QString::fromLatin1(nc.opening));
        const QString code = QStringLiteral("77%1").arg(++n);
        // Set after fill, whose parent choice writes a proposed code. The codes run from 771 to
        // 776, so each case creates an account of its own.
        c->code.setText(code);
        c->setIsParent(nc.mainAccount);
        c->addAccount();
        EXPECT_EQ(c->statusRequest(), StatusRequest::success);
        EXPECT_EQ(entriesOf(QStringLiteral("opening_balance")), 0);
        EXPECT_DOUBLE_EQ(accountRow(code).value(QStringLiteral("opening_balance")).toDouble(), nc.storedOpening);
    }
}

TEST_F(LocalAccountFormsTest, FailedOpeningEntryIsToldAndTheAccountStays) {
    // 3100 is the other side of an opening entry; without it the posting fails, while the account
    // that was just added is kept.
    dropAccount(QStringLiteral("3100"));
    auto c = openAdd();
    fill(*c, QStringLiteral("1100"), QStringLiteral("250"));
    c->addAccount();
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);
    EXPECT_FALSE(accountRow(QStringLiteral("1140")).isEmpty());
    EXPECT_EQ(entriesOf(QStringLiteral("opening_balance")), 0);
    // Not posted: the amount stays in the row.
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1140")), 250);
    const auto& shown = dialogs->shown();
    ASSERT_GE(shown.size(), 2);
    // One more dialog follows the warning, so the warning is next to last; the size check above
    // keeps the index from going negative.
    const DialogPresenter::Request& warning = shown[shown.size() - 2].request;
    EXPECT_EQ(warning.kind, DialogPresenter::Kind::Warning);
    EXPECT_TRUE(warning.message.startsWith(QStringLiteral("⚠️ فشل قيد الرصيد الافتتاحي للحساب: "))) << warning.message.toStdString();
    EXPECT_GT(warning.message.size(), QStringLiteral("⚠️ فشل قيد الرصيد الافتتاحي للحساب: ").size());
    EXPECT_FALSE(errorLogEntryWith(QStringLiteral("فشل قيد الرصيد الافتتاحي للحساب")).isEmpty());
}

TEST_F(LocalAccountFormsTest, AddRefusesMissingChoicesAndATakenCode) {
    auto c = openAdd();
    c->nameAr.setText(QStringLiteral("أ"));
    c->nameEn.setText(QStringLiteral("A"));
    c->addAccount();
    EXPECT_EQ(shownMessages().value(0), QStringLiteral("يرجى اختيار نوع الحساب"));
    c->onAccountTypeChanged(QStringLiteral("revenue"));
    EXPECT_EQ(c->accountNature(), QStringLiteral("credit"));
    c->code.setText(QStringLiteral("1111"));
    const int before = scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")).toInt();
    c->addAccount();
    // A taken code returns the form to none rather than failure, and no row is added.
    EXPECT_EQ(c->statusRequest(), StatusRequest::none);
    EXPECT_EQ(shownMessages().last(), QStringLiteral("رمز الحساب موجود مسبقاً"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")).toInt(), before);
}

// An account placed under itself or one of its descendants would close a loop in the tree. For
// 1100 that rules out the whole branch, while 1000 and 1200 stay on offer.
TEST_F(LocalAccountFormsTest, EditParentListLeavesOutTheAccountAndEverythingBelowIt) {
    auto c = openEdit(QStringLiteral("1100"));
    const QStringList offered = codes(c->parentAccounts());
    for (const char* banned : {"1100", "1110", "1111", "1112", "1120", "1130", "1131"})
        EXPECT_FALSE(offered.contains(QString::fromLatin1(banned))) << banned;
    EXPECT_TRUE(offered.contains(QStringLiteral("1000")));
    EXPECT_TRUE(offered.contains(QStringLiteral("1200")));
    // Final accounts are candidates on the edit form too.
    EXPECT_TRUE(offered.contains(QStringLiteral("3100")));

    // A level-0 parent for a level-2 account gives level 1; type and code stay.
    auto leaf = openEdit(QStringLiteral("1120"));
    // The level is the parent's plus one, here 0 + 1. Unlike the add form, the edit form does not
    // take type or code from the new parent.
    leaf->onParentChanged(accountId(QStringLiteral("2000")));
    EXPECT_EQ(leaf->level(), 1);
    EXPECT_EQ(leaf->accountType(), QStringLiteral("asset"));
    EXPECT_EQ(leaf->code.text(), QStringLiteral("1120"));
}

TEST_F(LocalAccountFormsTest, EditSavesChangesAndRefusesNoChangeAndSystemCodes) {
    const QVariantMap before = accountRow(QStringLiteral("1111"));
    auto same = openEdit(QStringLiteral("1111"));
    same->editAccount();
    EXPECT_EQ(shownMessages().value(0), QStringLiteral("لا توجد تغييرات"));
    // The whole row is compared, so a save that touched any column would show.
    EXPECT_EQ(accountRow(QStringLiteral("1111")), before);

    plainAccount(QStringLiteral("1150"), QStringLiteral("1100"), 2);
    auto taken = openEdit(QStringLiteral("1150"));
    taken->code.setText(QStringLiteral("1111"));
    taken->editAccount();
    EXPECT_EQ(taken->statusRequest(), StatusRequest::none);
    EXPECT_EQ(shownMessages().last(), QStringLiteral("رمز الحساب موجود مسبقاً"));

    auto renamed = openEdit(QStringLiteral("1150"));
    renamed->nameEn.setText(QStringLiteral("Renamed"));
    renamed->onParentChanged(accountId(QStringLiteral("1110")));
    renamed->editAccount();
    EXPECT_EQ(renamed->statusRequest(), StatusRequest::success);
    const QVariantMap after = accountRow(QStringLiteral("1150"));
    EXPECT_EQ(after.value(QStringLiteral("name_en")).toString(), QStringLiteral("Renamed"));
    EXPECT_EQ(after.value(QStringLiteral("level")).toInt(), 3);
    EXPECT_EQ(shownMessages().last(), QStringLiteral("تم تعديل الحساب بنجاح"));

    // Flagged before the form opens, since openEdit takes the row as it is at that moment.
    run(QStringLiteral("UPDATE accounts SET is_system = 1 WHERE code = '1111'"));
    auto system = openEdit(QStringLiteral("1111"));
    system->code.setText(QStringLiteral("1119"));
    system->editAccount();
    // A system account gives failure, where a taken code gives none.
    EXPECT_EQ(system->statusRequest(), StatusRequest::failure);
    EXPECT_EQ(shownMessages().last(), QStringLiteral("لا يمكن تغيير رمز أو نوع أو طبيعة حساب نظامي"));
    EXPECT_EQ(accountRow(QStringLiteral("1111")).value(QStringLiteral("code")).toString(), QStringLiteral("1111"));
}

}  // namespace
