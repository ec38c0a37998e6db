/*
 * Runs the generation, closing, reopening and locking of accounting periods against a seeded
 * database and compares the stored rows with figures worked out by hand. Most tests post journal
 * entries, call LocalPeriodClosingHelper on a 2026 period, then read back the closing entry, the
 * account balances, the period row and the log. Order matters throughout: a period must be closed
 * before it can be reopened or locked, and a locked one can be neither reopened nor locked again.
 * Refused calls are checked by comparing ledger snapshots taken before and after.
 */
#include "data/data_source/local/periods/local_periods_data.h"
#include "data/domain/period_closing/local_period_closing_helper.h"
#include "periods_fixture.h"

#include <QDate>

namespace {

// The closing entry must be dated on the period's last day, whatever the dates of the entries it
// closes.
const QString kMarchEnd = QStringLiteral("2026-03-31");

using PeriodsGenerationTest = PeriodsTest;

// The later year is generated first and each year is read back by its own number, so rows of one
// must not show up in the other.
TEST_F(PeriodsGenerationTest, GeneratesTwelveOpenMonthsWithLeapFebruaryAllOrNothing) {
    LocalPeriodsData data;
    data.generateFiscalYearPeriods(2028);
    data.generateFiscalYearPeriods(2027);
    const QList<QVariantMap> y28 = data.getPeriodsByYear(2028);
    const QList<QVariantMap> y27 = data.getPeriodsByYear(2027);
    ASSERT_EQ(y28.size(), 12);
    ASSERT_EQ(y27.size(), 12);
    for (int m = 0; m < 12; ++m) {
        // This also fixes the order of the list: rows come back ascending by number, which lets
        // the checks below read index 1 as February and index 11 as December.
        EXPECT_EQ(y28[m].value("period_number").toInt(), m + 1);
        EXPECT_EQ(y28[m].value("status").toString(), QStringLiteral("open"));
        EXPECT_EQ(y28[m].value("period_type").toString(), QStringLiteral("monthly"));
        EXPECT_EQ(y28[m].value("start_date").toString(), QDate(2028, m + 1, 1).toString(Qt::ISODate));
        EXPECT_TRUE(y28[m].value("closed_by").isNull());
    }
    // 2028 is a leap year and 2027 is not, so the same index must end on the 29th in one and the
    // 28th in the other.
    EXPECT_EQ(y28[1].value("end_date").toString(), QStringLiteral("2028-02-29"));
    EXPECT_EQ(y27[1].value("end_date").toString(), QStringLiteral("2027-02-28"));
    EXPECT_EQ(y27[11].value("end_date").toString(), QStringLiteral("2027-12-31"));
    EXPECT_EQ(y27[11].value("period_name").toString(), QStringLiteral("ديسمبر 2027"));
    EXPECT_EQ(y27[2].value("period_name").toString(), QStringLiteral("مارس 2027"));

    // A refused twelfth insert leaves none of the year.
    run(QStringLiteral("CREATE TEMP TRIGGER refuse_december BEFORE INSERT ON accounting_periods "
                       "WHEN NEW.period_number = 12 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_ANY_THROW(data.generateFiscalYearPeriods(2029));
    // RAISE(ABORT) undoes just the statement that failed. Months written by earlier statements can
    // disappear only through a rollback, so a count of 0 shows the year is written as one unit.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM accounting_periods WHERE fiscal_year = 2029")), 0);
}

class PeriodCloseTest : public PeriodsTest {
protected:
    // Looks the id up by year and month, so no test depends on the order in which the periods were
    // inserted.
    qint64 march() const { return periodId(2026, 3); }
};

// One scenario: the entries to post and what closing them must give. The net is revenue minus
// expense and goes negative on a loss, as in 100 - 400 = -300. In these cases the move of 3200
// equals the net.
struct CloseCase {
    const char* name;
    std::vector<std::vector<TestLine>> entries;  // posted in March
    std::vector<PostedLine> lines;               // the closing entry's lines, by number
    double net;
    double revenue;
    double expense;
    double retainedMove;  // 3200's stored change
};

// Takes each case through posting, closing, checking and reopening. A revenue account with 10000
// on credit is closed by a debit of 10000, an expense with 7500 on debit by a credit of 7500, and
// the difference of 2500 is credited to 3200. A loss puts that last line on the debit side with a
// positive amount, and a net of zero has no such line.
TEST_F(PeriodCloseTest, ClosingLinesTotalsAndBalancesPerCase) {
    // 4110 holds a debit balance but belongs to revenue, so it lowers the revenue total and leaves
    // expense at 0: 1000 - 500 = 500. It is closed with a credit, like an expense.
    const std::vector<CloseCase> cases = {
        {"profit",
         {{{"1111", 10000, 0}, {"4100", 0, 10000}}, {{"5300", 7500, 0}, {"1111", 0, 7500}}},
         {{"4100", 10000, 0, "إقفال إيرادات المبيعات", 1}, {"5300", 0, 7500, "إقفال مصروفات الإيجار", 2},
          {"3200", 0, 2500, "صافي ربح الفترة: مارس 2026", 3}},
         2500, 10000, 7500, 2500},
        {"returns on 4110",
         {{{"1111", 1000, 0}, {"4100", 0, 1000}}, {{"4110", 500, 0}, {"1111", 0, 500}}},
         {{"4100", 1000, 0, "إقفال إيرادات المبيعات", 1}, {"4110", 0, 500, "إقفال مردودات المبيعات", 2},
          {"3200", 0, 500, "صافي ربح الفترة: مارس 2026", 3}},
         500, 500, 0, 500},
        {"net exactly zero",
         {{{"1111", 700, 0}, {"4100", 0, 700}}, {{"5300", 700, 0}, {"1111", 0, 700}}},
         {{"4100", 700, 0, "إقفال إيرادات المبيعات", 1}, {"5300", 0, 700, "إقفال مصروفات الإيجار", 2}},
         0, 700, 700, 0},
        {"loss",
         {{{"1111", 100, 0}, {"4100", 0, 100}}, {{"5300", 400, 0}, {"1111", 0, 400}}},
         {{"4100", 100, 0, "إقفال إيرادات المبيعات", 1}, {"5300", 0, 400, "إقفال مصروفات الإيجار", 2},
          {"3200", 300, 0, "صافي خسارة الفترة: مارس 2026", 3}},
         -300, 100, 400, -300},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fresh journal of the seeded file.
        run(QStringLiteral("DELETE FROM temporary_account_closings"));
        run(QStringLiteral("DELETE FROM period_closing_log"));
        // The link from the period to its closing entry is emptied before the entries are deleted,
        // and lines go before the entries they belong to, so no row is left pointing at a deleted
        // one.
        run(QStringLiteral("UPDATE accounting_periods SET status = 'open', closing_journal_entry_id = NULL"));
        run(QStringLiteral("DELETE FROM journal_entry_lines"));
        run(QStringLiteral("DELETE FROM journal_entries"));
        // Balances are stored on the account rows, so an emptied journal must be matched by zeros
        // here or the comparison with the journal further down would start out wrong.
        run(QStringLiteral("UPDATE accounts SET current_balance = 0"));
        for (const auto& e : c.entries) {
            LocalJournalEntryHelper::Lines lines;
            // Line numbers start again at 1 in each entry.
            int n = 0;
            for (const TestLine& l : e)
                lines.append({{"account_id", accountId(QString::fromLatin1(l.code))}, {"debit", l.debit},
                              {"credit", l.credit}, {"line_number", ++n}});
            // The entry must be posted to count, since a draft is ignored by the close. Its
            // mid-month date also differs from the date expected on the closing entry.
            LocalJournalEntryHelper::_addJournalEntry({{"entry_date", QStringLiteral("2026-03-15")}, {"is_posted", 1},
                                                       {"reference_type", QStringLiteral("manual")}},
                                                      lines);
        }
        // Kept for two checks: how far the close moves 3200, and that the reopen brings it back to
        // this value.
        const double retainedBefore = balanceOf("3200");
        const QVariantMap r = LocalPeriodClosingHelper::closePeriod(march());
        ASSERT_TRUE(r.value("success").toBool()) << r.value("message").toString().toStdString();
        EXPECT_DOUBLE_EQ(r.value("netIncome").toDouble(), c.net);
        EXPECT_DOUBLE_EQ(r.value("totalRevenue").toDouble(), c.revenue);
        EXPECT_DOUBLE_EQ(r.value("totalExpense").toDouble(), c.expense);
        // The account is reported in the zero-net case too, although no closing line uses it
        // there.
        EXPECT_EQ(r.value("retainedId").toLongLong(), accountId("3200"));

        const qint64 entryId = r.value("journalEntryId").toLongLong();
        const QList<PostedLine> got = linesOf(entryId);
        // Comparing whole lists makes a missing, extra or reordered line fail, not just a wrong
        // amount.
        EXPECT_EQ(std::vector<PostedLine>(got.begin(), got.end()), c.lines);
        const QVariantMap e = entry(entryId);
        EXPECT_EQ(e.value("entry_date").toString(), kMarchEnd);
        EXPECT_EQ(e.value("description").toString(), QStringLiteral("قيد إقفال الفترة: مارس 2026"));
        EXPECT_EQ(e.value("reference_type").toString(), QStringLiteral("period_closing"));
        // The link runs both ways: the entry refers to the period here, and the period row refers
        // to the entry below.
        EXPECT_EQ(e.value("reference_id").toLongLong(), march());
        EXPECT_EQ(e.value("created_by").toLongLong(), 7);
        EXPECT_EQ(e.value("is_posted").toInt(), 1);
        // Debit = credit, and both equal the lines.
        double d = 0, cr = 0;
        // In the profit case the debits are 10000 and the credits 7500 + 2500. In the loss case
        // the debits are 100 + 300 and the credits 400.
        for (const PostedLine& l : got) d += l.debit, cr += l.credit;
        EXPECT_NEAR(e.value("total_debit").toDouble(), d, 1e-9);
        EXPECT_NEAR(e.value("total_credit").toDouble(), cr, 1e-9);
        EXPECT_NEAR(d, cr, 1e-9);

        // A credit raises the stored balance of 3200, so a profit of 2500 adds 2500 and a loss of
        // 300 takes 300 away.
        EXPECT_NEAR(balanceOf("3200") - retainedBefore, c.retainedMove, 1e-9);
        // All postings of a case lie in March, so closing March must bring each of these accounts
        // to zero. An account the case doesn't use is still at zero from the reset.
        for (const char* code : {"4100", "4110", "5300"}) EXPECT_NEAR(balanceOf(code), 0, 1e-9) << code;
        EXPECT_TRUE(balanceMismatches().isEmpty()) << balanceMismatches().join(", ").toStdString();

        const QVariantMap p = periodRow(march());
        EXPECT_EQ(p.value("status").toString(), QStringLiteral("closed"));
        EXPECT_EQ(p.value("closed_by").toLongLong(), 7);
        EXPECT_EQ(p.value("closing_journal_entry_id").toLongLong(), entryId);
        // One row is kept for each closed account and none for 3200. The profit case has 3 lines
        // and 2 rows; the zero-net case has 2 lines, neither on 3200, and so also 2 rows.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM temporary_account_closings WHERE period_id = ?"), {march()}),
                  int(c.lines.size()) - (c.net == 0 ? 0 : 1));
        const QList<QVariantMap> log = LocalPeriodClosingHelper::getClosingLog(march());
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0].value("action").toString(), QStringLiteral("close"));
        EXPECT_EQ(log[0].value("performed_by").toLongLong(), 7);
        // The spelling of the number is pinned as literal text in the next test.
        EXPECT_EQ(log[0].value("reason").toString(),
                  QStringLiteral("إقفال الفترة - صافي الدخل: ") + JsonRead::realText(c.net));

        // The reopen gives every balance back.
        const QVariantMap back = LocalPeriodClosingHelper::reopenPeriod(march(), QStringLiteral("تصحيح"));
        ASSERT_TRUE(back.value("success").toBool()) << back.value("message").toString().toStdString();
        EXPECT_NEAR(balanceOf("3200"), retainedBefore, 1e-9);
        EXPECT_TRUE(balanceMismatches().isEmpty()) << balanceMismatches().join(", ").toStdString();
    }
}

