/*
 * Exercises the budget data layer directly on SQLite: date ranges of periods, actual amounts drawn
 * from the journal, the rules for edits and deletions, and the reading of records. Fixture helpers
 * write budgets, lines and entries, a LocalBudgetsData method runs, and the rows are read back.
 * Temporary triggers make a chosen statement fail in the middle of a write, which shows that a
 * recomputation or a save takes effect as a whole or not at all. Each such trigger is dropped
 * before the same call is repeated.
 */
#include "core/functions/app_clock.h"
#include "budgets_fixture.h"
#include "data/data_source/local/budgets/budget_refusal.h"
#include "data/model/budget_model.h"
#include "core/functions/json_read.h"
#include "core/services/sqlite/sql_runner.h"

namespace {

class BudgetsDataTest : public BudgetsTest {};

TEST_F(BudgetsDataTest, PeriodRangesByType) {
    struct Case {
        const char* period;
        const char* type;
        const char* first;
        const char* last;
    };
    // A month ends on its calendar day, so February 2028 has 29. Q4 runs from October to December.
    // A quarterly budget with a month key such as "2026-05" covers the whole year named in the
    // key. An annual one disregards the key and takes the budget's own start and end, here July
    // 2025 to June 2026.
    const Case cases[] = {
        {"2026-02", "monthly", "2026-02-01", "2026-02-28"}, {"2028-02", "monthly", "2028-02-01", "2028-02-29"},
        {"2026-12", "monthly", "2026-12-01", "2026-12-31"}, {"2026-Q4", "quarterly", "2026-10-01", "2026-12-31"},
        {"2026-Q1", "quarterly", "2026-01-01", "2026-03-31"}, {"2026-05", "quarterly", "2026-01-01", "2026-12-31"},
        {"2026-01", "annual", "2025-07-01", "2026-06-30"},  {"2026", "annual", "2025-07-01", "2026-06-30"},
    };
    for (const Case& c : cases) {
        const auto r = LocalBudgetsData::_periodRange(QString::fromLatin1(c.period), QString::fromLatin1(c.type),
                                                      QStringLiteral("2025-07-01"), QStringLiteral("2026-06-30"));
        EXPECT_EQ(r.first, QString::fromLatin1(c.first)) << c.period << " " << c.type;
        EXPECT_EQ(r.second, QString::fromLatin1(c.last)) << c.period << " " << c.type;
    }
    EXPECT_EQ(LocalBudgetsData::_lastDayOfMonth(QStringLiteral("2026")), QStringLiteral("2026-31"));
}

// The journal of a shop over three months: revenue and expense with and
// without centers, a draft, a reversed entry with its reversal and a
// month-end closing entry that empties the revenue and expense accounts.
TEST_F(BudgetsDataTest, ActualAmountsFromThePostedJournal) {
    const qint64 sales = centerId(QStringLiteral("CC-201"));
    const qint64 admin = centerId(QStringLiteral("CC-101"));
    // February: credits 1000 and debits 200 on revenue and on an expense.
    entry("2026-02-01", {{"1111", 1000, 0}, {"4100", 0, 1000, sales}});
    // This is the last day of February and the entry before it is on the first, so both ends of
    // the range must be included to reach 1000 - 200 = 800.
    entry("2026-02-28", {{"4100", 200, 0}, {"1111", 0, 200}});
    entry("2026-02-10", {{"5300", 0, 1000}, {"1111", 1000, 0}});
    // The only February expense line with a center, apart from the closing entry. It separates the
    // line for one center from the line for all.
    entry("2026-02-11", {{"5300", 200, 0, admin}, {"1111", 0, 200}});
    // Never counted: a draft, the next month.
    entry("2026-02-15", {{"1111", 5000, 0}, {"4100", 0, 5000, sales}}, false);
    // Outside February by one day, but counted in full by the March line of the same budget.
    entry("2026-03-01", {{"1111", 7000, 0}, {"4100", 0, 7000, sales}});
    // Reversed within the month: both count and cancel.
    const qint64 reversed = entry("2026-02-12", {{"1111", 300, 0}, {"4100", 0, 300, sales}});
    // Produces a second entry with the opposite amounts, and lastEntryId() on the next line must
    // pick it up before another entry is written.
    LocalAccountsData().reverseJournalEntry(reversed);
    // Puts the reversal into the month of the entry it cancels. Both then fall in February, 300 -
    // 300 = 0, and the center's 1000 stays as it is.
    run(QStringLiteral("UPDATE journal_entries SET entry_date = '2026-02-20' WHERE id = ?"), {lastEntryId()});
    // The month's closing moves revenue and expense to retained earnings.
    entry("2026-02-28", {{"4100", 800, 0, sales}, {"3200", 0, 800}}, true, QStringLiteral("period_closing"));
    // Closing entries are recognised by this source type and left out. If they counted, revenue
    // would fall to 800 - 800 = 0 and the expense of this center to 200 - 800 = -600.
    entry("2026-02-28", {{"3200", 800, 0}, {"5300", 0, 800, admin}}, true, QStringLiteral("period_closing"));

    const qint64 b = budget(QStringLiteral("monthly"));
    // A line without a center takes in journal lines of each center as well as those with none:
    // 1000 from one center less 200 without a center.
    const qint64 revenueAll = line(b, "4100", "2026-02", 1000);
    // Budgeted at 0, so that the variance percentage has nothing to divide by.
    const qint64 revenueSales = line(b, "4100", "2026-02", 0, sales);
    const qint64 revenueAdmin = line(b, "4100", "2026-02", 500, admin);
    const qint64 expenseAll = line(b, "5300", "2026-02", 400);
    const qint64 expenseAdmin = line(b, "5300", "2026-02", 100, admin);
    const qint64 march = line(b, "4100", "2026-03", 7000);
    // One call recomputes the lines of the whole budget, February and March alike, each over its
    // own range.
    LocalBudgetsData().updateActualAmounts(b);

    EXPECT_DOUBLE_EQ(actualOf(revenueAll), 800);     // 1000 − 200; the closing left out
    EXPECT_DOUBLE_EQ(actualOf(revenueSales), 1000);  // only its own center's lines
    // No revenue was posted for this center. It gets 0 and does not fall back to the sum over all
    // centers.
    EXPECT_DOUBLE_EQ(actualOf(revenueAdmin), 0);
    EXPECT_DOUBLE_EQ(actualOf(expenseAll), -800);    // debit nature: 200 − 1000
    EXPECT_DOUBLE_EQ(actualOf(expenseAdmin), 200);
    EXPECT_DOUBLE_EQ(actualOf(march), 7000);
    const QVariantMap all = rowOf(QStringLiteral("budget_lines"), revenueAll);
    EXPECT_DOUBLE_EQ(all.value("variance").toDouble(), -200);
    // The variance is 800 - 1000 = -200, which is -20 percent of the budgeted 1000.
    EXPECT_DOUBLE_EQ(all.value("variance_percentage").toDouble(), -20);
    const QVariantMap zero = rowOf(QStringLiteral("budget_lines"), revenueSales);
    EXPECT_DOUBLE_EQ(zero.value("variance").toDouble(), 1000);
    // The variance is still 1000 - 0 = 1000; only the percentage is set to 0 when nothing is
    // budgeted.
    EXPECT_DOUBLE_EQ(zero.value("variance_percentage").toDouble(), 0);
    EXPECT_FALSE(all.value("updated_at").toString().isEmpty());
}

TEST_F(BudgetsDataTest, QuarterlyAndAnnualLinesUseTheirRanges) {
    // The last day of the second quarter. The next entry is one day later, so 90 and 10 show on
    // which side of the boundary each falls.
    entry("2026-06-30", {{"1111", 90, 0}, {"4100", 0, 90}});
    entry("2026-07-01", {{"1111", 10, 0}, {"4100", 0, 10}});
    const qint64 q = budget(QStringLiteral("quarterly"));
    const qint64 q2 = line(q, "4100", "2026-Q2", 100);
    // A month key in a quarterly budget stands for the whole year, so both entries count: 90 + 10
    // = 100.
    const qint64 whole = line(q, "4100", "2026-05", 100);
    // Written through addData() to give the budget a start in July. Its line then counts only the
    // 10 of 1 July, although the line's key says January.
    const qint64 a = LocalBudgetsData().addData({{"budget_name", "A"}, {"budget_year", 2026}, {"start_date", "2026-07-01"},
                                                 {"end_date", "2026-12-31"}, {"budget_type", "annual"}});
    const qint64 annual = line(a, "4100", "2026-01", 100);
    LocalBudgetsData().updateActualAmounts(q);
    LocalBudgetsData().updateActualAmounts(a);
    EXPECT_DOUBLE_EQ(actualOf(q2), 90);
    EXPECT_DOUBLE_EQ(actualOf(whole), 100);
    EXPECT_DOUBLE_EQ(actualOf(annual), 10);
}

TEST_F(BudgetsDataTest, ARecomputationThatFailsWritesNothing) {
    entry("2026-01-05", {{"1111", 100, 0}, {"4100", 0, 100}});
    const qint64 b = budget(QStringLiteral("monthly"));
    const qint64 first = line(b, "4100", "2026-01", 50);
    const qint64 second = line(b, "4200", "2026-01", 50);
    // Refuses the update of the second line only. ABORT undoes just the failing statement and
    // leaves an open transaction open, so the method itself has to roll back what it wrote before.
    run(QStringLiteral("CREATE TEMP TRIGGER refuse_second BEFORE UPDATE ON budget_lines WHEN OLD.id = %1 "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(second));
    EXPECT_THROW(LocalBudgetsData().updateActualAmounts(b), SqlRunner::Error);
    // Still the old value, although 100 was already posted for this account.
    EXPECT_DOUBLE_EQ(actualOf(first), 0);
    run(QStringLiteral("DROP TRIGGER refuse_second"));
    // The same call succeeds once the trigger is gone, so the failed run has left no transaction
    // open that would block it.
    LocalBudgetsData().updateActualAmounts(b);
    EXPECT_DOUBLE_EQ(actualOf(first), 100);
}

TEST_F(BudgetsDataTest, ListsLinesEditsApprovalsAndDeletes) {
    LocalBudgetsData data;
    const qint64 old = budget(QStringLiteral("monthly"), 2026);
    // A budget of another year, which the query for 2026 must leave out.
    const qint64 other = budget(QStringLiteral("monthly"), 2025);
    const qint64 newest = budget(QStringLiteral("annual"), 2026, QStringLiteral("approved"));
    QVariantList rows = data.getBudgetsByYear(2026);
    ASSERT_EQ(rows.size(), 2);
    // The later budget comes first in the list.
    EXPECT_EQ(rows[0].toMap().value("id").toLongLong(), newest);
    EXPECT_EQ(rows[1].toMap().value("id").toLongLong(), old);
    EXPECT_EQ(rows[1].toMap().value("status").toString(), QStringLiteral("draft"));
    EXPECT_TRUE(data.getBudgetsByYear(2030).isEmpty());
    Q_UNUSED(other);

    // The lines are written in the reverse of the expected order. They come back by period and
    // then by account code: 4100 and 4200 in January, then 5300 in February.
    line(old, "5300", "2026-02", 10);
    line(old, "4200", "2026-01", 20, centerId(QStringLiteral("CC-101")));
    line(old, "4100", "2026-01", 30);
    const QVariantList lines = data.getBudgetLines(old);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].toMap().value("account_code").toString(), QStringLiteral("4100"));
    // A line without a cost center must still be listed, with a null name, so a missing center may
    // not drop the row.
    EXPECT_TRUE(lines[0].toMap().value("cost_center_name").isNull());
    EXPECT_EQ(lines[1].toMap().value("cost_center_name").toString(), QStringLiteral("الإدارة العامة"));
    EXPECT_EQ(lines[2].toMap().value("period").toString(), QStringLiteral("2026-02"));
    EXPECT_EQ(data.getBudgetLines(old, QStringLiteral("2026-01")).size(), 2);

