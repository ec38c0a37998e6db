/*
 * Runs manual journal entries through their life on a database: written as a draft, posted into
 * the account balances, then reversed by a second entry with the sides swapped. The results are
 * read back from rows, balances, the account statement and the register. Order matters, since a
 * draft cannot be reversed and an entry can be posted and reversed once. Where a call must be
 * refused, tests take a snapshot first and compare it afterwards to show that the refusal wrote
 * nothing.
 */
#include "core/functions/app_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "ledger/ledger_fixture.h"

#include <QDate>

#include <functional>

namespace {

// Manual entries on the real database: drafts from the form, posting and
// reversing from the register, the statement of one account.
class JournalEntriesDataTest : public LedgerTest {
protected:
    // The refusal's text, or "(no failure)".
    static QString refusalOf(const std::function<void()>& work) {
        // Only AccountRefusal is turned into text. An exception of an unrelated type passes
        // through and fails the test, so a database error is not mistaken for a refusal.
        try {
            work();
        } catch (const AccountRefusal& e) {
            return e.message();
        }
        // A fixed text stands for success, so a call that should have been refused shows up as a
        // plain mismatch with the expected message.
        return QStringLiteral("(no failure)");
    }

    qint64 costCenter() {
        return run(QStringLiteral("INSERT INTO cost_centers (code, name_ar, name_en) VALUES ('CC1', 'مركز', 'Center')"))
            .lastInsertId()
            .toLongLong();
    }

    // A draft through the form's writer.
    qint64 draft(const QString& date, const QList<LedgerLine>& lines, std::optional<qint64> center = std::nullopt) {
        QVariantList out;
        int n = 0;
        for (const LedgerLine& l : lines) {
            QVariantMap line{{QStringLiteral("account_id"), accountId(l.code)},
                             {QStringLiteral("debit"), l.debit},
                             {QStringLiteral("credit"), l.credit},
                             {QStringLiteral("description"), QStringLiteral("line %1").arg(n + 1)},
                             {QStringLiteral("line_number"), ++n}};
            // Without a center the key is left out altogether rather than sent as null.
            if (center) line.insert(QStringLiteral("cost_center_id"), *center);
            out.append(line);
        }
        // Each draft asks for the same number, JE-000001, so a test with several entries relies on
        // the writer to pick a free one. Both header totals are sent as 0.0 whatever the lines
        // hold, so an imbalance is carried by the lines alone.
        return data.addJournalEntry({{QStringLiteral("entry_number"), QStringLiteral("JE-000001")},
                                     {QStringLiteral("entry_date"), date},
                                     {QStringLiteral("description"), QStringLiteral("manual")},
                                     {QStringLiteral("reference_type"), QStringLiteral("manual")},
                                     {QStringLiteral("total_debit"), 0.0},
                                     {QStringLiteral("total_credit"), 0.0},
                                     {QStringLiteral("is_posted"), 0}},
                                    out);
    }
};

TEST_F(JournalEntriesDataTest, DraftKeepsBalancesAndTakesAFreeNumber) {
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 1000);
    leaf(QStringLiteral("2191"), QStringLiteral("credit"), 200, QStringLiteral("2100"));
    // The number the form showed is taken by an automatic entry meanwhile.
    postEntry(QStringLiteral("2026-01-01"), {{QStringLiteral("1191"), 1, 0}, {QStringLiteral("2191"), 0, 1}});
    // Read after the automatic entry is written, so that only the draft can account for a
    // difference in the later check.
    const double before = balanceOf(QStringLiteral("1191"));
    const qint64 center = costCenter();

    const qint64 id = draft(QStringLiteral("2026-02-01"),
                            {{QStringLiteral("1191"), 500, 0}, {QStringLiteral("2191"), 0, 500}}, center);

    const QVariantMap e = entry(id);
    EXPECT_EQ(e.value("is_posted").toInt(), 0);
    // The map sent by draft() has no created_by, so this value has to be filled in on the way to
    // the row.
    EXPECT_EQ(e.value("created_by").toLongLong(), 7);
    // The draft asked for JE-000001, which is taken, and is stored under the next number instead
    // of failing.
    EXPECT_EQ(e.value("entry_number").toString(), QStringLiteral("JE-000002"));
    EXPECT_EQ(linesOf(id), (QList<PostedLine>{{QStringLiteral("1191"), 500, 0, QStringLiteral("line 1"), 1, center},
                                              {QStringLiteral("2191"), 0, 500, QStringLiteral("line 2"), 2, center}}));
    // A draft leaves the account balance alone; amounts reach it at posting.
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1191")), before);