// Shows which entries a close takes in. Both 1 March and 31 March count, so the range includes its
// two ends, while the draft and the April sale stay out.
TEST_F(PeriodCloseTest, ProfitLogTextAndReturnsTemporaryRow) {
    post("2026-03-01", {{"1111", 10000, 0}, {"4100", 0, 10000}});
    post("2026-03-31", {{"5300", 7500, 0}, {"1111", 0, 7500}});
    post("2026-03-10", {{"4110", 500, 0}, {"1111", 0, 500}});
    post("2026-03-10", {{"4110", 0, 500}, {"1111", 500, 0}}, true, QString());  // an entry without a reference type counts
    post("2026-03-12", {{"5300", 999, 0}, {"1111", 0, 999}}, false);               // a draft does not
    post("2026-04-01", {{"1111", 50, 0}, {"4100", 0, 50}});                         // April stays
    const QVariantMap r = LocalPeriodClosingHelper::closePeriod(march());
    ASSERT_TRUE(r.value("success").toBool()) << r.value("message").toString().toStdString();
    // 10000 - 7500 = 2500. Counting the draft would give 1501, and counting the April sale 2550.
    EXPECT_DOUBLE_EQ(r.value("netIncome").toDouble(), 2500);
    EXPECT_EQ(LocalPeriodClosingHelper::getClosingLog(march()).value(0).value("reason").toString(),
              QStringLiteral("إقفال الفترة - صافي الدخل: 2500.0"));
    // 4110 netted to 0: no line, no temporary row, its balance kept.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM temporary_account_closings WHERE account_id = ?"), {accountId("4110")}), 0);
    // Only March's 10000 was taken out of the 10050 on the account, which leaves the April sale.
    EXPECT_NEAR(balanceOf("4100"), 50, 1e-9);
    EXPECT_TRUE(balanceMismatches().isEmpty()) << balanceMismatches().join(", ").toStdString();
}

