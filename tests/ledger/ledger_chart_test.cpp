/*
 * Exercises reading, adding, editing, moving and deleting accounts, and then the posting of an
 * opening balance as a journal entry. Edits and deletes run as tables of cases, with outcomeOf
 * turning a result or an exception into one text that can be compared. Refusals are checked twice,
 * by their answer and by the data they must leave untouched. Cases within a table share the
 * database, so their order matters where one changes what a later one sees.
 */
#include "core/functions/app_clock.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "core/services/sqlite/sql_runner.h"
#include "ledger/ledger_fixture.h"

#include <QDate>

#include <functional>

namespace {

// The refusal's text, "-1"/"0"/"1" for a result, or the database's words.
template <typename Work>
QString outcomeOf(Work work) {
    // Exceptions of other types are not caught, so they end the test instead of passing for an
    // outcome.
    try {
        return QString::number(work());
    } catch (const AccountRefusal& e) {
        return e.displayText();
    } catch (const SqlRunner::Error& e) {
        return QStringLiteral("db: ") + e.message();
    }
}

}  // namespace

TEST_F(LedgerTest, ChartReadsInCodeOrderAndRefusesATakenCode) {
    const QStringList codes = codesOf(data.getData());
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted);
    EXPECT_EQ(codes.first(), "1000");
    ASSERT_TRUE(data.getAccountByCode("1111").has_value());
    EXPECT_EQ(data.getAccountByCode("1111")->value("name_en").toString(), "Main Cash");
    // The code has to match exactly; a trailing blank already makes it another code.
    EXPECT_FALSE(data.getAccountByCode("1111 ").has_value());

    const int before = codes.size();
    EXPECT_EQ(data.addData({{"code", "1111"}, {"name_ar", "x"}, {"name_en", "x"}, {"account_type", "asset"},
                            {"account_nature", "debit"}}),
              -1);
    EXPECT_EQ(data.getData().size(), before);
    // Only columns of the table are written; anything else is refused.
    EXPECT_THROW(data.addData({{"code", "9300"}, {"name_ar", "x"}, {"name_en", "x"}, {"account_type", "asset"},
                               {"account_nature", "debit"}, {"code = code; --", 1}}),
                 SqlRunner::Error);
    EXPECT_FALSE(data.getAccountByCode("9300").has_value());
}

TEST_F(LedgerTest, EditRefusesSystemChangesTakenCodesAndParentCycles) {
    const qint64 top = leaf("9400", "debit", 0, "1100");
    // The account needs the parent flag before it gets a child. This builds the chain 9400, 9410,
    // 9411, which the cycle cases below depend on.
    run("UPDATE accounts SET is_parent = 1 WHERE id = ?", {top});
    const qint64 child = data.addData({{"code", "9410"}, {"name_ar", "فرعي"}, {"name_en", "Child"}, {"parent_id", top},
                                       {"level", 3}, {"account_type", "asset"}, {"account_nature", "debit"},
                                       {"is_parent", 1}});
    const qint64 grandchild = data.addData({{"code", "9411"}, {"name_ar", "حفيد"}, {"name_en", "Grandchild"},
                                            {"parent_id", child}, {"level", 4}, {"account_type", "asset"},
                                            {"account_nature", "debit"}});
    const qint64 cash = accountId("1111");
    struct Case {
        const char* name;
        QVariantMap values;
        QString outcome;
    };
    const QString systemRefusal = "لا يمكن تغيير رمز أو نوع أو طبيعة حساب نظامي";
    const QString cycleRefusal = "لا يمكن نقل الحساب تحت نفسه أو تحت أحد حساباته الفرعية";
    // An edit answers "1" when a row was written, "0" when no account has the id and "-1" when
    // another account holds the code.
    const QList<Case> cases = {
        {"system code", {{"id", cash}, {"code", "1199"}}, systemRefusal},
        {"system type", {{"id", cash}, {"account_type", "expense"}}, systemRefusal},
        {"system nature", {{"id", cash}, {"account_nature", "credit"}}, systemRefusal},
        {"system own code and a new name", {{"id", cash}, {"code", "1111"}, {"name_en", "Till"}}, "1"},
        {"another account's code", {{"id", top}, {"code", "1112"}}, "-1"},
        {"own code again", {{"id", top}, {"code", "9400"}, {"name_ar", "معدل"}}, "1"},
        {"parent is itself", {{"id", top}, {"parent_id", top}}, cycleRefusal},
        {"parent is a grandchild", {{"id", top}, {"parent_id", grandchild}, {"level", 5}}, cycleRefusal},
        {"no such account", {{"id", 987654}, {"name_ar", "x"}}, "0"},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, because the accepted edits change the chart between the
        // refused ones.
        const QVariantList before = data.getData();
        const QString got = outcomeOf([&] { return data.editData(c.values); });
        EXPECT_EQ(got, c.outcome) << c.name;
        if (got != "1") {
            EXPECT_EQ(data.getData(), before) << c.name << ": refused edits write nothing";
        }
    }
    EXPECT_EQ(data.getAccountByCode("1111")->value("name_en").toString(), "Till");
    EXPECT_EQ(data.getAccountById(top)->value("name_ar").toString(), "معدل");
}