    // Edits: approved passes, active and closed are refused untouched.
    EXPECT_EQ(data.editData({{"id", newest}, {"budget_name", "جديد"}}), 1);
    EXPECT_EQ(rowOf("budgets", newest).value("budget_name").toString(), QStringLiteral("جديد"));
    for (const char* status : {"active", "closed"}) {
        run(QStringLiteral("UPDATE budgets SET status = ? WHERE id = ?"), {QString::fromLatin1(status), newest});
        // Caught by hand because the message is checked too. ADD_FAILURE() reports the case in
        // which the edit goes through without a refusal.
        try {
            data.editData({{"id", newest}, {"budget_name", "x"}});
            ADD_FAILURE() << status;
        } catch (const BudgetRefusal& r) {
            EXPECT_EQ(r.message(), QStringLiteral("لا يمكن تعديل موازنة نشطة أو مقفلة"));
        }
        EXPECT_EQ(rowOf("budgets", newest).value("budget_name").toString(), QStringLiteral("جديد"));
    }
    // An unknown id has no status to refuse, so this ends with 0 rows and no exception.
    EXPECT_EQ(data.editData({{"id", 9999}, {"budget_name", "x"}}), 0);

    // Approval records the signed-in user; an approved budget is not deleted.
    EXPECT_EQ(data.approveBudget(old, 7), 1);
    EXPECT_EQ(rowOf("budgets", old).value("approved_by").toLongLong(), 7);
    EXPECT_EQ(rowOf("budgets", old).value("status").toString(), QStringLiteral("approved"));
    EXPECT_THROW(data.deleteData(QString::number(old)), BudgetRefusal);
    // The refused deletion must not have removed the lines before it looked at the status.
    EXPECT_EQ(countOf("budget_lines"), 3);