    // A key that is no column names nothing in the statement.
    const LedgerSnapshot kept = snapshot();
    EXPECT_THROW(data.addJournalEntry({{QStringLiteral("entry_date) VALUES (1); DROP TABLE accounts; --"), 1}}, {}),
                 SqlRunner::Error);
    EXPECT_EQ(snapshot(), kept);
}

// Walks one entry through its allowed steps, draft to posted to reversed, and tries the wrong step
// at each stage. Each refusal has its own message, so the texts show which rule stopped the call.
TEST_F(JournalEntriesDataTest, PostThenReverseRestoresBalancesAndRefusesRepeats) {
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 1000);
    leaf(QStringLiteral("2191"), QStringLiteral("credit"), 200, QStringLiteral("2100"));
    const qint64 id = draft(QStringLiteral("2026-02-01"), {{QStringLiteral("1191"), 500, 0}, {QStringLiteral("2191"), 0, 500}});

    EXPECT_EQ(refusalOf([&] { data.reverseJournalEntry(id); }), QStringLiteral("يجب ترحيل القيد أولاً قبل عكسه"));
    EXPECT_EQ(data.postJournalEntry(id), 1);
    // Each line lands on its account's natural side, so both balances grow: 1000 + 500 = 1500 for
    // the debit account and 200 + 500 = 700 for the credit account.
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1191")), 1500);
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("2191")), 700);

    LedgerSnapshot kept = snapshot();
    EXPECT_EQ(refusalOf([&] { data.postJournalEntry(id); }), QStringLiteral("القيد مرحّل مسبقاً"));
    EXPECT_EQ(snapshot(), kept);

    EXPECT_EQ(data.reverseJournalEntry(id), 1);
    // The reversal takes the same 500 off each side, 1500 - 500 = 1000 and 700 - 500 = 200, which
    // are the opening balances.
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("1191")), 1000);
    EXPECT_DOUBLE_EQ(balanceOf(QStringLiteral("2191")), 200);
    // The snapshot is renewed because the reversal changed the data. It then covers both refusals
    // below, the second reversal and the posting of an id that does not exist.
    kept = snapshot();
    EXPECT_EQ(refusalOf([&] { data.reverseJournalEntry(id); }), QStringLiteral("القيد معكوس مسبقاً"));
    EXPECT_EQ(refusalOf([&] { data.postJournalEntry(9999); }), QStringLiteral("القيد غير موجود"));
    EXPECT_EQ(snapshot(), kept);
}

TEST_F(JournalEntriesDataTest, UnbalancedDraftIsNotPosted) {
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 1000);
    leaf(QStringLiteral("2191"), QStringLiteral("credit"), 200, QStringLiteral("2100"));
    // These two drafts bracket the tolerance of the balance check. A difference of 0.01 is
    // refused, while 0.004, which disappears when rounded to two decimals, is accepted, so an
    // exact comparison of the sums would break the second case.
    const qint64 off = draft(QStringLiteral("2026-02-01"), {{QStringLiteral("1191"), 100.01, 0}, {QStringLiteral("2191"), 0, 100}});
    const qint64 near = draft(QStringLiteral("2026-02-01"), {{QStringLiteral("1191"), 100.004, 0}, {QStringLiteral("2191"), 0, 100}});

    const LedgerSnapshot kept = snapshot();
    // Only the start of the message is compared, which leaves the rest of the text free to vary.
    EXPECT_TRUE(refusalOf([&] { data.postJournalEntry(off); }).startsWith(QStringLiteral("قيد غير متوازن")));
    EXPECT_EQ(snapshot(), kept);
    EXPECT_EQ(entry(off).value("is_posted").toInt(), 0);
    EXPECT_EQ(data.postJournalEntry(near), 1);
}