// Follows the sign of a contra account through a close and a reopen, where a mistake would double
// the balance instead of clearing it.
TEST_F(PeriodCloseTest, ContraReturnsRowAndReopenRestoresIt) {
    post("2026-03-05", {{"1111", 2000, 0}, {"4100", 0, 2000}});
    post("2026-03-06", {{"4110", 500, 0}, {"1111", 0, 500}});
    // The stored balance of 4110 grows with debits, so returns of 500 show as plus 500.
    EXPECT_NEAR(balanceOf("4110"), 500, 1e-9);
    const QVariantMap r = LocalPeriodClosingHelper::closePeriod(march());
    ASSERT_TRUE(r.value("success").toBool());
    EXPECT_NEAR(balanceOf("4110"), 0, 1e-9);
    // The closing row measures the account as revenue, credit minus debit, so the same 500 is kept
    // as -500.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT closing_balance FROM temporary_account_closings WHERE account_id = ?"),
                            {accountId("4110")}).toDouble(), -500);
    const QVariantMap back = LocalPeriodClosingHelper::reopenPeriod(march(), QStringLiteral("خطأ"));
    ASSERT_TRUE(back.value("success").toBool());
    // The reopen must bring back plus 500, not the -500 held in the closing row.
    EXPECT_NEAR(balanceOf("4110"), 500, 1e-9);
    EXPECT_NEAR(balanceOf("4100"), 2000, 1e-9);
    // The close had added 2000 - 500 = 1500 here, and the reopen takes it away again.
    EXPECT_NEAR(balanceOf("3200"), 0, 1e-9);
}