    // A draft goes with its lines and their revisions.
    const qint64 draft = budget(QStringLiteral("monthly"));
    const qint64 l = line(draft, "4100", "2026-01", 5);
    // A revision hangs on a line and the line on its budget, so deleting the draft has to clear
    // three levels.
    run(QStringLiteral("INSERT INTO budget_revisions (budget_line_id, old_amount, new_amount, reason, revision_date) "
                       "VALUES (?, 1, 2, 'r', '2026-01-01')"),
        {l});
    EXPECT_EQ(data.deleteData(QString::number(draft)), 1);
    EXPECT_EQ(countOf("budget_revisions"), 0);
    // The three lines of the approved budget remain; only the draft's own line is gone.
    EXPECT_EQ(countOf("budget_lines"), 3);
    EXPECT_EQ(data.deleteData(QStringLiteral("9999")), 0);
}

TEST_F(BudgetsDataTest, ABudgetAndItsLinesAreOneWrite) {
    const QVariantMap header{{"budget_name", "ب"}, {"budget_year", 2026}, {"start_date", "2026-01-01"},
                             {"end_date", "2026-12-31"}, {"budget_type", "monthly"}};
    // The second line has no account and is left out on saving. The third is the one the trigger
    // refuses, after the header and the first line had their turn.
    const QList<QVariantMap> lines{{{"account_id", accountId("4100")}, {"period", "2026-01"}, {"budgeted_amount", 5.0}},
                                   {{"account_id", QVariant()}, {"period", "2026-02"}, {"budgeted_amount", 6.0}},
                                   {{"account_id", accountId("5300")}, {"period", "2026-03"}, {"budgeted_amount", 7.0}}};
    run(QStringLiteral("CREATE TEMP TRIGGER refuse_line BEFORE INSERT ON budget_lines WHEN NEW.period = '2026-03' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(LocalBudgetsData().saveBudget(header, lines), SqlRunner::Error);
    // Neither the header nor the first line may stay behind, as a budget with only part of its
    // lines would look complete.
    EXPECT_EQ(countOf("budgets"), 0);
    EXPECT_EQ(countOf("budget_lines"), 0);
    run(QStringLiteral("DROP TRIGGER refuse_line"));
    const qint64 id = LocalBudgetsData().saveBudget(header, lines);
    // The header names no status, and a newly saved budget starts as a draft.
    EXPECT_EQ(rowOf("budgets", id).value("status").toString(), QStringLiteral("draft"));
    QSqlQuery q = run(QStringLiteral("SELECT period, actual_amount FROM budget_lines WHERE budget_id = ? ORDER BY id"), {id});
    QStringList periods;
    while (q.next()) {
        periods << q.value(0).toString();
        EXPECT_EQ(q.value(1).toDouble(), 0.0);
    }
    // Two of the three lines are stored, in the order given.
    EXPECT_EQ(periods, (QStringList{"2026-01", "2026-03"}));
}

TEST_F(BudgetsDataTest, RecordsReadAndWriteTheirKeys) {
    const BudgetModel b = BudgetModel::fromJson({{"id", 4}, {"branch_id", 3}, {"budget_year", 2026}, {"status", "draft"}});
    // A numeric branch id is turned into text, while the id itself is strict: the text "4" in the
    // next check is refused with an exception.
    EXPECT_EQ(b.branch_id, QStringLiteral("3"));
    EXPECT_THROW(BudgetModel::fromJson({{"id", "4"}}), JsonRead::RecordReadError);
    EXPECT_TRUE(BudgetModel::fromJson(rowOf("budgets", budget("monthly"))).toJson().value("branch_id").isNull());
    // The keys are written even when the fields are unset, so an empty record has the same shape
    // as a full one.
    EXPECT_EQ(BudgetModel().toJson().size(), 14);
    const QVariantMap fresh = BudgetLineModel::fresh().toJson();
    EXPECT_EQ(fresh.size(), 12);
    EXPECT_EQ(fresh.value("budgeted_amount").toDouble(), 0.0);
    // The default period follows the application clock's year, so the expected text is built from
    // the same clock.
    EXPECT_EQ(fresh.value("period").toString(), QString::number(AppClock::today().year()) + QStringLiteral("-01"));
    EXPECT_TRUE(fresh.value("account_id").isNull());

    struct Amount {
        const char* text;
        double value;
    };
    // Outer spaces are accepted and a minus sign is kept. A thousands comma makes the whole text
    // unreadable, so "1,500" gives 0 and not 1 or 1500. "inf" and "nan" are turned into 0 as well,
    // which keeps them out of later sums.
    for (const Amount& a : {Amount{"abc", 0}, Amount{"1,500", 0}, Amount{" 12.5 ", 12.5}, Amount{"", 0}, Amount{"inf", 0},
                            Amount{"nan", 0}, Amount{"-3", -3}})
        EXPECT_EQ(BudgetVocabulary::amountOf(QString::fromLatin1(a.text)), a.value) << a.text;
    // A whole amount keeps one decimal place, so 1500 is shown as "1500.0".
    EXPECT_EQ(BudgetVocabulary::amountText(1500), QStringLiteral("1500.0"));
    EXPECT_EQ(BudgetVocabulary::amountText(1500.5), QStringLiteral("1500.5"));
}

}  // namespace