TEST_F(JournalEntriesDataTest, ReversalTakesTheHighestNumberTodayAndKeepsCostCenters) {
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 0);
    leaf(QStringLiteral("2191"), QStringLiteral("credit"), 0, QStringLiteral("2100"));
    const qint64 center = costCenter();
    const qint64 id = draft(QStringLiteral("2026-02-01"),
                            {{QStringLiteral("1191"), 250.5, 0}, {QStringLiteral("2191"), 0, 250.5}}, center);
    // Posting comes first because a draft cannot be reversed.
    data.postJournalEntry(id);
    // A higher number written before the newest row.
    run(QStringLiteral("UPDATE journal_entries SET entry_number = 'JE-000007' WHERE id = ?"), {id});
    // The three entries end up as 7, 41 and 8 in row order. The reversal must therefore get 42:
    // adding one to the newest row's number would give 9, and counting the rows would give 4.
    const qint64 high = postEntry(QStringLiteral("2026-01-01"), {{QStringLiteral("1191"), 1, 0}, {QStringLiteral("2191"), 0, 1}});
    run(QStringLiteral("UPDATE journal_entries SET entry_number = 'JE-000041' WHERE id = ?"), {high});
    const qint64 newest = postEntry(QStringLiteral("2026-01-02"), {{QStringLiteral("1191"), 1, 0}, {QStringLiteral("2191"), 0, 1}});
    run(QStringLiteral("UPDATE journal_entries SET entry_number = 'JE-000008' WHERE id = ?"), {newest});

    data.reverseJournalEntry(id);

    // reverseJournalEntry does not hand back the new entry's id (the test above gets 1 from it),
    // so the reversal is looked up as the last entry.
    const qint64 reversal = lastEntryId();
    const QVariantMap r = entry(reversal);
    EXPECT_EQ(r.value("entry_number").toString(), QStringLiteral("JE-000042"));
    EXPECT_EQ(r.value("entry_date").toString(), AppClock::today().toString(Qt::ISODate));
    // The description quotes the number the entry has when it is reversed, JE-000007, not the one
    // it was drafted with.
    EXPECT_EQ(r.value("description").toString(), QStringLiteral("عكس قيد: JE-000007"));
    EXPECT_EQ(r.value("is_reversing_entry").toInt(), 1);
    EXPECT_EQ(r.value("is_posted").toInt(), 1);
    EXPECT_EQ(r.value("created_by").toLongLong(), 7);
    // Debit and credit change places on each line, while the account, description, line number and
    // cost center are carried over. The 250.5 debit on 1191 becomes a 250.5 credit.
    EXPECT_EQ(linesOf(reversal),
              (QList<PostedLine>{{QStringLiteral("1191"), 0, 250.5, QStringLiteral("line 1"), 1, center},
                                 {QStringLiteral("2191"), 250.5, 0, QStringLiteral("line 2"), 2, center}}));
    const QVariantMap reversed = entry(id);
    EXPECT_EQ(reversed.value("is_reversed").toInt(), 1);
    EXPECT_EQ(reversed.value("reversed_by").toLongLong(), reversal);
}