// Moving an account moves its whole subtree's levels with it.
TEST_F(LedgerTest, ParentChangeRewritesTheSubtreeLevels) {
    const qint64 top = leaf("9500", "debit", 0, "1110");  // level 3 by its parent 1110
    // Levels start at 3, 4 and 5 from top to grandchild. The edit below passes a level for the
    // moved account only; the other two must follow from it.
    run("UPDATE accounts SET is_parent = 1, level = 3 WHERE id = ?", {top});
    const qint64 child = data.addData({{"code", "9510"}, {"name_ar", "أ"}, {"name_en", "a"}, {"parent_id", top},
                                       {"level", 4}, {"account_type", "asset"}, {"account_nature", "debit"},
                                       {"is_parent", 1}});
    const qint64 grandchild = data.addData({{"code", "9511"}, {"name_ar", "ب"}, {"name_en", "b"}, {"parent_id", child},
                                            {"level", 5}, {"account_type", "asset"}, {"account_nature", "debit"}});
    const auto levelOf = [this](qint64 id) { return data.getAccountById(id)->value("level").toInt(); };

    // The move from level 3 to level 1 shifts the subtree by -2, so 4 becomes 2 and 5 becomes 3.
    ASSERT_EQ(data.editData({{"id", top}, {"parent_id", accountId("1000")}, {"level", 1}}), 1);
    EXPECT_EQ(levelOf(top), 1);
    EXPECT_EQ(levelOf(child), 2);
    EXPECT_EQ(levelOf(grandchild), 3);
    // The account itself is not among its descendants, and the child comes before the grandchild.
    EXPECT_EQ(data.getDescendantIds(top), (QList<qint64>{child, grandchild}));

    // A null parent turns the account into a top account at level 0, which shifts the two below it
    // by another -1.
    ASSERT_EQ(data.editData({{"id", top}, {"parent_id", QVariant()}, {"level", 0}}), 1);
    EXPECT_EQ(levelOf(child), 1);
    EXPECT_EQ(levelOf(grandchild), 2);
}

