#include "data/domain/period_closing/local_period_closing_helper.h"
#include "periods_fixture.h"

namespace {

class BooksAddUp : public PeriodsTest {
protected:
    // An account's March movement with the closing entry, by its nature.
    static double marchBalance(const char* code) {
        return scalar(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN a.account_nature = 'debit' THEN l.debit - l.credit "
                                     "ELSE l.credit - l.debit END), 0) FROM journal_entry_lines l "
                                     "JOIN journal_entries e ON e.id = l.journal_entry_id JOIN accounts a ON a.id = l.account_id "
                                     "WHERE a.code = ? AND e.entry_date BETWEEN '2026-03-01' AND '2026-03-31'"),
                      {QString::fromLatin1(code)})
            .toDouble();
    }
};

// The closing entry writes no negative line (a contra balance goes to the
// other column) and empties every revenue and expense account exactly, a
// fraction of a halala an older version stored included.
TEST_F(BooksAddUp, TheClosingEntryEmptiesEveryAccountWithNoNegativeLine) {
    post("2026-03-02", {{"1111", 1000, 0}, {"4100", 0, 1000}});
    post("2026-03-03", {{"4110", 37, 0}, {"1111", 0, 37}});
    post("2026-03-04", {{"4150", 29.8425, 0}, {"1111", 0, 29.8425}});
    post("2026-03-05", {{"5300", 300, 0}, {"1111", 0, 300}});
    post("2026-03-06", {{"1111", 15, 0}, {"5110", 0, 15}});
    const QVariantMap r = LocalPeriodClosingHelper::closePeriod(periodId(2026, 3));
    ASSERT_TRUE(r.value("success").toBool()) << r.value("message").toString().toStdString();

    const QList<PostedLine> lines = linesOf(r.value("journalEntryId").toLongLong());
    struct Side {
        const char* code;
        double debit;
        double credit;
    };
    // Revenue closes on the debit, expenses on the credit; contra accounts
    // and the net profit on the other side.
    const QList<Side> expected = {{"4100", 1000, 0}, {"4110", 0, 37}, {"4150", 0, 29.8425},
                                  {"5110", 15, 0},   {"5300", 0, 300}, {"3200", 0, 1000 - 37 - 29.8425 - 300 + 15}};
    ASSERT_EQ(lines.size(), expected.size());
    double debit = 0, credit = 0;
    for (const PostedLine& l : lines) {
        SCOPED_TRACE(l.code.toStdString());
        EXPECT_GE(l.debit, 0);
        EXPECT_GE(l.credit, 0);
        debit += l.debit;
        credit += l.credit;
        const auto side = std::find_if(expected.begin(), expected.end(), [&l](const Side& s) { return l.code == QLatin1String(s.code); });
        ASSERT_NE(side, expected.end());
        EXPECT_NEAR(l.debit, side->debit, 1e-9);
        EXPECT_NEAR(l.credit, side->credit, 1e-9);
    }
    EXPECT_NEAR(debit, credit, 1e-9);
    for (const char* code : {"4100", "4110", "4150", "5110", "5300"}) {
        SCOPED_TRACE(code);
        EXPECT_DOUBLE_EQ(balanceOf(code), 0);
        EXPECT_NEAR(marchBalance(code), 0, 1e-9);
    }
    EXPECT_TRUE(balanceMismatches().isEmpty()) << balanceMismatches().join(", ").toStdString();
}

}  // namespace
