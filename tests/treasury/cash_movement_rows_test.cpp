/*
 * Checks that CashMovementRows hands back each appended row with its values, their types and their
 * nulls intact. One test uses a few hand-picked rows and reads them through each accessor and by
 * iteration; the other appends 150000 generated rows and reads them by index. Both append
 * everything before reading, so a later row that damages an earlier one is noticed.
 */
#include "data/data_source/local/treasury/cash_movement_rows.h"

#include <gtest/gtest.h>

#include <QMetaType>

namespace {

// A null that still has the type QString. A plain QVariant() has no type and would fail the typeId
// comparison.
QVariant nullText() { return QVariant(QMetaType::fromType<QString>()); }

// Same value, same type, same nullness: what the cells and the statement read.
void expectSameValue(const QVariant& got, const QVariant& want, const char* what) {
    SCOPED_TRACE(what);
    // Text alone is not enough: a null and an empty string both read as "", and 30 reads the same
    // as an integer or a double. Hence the separate checks of nullness and type.
    EXPECT_EQ(got.isNull(), want.isNull());
    EXPECT_EQ(got.typeId(), want.typeId());
    EXPECT_EQ(got.toString(), want.toString());
}

void expectSameRow(const CashMovementRow& got, const CashMovementRow& want) {
    expectSameValue(got.id, want.id, "id");
    expectSameValue(got.amount, want.amount, "amount");
    expectSameValue(got.referenceId, want.referenceId, "reference id");
    expectSameValue(got.balanceBefore, want.balanceBefore, "before");
    expectSameValue(got.balanceAfter, want.balanceAfter, "after");
    EXPECT_EQ(got.transactionType, want.transactionType);
    // QString's == treats null and empty as equal, so nullness needs its own check. The other
    // three texts are compared by content only.
    EXPECT_EQ(got.transactionType.isNull(), want.transactionType.isNull());
    EXPECT_EQ(got.referenceType, want.referenceType);
    EXPECT_EQ(got.description, want.description);
    EXPECT_EQ(got.createdAt, want.createdAt);
}

TEST(CashMovementRowsTest, GivesBackEachRowAsItWasRead) {
    struct Case {
        const char* name;
        CashMovementRow row;
    };
    // Values follow the field order of CashMovementRow: id, amount, reference id, balance before
    // and after, then type, reference type, description and time. Reordering those fields would
    // shift the values here.
    const QList<Case> cases{
        {"numbers as SQLite gives them",
         {QVariant(qlonglong(7)), QVariant(1500.25), QVariant(qlonglong(42)), QVariant(0.0), QVariant(1500.25),
          QStringLiteral("in"), QStringLiteral("receipt_voucher"), QStringLiteral("سند قبض رقم 42"),
          QStringLiteral("2026-03-01T09:00:00.000000")}},
        {"nulls and a whole amount",
         {QVariant(qlonglong(8)), QVariant(qlonglong(30)), nullText(), nullText(), nullText(), QStringLiteral("out"),
          QString(), QString(), QString()}},
        {"text where numbers belong",
         {QVariant(QStringLiteral("9")), QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("x-1")),
          QVariant(QStringLiteral(" 12.5 ")), QVariant(QByteArray("\x01\x02")), QStringLiteral("odd"),
          QStringLiteral(""), QStringLiteral("line"), QStringLiteral("2026-03-01 09:00")}},
        {"a time beyond Latin-1",
         {QVariant(qlonglong(10)), QVariant(-0.01), QVariant(qlonglong(-3)), QVariant(1e300), QVariant(-1e-300),
          QStringLiteral("transfer"), QStringLiteral("reversal"), QStringLiteral("🙂 نقل"),
          QStringLiteral("٢٠٢٦-٠٣-٠١T09:00")}},
    };
    CashMovementRows rows;
    for (const Case& c : cases) rows.append(c.row);
    ASSERT_EQ(rows.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        expectSameRow(rows.at(i), cases[i].row);
    }
    expectSameRow(rows.first(), cases.first().row);
    expectSameRow(rows.last(), cases.last().row);
    qsizetype seen = 0;
    // seen pairs each row with its case, and the count after the loop catches an iteration that
    // ends early.
    for (const CashMovementRow& r : rows) expectSameRow(r, cases[seen++].row);
    EXPECT_EQ(seen, cases.size());
    EXPECT_EQ(rows.toVector().size(), cases.size());
}

// Enough rows and text to fill several row blocks and text chunks: a row on
// either side of each boundary must come back whole.
TEST(CashMovementRowsTest, KeepsRowsWholeAcrossItsBlocks) {
    constexpr int kRows = 150000;
    // The row depends on i alone, so the expected one is built again when needed instead of
    // keeping a second list.
    const auto make = [](int i) {
        CashMovementRow r;
        r.id = qlonglong(i);
        r.amount = double(i) + 0.25;
        // Row 3 has a null reference and row 4 has 8, so nulls and numbers alternate throughout.
        r.referenceId = i % 3 == 0 ? nullText() : QVariant(qlonglong(i * 2));
        r.balanceBefore = double(i);
        r.balanceAfter = double(i) + 0.25;
        r.transactionType = i % 2 ? QStringLiteral("in") : QStringLiteral("out");
        // Each fifth row has a text of its own, such as own_10, which makes 30000 distinct texts
        // beside one that repeats.
        r.referenceType = i % 5 ? QStringLiteral("payment_voucher") : QStringLiteral("own_%1").arg(i);
        // Lengths that vary, so texts end at every place in a chunk.
        r.description = QStringLiteral("سند %1 ").arg(i) + QString(i % 17, QChar(u'ب'));
        // Row 61 ends in 00:00:01.000000. Each thousandth row gains an Arabic letter, so times
        // outside Latin-1 are scattered among plain ones.
        r.createdAt = QStringLiteral("2021-01-01T00:00:%1.000000").arg(i % 60, 2, 10, QLatin1Char('0')) +
                      (i % 1000 == 0 ? QStringLiteral("ح") : QString());
        return r;
    };
    CashMovementRows rows;
    for (int i = 0; i < kRows; ++i) rows.append(make(i));
    ASSERT_EQ(rows.size(), kRows);
    for (int i = 0; i < kRows; ++i) {
        const CashMovementRow got = rows.at(i);
        // Plain comparisons keep the loop light. The detailed check runs only for the first row
        // that differs, and the return then spares the log thousands of repeats.
        if (got.id.toLongLong() != i || got.description != make(i).description || got.createdAt != make(i).createdAt ||
            got.referenceType != make(i).referenceType || got.amount.toDouble() != double(i) + 0.25) {
            SCOPED_TRACE(i);
            expectSameRow(got, make(i));
            return;
        }
    }
}

}  // namespace