TEST_F(LedgerTest, DeleteRefusesSystemParentsAndUsedAccounts) {
    const qint64 parent = leaf("9600", "debit");
    run("UPDATE accounts SET is_parent = 1 WHERE id = ?", {parent});
    data.addData({{"code", "9610"}, {"name_ar", "أ"}, {"name_en", "a"}, {"parent_id", parent}, {"level", 3},
                  {"account_type", "asset"}, {"account_nature", "debit"}});
    const qint64 usedInDraft = leaf("9620", "debit");
    // Posted as a draft, since an entry that does not yet count in any balance must still block
    // the delete.
    postEntry("2026-03-01", {{"9620", 5, 0}, {"4100", 0, 5}}, false);
    const qint64 unused = leaf("9630", "debit");
    struct Case {
        const char* name;
        QString id;
        QString outcome;
    };
    // The last two cases use the same id and must stay in this order: the first delete removes the
    // account, the second finds no row and answers "0".
    const QList<Case> cases = {
        {"system account", QString::number(accountId("1111")), "لا يمكن حذف حساب نظام"},
        {"with sub-accounts", QString::number(parent), "لا يمكن حذف حساب يحتوي على حسابات فرعية"},
        {"used by a draft's line", QString::number(usedInDraft), "لا يمكن حذف حساب مستخدم في قيود يومية"},
        {"unused leaf", QString::number(unused), "1"},
        {"already gone", QString::number(unused), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(outcomeOf([&] { return data.deleteData(c.id); }), c.outcome) << c.name;
    // A refused delete must leave the account in place, not just report the refusal.
    EXPECT_TRUE(data.getAccountByCode("9600").has_value());
    EXPECT_TRUE(data.getAccountByCode("9620").has_value());
}

// The opening amount is counted once: in the entry when one is posted.
TEST_F(LedgerTest, OpeningEntryMovesTheAmountFromTheRowIntoOneBalancedEntry) {
    struct Case {
        const char* nature;
        double newDebit;
        double capitalDebit;
    };
    for (const Case& c : {Case{"debit", 500, 0}, Case{"credit", 0, 500}}) {
        SCOPED_TRACE(c.nature);
        // Each pass starts over: an empty journal, stored balances at zero and no account 9700.
        // Otherwise the amounts and the entry number of the first pass would carry into the
        // second.
        run("DELETE FROM journal_entries");
        run("UPDATE accounts SET current_balance = 0");
        run("DELETE FROM accounts WHERE code = '9700'");
        const qint64 id = leaf("9700", c.nature, 500);
        const auto entryId = data.postOpeningBalanceEntry(id);
        ASSERT_TRUE(entryId.has_value());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries").toInt(), 1);
        const QVariantMap header = entry(*entryId);
        EXPECT_EQ(header.value("reference_type").toString(), "opening_balance");
        EXPECT_EQ(header.value("reference_id").toLongLong(), id);
        // The journal was emptied above, so the numbering starts from 1 in both passes.
        EXPECT_EQ(header.value("entry_number").toString(), "JE-000001");
        EXPECT_EQ(header.value("is_posted").toInt(), 1);
        // Each line's credit is 500 minus its debit, so one line is 500 / 0 and the other 0 / 500.
        // Which of them gets the debit depends on the account's nature.
        EXPECT_EQ(linesOf(*entryId),
                  (QList<PostedLine>{{"9700", c.newDebit, 500 - c.newDebit, "رصيد افتتاحي", 1, 0},
                                     {"3100", c.capitalDebit, 500 - c.capitalDebit, "مقابل رصيد افتتاحي: حساب 9700", 2,
                                      0}}));
        EXPECT_DOUBLE_EQ(balanceOf("9700"), 500);
        // The capital account's balance grows with credits. A debit account's opening entry
        // credits it, giving 500, and a credit account's entry debits it, giving -500.
        EXPECT_DOUBLE_EQ(balanceOf("3100"), c.nature == QLatin1String("debit") ? 500 : -500);
        const QString today = AppClock::today().toString("yyyy-MM-dd");
        const QVariantList trial = data.getTrialBalance("2000-01-01", today);
        // With the amount counted both in the account's row and in the entry, this would come to
        // 1000.
        EXPECT_DOUBLE_EQ(rowOf(trial, "9700").value("current_balance").toDouble(), 500);
        double debit = 0;
        double credit = 0;
        for (const QVariant& r : trial) {
            debit += r.toMap().value("debit").toDouble();
            credit += r.toMap().value("credit").toDouble();
        }
        EXPECT_NEAR(debit, credit, 0.001);
    }
}

TEST_F(LedgerTest, OpeningEntryPostsNothingWithoutAPositiveAmountAndReportsAFailure) {
    for (double amount : {0.0, -20.0}) {
        // The code follows from the amount, 9800 for 0 and 9820 for -20, so that the second
        // account does not meet a taken code.
        const qint64 id = leaf(QString::number(9800 + int(-amount)), "debit", amount);
        // Nothing to post is an empty result and not an error, unlike the missing capital account
        // below.
        EXPECT_FALSE(data.postOpeningBalanceEntry(id).has_value()) << amount;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries").toInt(), 0);

    // Without the capital account the account keeps its amount in the row,
    // and the failure reaches the caller and the error log.
    const qint64 id = leaf("9850", "debit", 300);
    dropAccount("3100");
    const QString why = failureOf([&] { data.postOpeningBalanceEntry(id); });
    EXPECT_EQ(why, "حساب رأس المال/الأرباح المبقاة (3100) غير موجود");
    EXPECT_FALSE(errorLogEntryWith(why).isEmpty());
    // The failure must not leave a header or half an entry behind.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries").toInt(), 0);
    EXPECT_DOUBLE_EQ(data.getAccountById(id)->value("opening_balance").toDouble(), 300);
    // The wide period shows that the 300 still counts in the balance, although no entry was posted
    // for it.
    EXPECT_DOUBLE_EQ(rowOf(data.getAccountsByType("asset", "2000-01-01", "2100-01-01"), "9850")
                         .value("current_balance")
                         .toDouble(),
                     300);
}