// Each entry has a different amount, so a line wrongly let in or left out can be recognised by its
// figure. Both ends of the period count as inside it.
TEST_F(JournalEntriesDataTest, StatementListsThePeriodsPostedLinesInOrder) {
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 0);
    leaf(QStringLiteral("2191"), QStringLiteral("credit"), 0, QStringLiteral("2100"));
    const QString a = QStringLiteral("1191");
    const QString b = QStringLiteral("2191");
    postEntry(QStringLiteral("2026-03-31"), {{a, 10, 0}, {b, 0, 10}});                     // end date: in
    postEntry(QStringLiteral("2026-04-01"), {{a, 20, 0}, {b, 0, 20}});                     // day after: out
    postEntry(QStringLiteral("2026-03-05"), {{a, 30, 0}, {b, 0, 30}}, false);              // draft: out
    // Dated inside the period and posted, yet its 40 is missing from the expected list: closing
    // entries are left out by their type.
    postEntry(QStringLiteral("2026-03-05"), {{a, 40, 0}, {b, 0, 40}}, true, QStringLiteral("period_closing"));
    // An SQL test such as reference_type <> 'period_closing' is not true for NULL and would drop
    // an entry without a type. The two lines on one account also show that lines are listed
    // singly, not summed per entry.
    postEntry(QStringLiteral("2026-03-05"), {{a, 1, 0}, {a, 2, 0}, {b, 0, 3}}, true, QString());  // no type: in
    const qint64 undone = draft(QStringLiteral("2026-03-02"), {{a, 50, 0}, {b, 0, 50}});
    data.postJournalEntry(undone);
    data.reverseJournalEntry(undone);  // the reversal is dated today

    const QString today = AppClock::today().toString(Qt::ISODate);
    const QVariantMap st = data.getAccountStatement(accountId(a), QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"));
    EXPECT_EQ(st.value("account").toMap().value("code").toString(), a);
    QStringList seen;
    for (const QVariant& t : st.value("transactions").toList())
        seen.append(t.toMap().value("entry_date").toString() + QStringLiteral(" ") +
                    QString::number(t.toMap().value("debit").toDouble() - t.toMap().value("credit").toDouble()));
    // The order follows the entry date, not the order of writing: the 10 was written first and
    // comes last. The 50 stays listed although its entry has been reversed, because the reversal
    // carries a later date.
    EXPECT_EQ(seen, (QStringList{"2026-03-02 50", "2026-03-05 1", "2026-03-05 2", "2026-03-31 10"}));

    // The reversed entry and its reversal are both listed when both fall in.
    const QVariantList both =
        data.getAccountStatement(accountId(a), QStringLiteral("2026-03-02"), today).value("transactions").toList();
    // The reversed 50 and its reversal of -50 cancel out, which leaves 1 + 2 + 10 + 20 = 33. The
    // sum counts on today being 2026-04-01 or later, so that the 20 falls inside the range.
    double net = 0;
    for (const QVariant& t : both) net += t.toMap().value("debit").toDouble() - t.toMap().value("credit").toDouble();
    EXPECT_DOUBLE_EQ(net, 1 + 2 + 10 + 20);

    // A period whose start lies after its end gives an empty list, whereas an unknown account is
    // refused.
    EXPECT_TRUE(data.getAccountStatement(accountId(a), QStringLiteral("2026-04-01"), QStringLiteral("2026-03-01"))
                    .value("transactions")
                    .toList()
                    .isEmpty());
    EXPECT_EQ(refusalOf([&] { data.getAccountStatement(99999, QStringLiteral("2026-01-01"), today); }),
              QStringLiteral("الحساب غير موجود"));
}

// The entries have two and three lines, so lines attached to the wrong entry would change the
// sizes.
TEST_F(JournalEntriesDataTest, RegisterGivesEachEntryItsOwnLines) {
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 0);
    leaf(QStringLiteral("2191"), QStringLiteral("credit"), 0, QStringLiteral("2100"));
    const qint64 first = draft(QStringLiteral("2026-03-01"), {{QStringLiteral("1191"), 5, 0}, {QStringLiteral("2191"), 0, 5}});
    const qint64 second = postEntry(QStringLiteral("2026-03-02"),
                                    {{QStringLiteral("1191"), 7, 0}, {QStringLiteral("1191"), 1, 0}, {QStringLiteral("2191"), 0, 8}});

    const QList<JournalEntryModel> all = data.getJournalRegister();
    ASSERT_EQ(all.size(), 2);
    // The later entry comes first in the register.
    EXPECT_EQ(all[0].id, second);
    EXPECT_EQ(all[0].lines.size(), 3);
    ASSERT_EQ(all[1].lines.size(), 2);
    EXPECT_EQ(all[1].lines[0].account->code, QStringLiteral("1191"));
    EXPECT_EQ(all[1].lines[1].lineNumber, 2);
    EXPECT_DOUBLE_EQ(all[1].lines[1].credit, 5);

    // Empty options leave their filters off; the last argument, false, asks for unposted entries
    // alone, which drops the posted one.
    const QList<JournalEntryModel> drafts = data.getJournalRegister(std::nullopt, std::nullopt, std::nullopt, false);
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].id, first);
    EXPECT_EQ(drafts[0].isPosted, 0);
    EXPECT_TRUE(data.getJournalRegister(QStringLiteral("2026-03-03"), QStringLiteral("2026-03-01")).isEmpty());
}

}  // namespace