// Each refusal is checked by its message, and the ones that could have touched the ledger also by
// an unchanged snapshot.
TEST_F(PeriodCloseTest, RefusalsWriteNothing) {
    const LedgerSnapshot empty = snapshot();
    // The first refusal is for a month with no entries at all.
    EXPECT_EQ(LocalPeriodClosingHelper::closePeriod(march()).value("message").toString(),
              QStringLiteral("لا توجد حركات في هذه الفترة للإقفال"));
    // Every account netting to 0 is nothing to close either.
    const qint64 sale = post("2026-03-02", {{"1111", 300, 0}, {"4100", 0, 300}});
    post("2026-03-03", {{"1111", 0, 300}, {"4100", 300, 0}});
    const LedgerSnapshot before = snapshot();
    EXPECT_EQ(LocalPeriodClosingHelper::closePeriod(march()).value("message").toString(),
              QStringLiteral("لا توجد حركات في هذه الفترة للإقفال"));
    EXPECT_EQ(snapshot(), before);
    // Shows that the snapshot does react to postings; otherwise the equality above would prove
    // nothing.
    EXPECT_NE(before, empty);
    EXPECT_EQ(LocalPeriodClosingHelper::closePeriod(99999).value("message").toString(), QStringLiteral("الفترة غير موجودة"));
    EXPECT_EQ(LocalPeriodClosingHelper::reopenPeriod(march(), QStringLiteral("x")).value("message").toString(),
              QStringLiteral("الفترة مفتوحة بالفعل"));
    EXPECT_EQ(LocalPeriodClosingHelper::lockPeriod(march()).value("message").toString(),
              QStringLiteral("يجب إقفال الفترة أولاً قبل القفل النهائي"));
    Q_UNUSED(sale);

    // No 3200, no 3100 and no active leaf equity account.
    post("2026-03-04", {{"1111", 10, 0}, {"4100", 0, 10}});
    // The sale of 10 gives the close something to move. Without it the call would stop at the
    // earlier refusal for an empty period and never reach the search for a retained earnings
    // account.
    dropAccount("3200");
    dropAccount("3100");
    run(QStringLiteral("UPDATE accounts SET is_active = 0 WHERE account_type = 'equity' AND is_parent = 0"));
    const LedgerSnapshot noRetained = snapshot();
    const QVariantMap r = LocalPeriodClosingHelper::closePeriod(march());
    EXPECT_FALSE(r.value("success").toBool());
    EXPECT_EQ(r.value("message").toString(), QStringLiteral("حساب الأرباح المحتجزة (3200) غير موجود"));
    EXPECT_EQ(snapshot(), noRetained);
    EXPECT_EQ(periodRow(march()).value("status").toString(), QStringLiteral("open"));
    // The third rule: the first active leaf equity account by code.
    run(QStringLiteral("UPDATE accounts SET is_active = 1 WHERE code = '3300'"));
    // 3300 is now the one equity leaf that is active, so finding it shows that inactive accounts
    // are passed over.
    EXPECT_EQ(LocalPeriodClosingHelper::_getRetainedEarningsId(db()), accountId("3300"));
}

// Walks one period through close, reopen, a late posting, a second close and the final lock.
TEST_F(PeriodCloseTest, ReopenLockAndCloseAgain) {
    post("2026-03-20", {{"1111", 1200, 0}, {"4100", 0, 1200}});
    post("2026-03-21", {{"5300", 200, 0}, {"1111", 0, 200}});
    const QVariantMap first = LocalPeriodClosingHelper::closePeriod(march());
    ASSERT_TRUE(first.value("success").toBool());
    // Closing twice without a reopen is refused, so the result can't be moved to 3200 a second
    // time.
    EXPECT_EQ(LocalPeriodClosingHelper::closePeriod(march()).value("message").toString(), QStringLiteral("الفترة مقفلة بالفعل"));
    const qint64 firstEntry = first.value("journalEntryId").toLongLong();
    // A closed period takes no posting dated inside it; the reopen lets it through.
    try {
        // The posting has to throw. If it returns, the next line records the failure and the test
        // carries on.
        post("2026-03-25", {{"1111", 40, 0}, {"4100", 0, 40}});
        ADD_FAILURE() << "a posting inside the closed March was accepted";
    } catch (const std::exception& e) {
        // The message must name the period, so the user can tell which month to reopen.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("مارس 2026"))) << e.what();
    }

    // The helper accepts an empty reason and logs a default text for it.
    ASSERT_TRUE(LocalPeriodClosingHelper::reopenPeriod(march(), QString()).value("success").toBool());
    post("2026-03-25", {{"1111", 40, 0}, {"4100", 0, 40}});
    QVariantMap p = periodRow(march());
    EXPECT_EQ(p.value("status").toString(), QStringLiteral("open"));
    EXPECT_TRUE(p.value("closing_journal_entry_id").isNull());
    // The reopen clears the link to the closing entry but keeps who closed the period and when.
    EXPECT_EQ(p.value("closed_by").toLongLong(), 7);
    EXPECT_FALSE(p.value("closed_date").toString().isEmpty());
    EXPECT_EQ(p.value("reopened_by").toLongLong(), 7);
    // The old closing entry is marked as reversed and stays in the journal, which is why two
    // closing entries are counted below.
    EXPECT_EQ(entry(firstEntry).value("is_reversed").toInt(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM temporary_account_closings")), 0);
    // The reopen gave back 1200 and the late posting added 40.
    EXPECT_NEAR(balanceOf("4100"), 1240, 1e-9);
    EXPECT_NEAR(balanceOf("3200"), 0, 1e-9);
    EXPECT_TRUE(balanceMismatches().isEmpty()) << balanceMismatches().join(", ").toStdString();
    EXPECT_EQ(LocalPeriodClosingHelper::getClosingLog(march()).value(0).value("reason").toString(),
              QStringLiteral("إعادة فتح بدون سبب محدد"));

    const QVariantMap second = LocalPeriodClosingHelper::closePeriod(march());
    ASSERT_TRUE(second.value("success").toBool());
    // 1200 + 40 - 200 = 1040. If the first closing entry still counted as movement, its lines
    // would cancel the sale of 1200 and the expense of 200 and leave 40.
    EXPECT_DOUBLE_EQ(second.value("netIncome").toDouble(), 1040);
    const QString n1 = entry(firstEntry).value("entry_number").toString();
    const QString n2 = entry(second.value("journalEntryId").toLongLong()).value("entry_number").toString();
    // Entry numbers begin with three characters before the digits. mid(3) counts from 0 and
    // substr(..., 4) from 1, so both cut at the same place. The digits are compared as integers
    // because as text "10" sorts before "9".
    EXPECT_EQ(n2.mid(3).toInt(), scalar(QStringLiteral("SELECT MAX(CAST(substr(entry_number, 4) AS INTEGER)) FROM journal_entries")).toInt());
    EXPECT_GT(n2.mid(3).toInt(), n1.mid(3).toInt());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'period_closing'")), 2);

    ASSERT_TRUE(LocalPeriodClosingHelper::lockPeriod(march()).value("success").toBool());
    EXPECT_EQ(periodRow(march()).value("status").toString(), QStringLiteral("locked"));
    EXPECT_EQ(LocalPeriodClosingHelper::reopenPeriod(march(), QStringLiteral("x")).value("message").toString(),
              QStringLiteral("الفترة مقفلة نهائياً ولا يمكن إعادة فتحها"));
    // Locking needs the status to be exactly closed, so a locked period gets the same answer as an
    // open one.
    EXPECT_EQ(LocalPeriodClosingHelper::lockPeriod(march()).value("message").toString(),
              QStringLiteral("يجب إقفال الفترة أولاً قبل القفل النهائي"));
    QStringList actions;
    for (const QVariantMap& l : LocalPeriodClosingHelper::getClosingLog(march())) actions << l.value("action").toString();
    // The log comes newest first and holds successful actions only: the refused close, reopen and
    // lock calls above left no row.
    EXPECT_EQ(actions, (QStringList{"lock", "close", "reopen", "close"}));
}

// The close works from movement inside the period's dates, not from the stored balance. That
// balance is 380 when January is closed, yet only 300 may go to 3200.
TEST_F(PeriodCloseTest, JanuaryCloseKeepsFebruarySales) {
    post("2026-01-31", {{"1111", 300, 0}, {"4100", 0, 300}});
    post("2026-02-01", {{"1111", 80, 0}, {"4100", 0, 80}});
    ASSERT_TRUE(LocalPeriodClosingHelper::closePeriod(periodId(2026, 1)).value("success").toBool());
    EXPECT_NEAR(balanceOf("4100"), 80, 1e-9);
    EXPECT_NEAR(balanceOf("3200"), 300, 1e-9);
}

// The two summaries treat 4110 differently: the period summary leaves its negative amount out,
// while the yearly one subtracts it.
TEST_F(PeriodCloseTest, SummariesCountPositiveAccountsAndTheYear) {
    post("2026-03-01", {{"1111", 1234.56, 0}, {"4100", 0, 1234.56}});
    post("2026-03-02", {{"5300", 200, 0}, {"1111", 0, 200}});
    post("2026-03-03", {{"4110", 100, 0}, {"1111", 0, 100}});
    post("2026-03-04", {{"5300", 5, 0}, {"1111", 0, 5}}, false);
    run(QStringLiteral("UPDATE accounts SET is_active = 0 WHERE code = '5300'"));  // inactive still listed

    const QVariantMap s = LocalPeriodClosingHelper::getPeriodSummary(march());
    EXPECT_EQ(s.value("period").toMap().value("period_name").toString(), QStringLiteral("مارس 2026"));
    const QVariantList revenues = s.value("revenues").toList();
    ASSERT_EQ(revenues.size(), 1);  // 4110's -100 is left out of the list
    EXPECT_EQ(revenues[0].toMap().value("code").toString(), QStringLiteral("4100"));
    EXPECT_NEAR(s.value("total_revenue").toDouble(), 1234.56, 1e-9);
    EXPECT_NEAR(s.value("total_expenses").toDouble(), 200, 1e-9);
    // The net follows from the two totals above, 1234.56 - 200, so the returns of 100 don't lower
    // it.
    EXPECT_NEAR(s.value("net_income").toDouble(), 1034.56, 1e-9);
    // Three posted entries; the draft of 5 is in neither the count nor the totals.
    EXPECT_EQ(s.value("entries_count").toInt(), 3);
    // One side of each posted entry is added up: 1234.56 + 200 + 100.
    EXPECT_NEAR(s.value("total_movements").toDouble(), 1534.56, 1e-9);
    EXPECT_TRUE(LocalPeriodClosingHelper::getPeriodSummary(99999).isEmpty());

    const QList<QVariantMap> year = LocalPeriodClosingHelper::getFiscalYearSummary(2026);
    ASSERT_EQ(year.size(), 12);
    EXPECT_EQ(year[2].value("period_number").toInt(), 3);
    // 1234.56 - 100, so for the same month this figure is lower than the one in the period
    // summary.
    EXPECT_NEAR(year[2].value("total_revenue").toDouble(), 1134.56, 1e-9);  // no sign filter here
    EXPECT_NEAR(year[2].value("total_expenses").toDouble(), 200, 1e-9);
    EXPECT_EQ(year[2].value("entries_count").toInt(), 3);
    // A month without entries still has its row, with zero totals.
    EXPECT_DOUBLE_EQ(year[0].value("total_revenue").toDouble(), 0);
    EXPECT_TRUE(LocalPeriodClosingHelper::getFiscalYearSummary(2031).isEmpty());
}

}  // namespace
