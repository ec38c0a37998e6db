/*
 * Checks that LedgerLines, the packed store of ledger lines, hands back what was appended, and
 * that the screen's model cannot tell it from a list of maps. Lines go in through append and come
 * out as whole maps, single values, texts or amounts, or inside a QVariant. The tests cover
 * unusual values, a ledger long enough to need several blocks, and the displayed cells.
 */
#include "data/model/ledger_lines.h"
#include "widget/accounts_financial_reports/statement_body.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDate>
#include <QFont>

namespace {

// A variant of type QString that holds no value: unlike an invalid variant it has a type, and
// unlike an empty text it is null.
const QVariant kNullText = QVariant(QMetaType::fromType<QString>());

// The line's map as the ledger's read made it before the lines were packed.
QVariantMap lineMap(const QVariantList& v, double running) {
    // The six values stand in the order append takes them; the running balance comes separately
    // because the test computes it line by line.
    return {{"entry_number", v[0]}, {"entry_date", v[1]},      {"description", v[2]},     {"debit", v[3]},
            {"credit", v[4]},       {"line_description", v[5]}, {"running_balance", running}};
}

// Every value comes back as it was appended, whatever its kind: texts of one
// byte a character or wider, empty and null texts, whole and real numbers,
// texts too long for the shared buffers and values of other types.
TEST(LedgerLinesTest, LinesComeBackExactlyAsAppended) {
    // The character lies beyond 0xFF, so it does not fit in one byte; in UTF-16 the text takes
    // 600000 bytes.
    const QString longText(300000, QChar(0x0628));
    // Some values are deliberately out of place: a date and a number where texts are usual, and a
    // text as an amount. The emoji needs two UTF-16 units.
    const QList<QVariantList> cases{
        {"JE-0000001", "2026-01-05", "قيد افتتاحي", 150.25, 0.0, "سطر"},
        {"JE-2", "2026-01-06", kNullText, qlonglong(7), qlonglong(0), kNullText},
        {QString(""), QString(""), QString("Latin é"), kNullText, 3.5, QString("")},
        {"J\u00e9", QDate(2026, 1, 7), longText, QVariant(QMetaType::fromType<double>()), QString("12.5"), longText},
        {qlonglong(42), "2026-01-08", "😀 emoji", -0.0, 1e300, "x"},
    };
    LedgerLines lines;
    QVariantList expected;
    double running = 0;
    for (const QVariantList& c : cases) {
        // Multiples of 1.5 this small are exact in binary, so the balances can be compared without
        // a tolerance.
        running += 1.5;
        lines.append(c[0], c[1], c[2], c[3], c[4], c[5], running);
        expected.append(lineMap(c, running));
    }
    ASSERT_EQ(lines.size(), cases.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QVariantMap want = expected[i].toMap();
        const QVariantMap got = lines.map(i);
        ASSERT_EQ(got.keys(), want.keys());
        for (const QString& key : want.keys()) {
            // QVariant's comparison converts between number types, so a whole 7 returned as 7.0
            // would still compare equal; the type needs its own check.
            EXPECT_EQ(got[key].metaType(), want[key].metaType()) << i << " " << key.toStdString();
            EXPECT_EQ(got[key].isNull(), want[key].isNull()) << i << " " << key.toStdString();
            EXPECT_EQ(got[key], want[key]) << i << " " << key.toStdString();
            // A null and an empty QString compare equal, and in Qt 6 a variant holding a null
            // QString is not itself null, so the text is asked directly.
            if (want[key].typeId() == QMetaType::QString) {
                EXPECT_EQ(got[key].toString().isNull(), want[key].toString().isNull()) << i << " " << key.toStdString();
            }
        }
    }
    // -0.0 equals 0.0 in a comparison; only the sign bit shows that the sign was kept.
    EXPECT_TRUE(std::signbit(lines.amount(4, LedgerLines::Debit)));
    EXPECT_DOUBLE_EQ(lines.amount(3, LedgerLines::Credit), 12.5) << "a text amount reads as the model read it";
    EXPECT_EQ(lines.amount(1, LedgerLines::Debit), 7.0);
    EXPECT_FALSE(lines.value(0, LedgerLines::CostCenterName).isValid()) << "a key the local ledger never has";

    // In a statement's "transactions" the QVariant still answers toList()
    // with the maps, and first(n) shares the first lines.
    const QVariant held = lines.toVariant();
    EXPECT_EQ(held.toList(), expected);
    EXPECT_EQ(LedgerLines::of(held).first(2).toList(), expected.mid(0, 2));
    // of also takes a plain list of maps, so a reader of "transactions" need not know which form
    // it holds.
    EXPECT_EQ(LedgerLines::of(QVariant(expected)).toList(), expected);
}

// A long ledger fills several blocks of lines and several text buffers.
TEST(LedgerLinesTest, LongLedgerAcrossBlocks) {
    LedgerLines lines;
    constexpr int kLines = 70000;
    for (int i = 0; i < kLines; ++i)
        lines.append(QStringLiteral("JE-%1").arg(i), QStringLiteral("2026-01-01"), QStringLiteral("قيد رقم %1").arg(i),
                     double(i), 0.0, i % 3 ? QVariant(QStringLiteral("line %1 ").arg(i).repeated(i % 40)) : kNullText, i * 0.5);
    ASSERT_EQ(lines.size(), kLines);
    // 997 shares no factor with 3 or 40, so the samples do not keep hitting the same kind of
    // description.
    for (int i = 0; i < kLines; i += 997) {
        EXPECT_EQ(lines.text(i, LedgerLines::EntryNumber), QStringLiteral("JE-%1").arg(i));
        EXPECT_EQ(lines.text(i, LedgerLines::Description), QStringLiteral("قيد رقم %1").arg(i));
        EXPECT_EQ(lines.value(i, LedgerLines::LineDescription),
                  i % 3 ? QVariant(QStringLiteral("line %1 ").arg(i).repeated(i % 40)) : kNullText);
        EXPECT_EQ(lines.amount(i, LedgerLines::Debit), double(i));
        EXPECT_EQ(lines.amount(i, LedgerLines::RunningBalance), i * 0.5);
    }
    EXPECT_EQ(lines.text(kLines - 1, LedgerLines::EntryNumber), QStringLiteral("JE-%1").arg(kLines - 1));
}

// The screen's model shows packed lines exactly as it shows the same lines as maps.
TEST(LedgerLinesTest, ModelShowsPackedLinesAsMaps) {
    LedgerLines packed;
    packed.append("JE-1", "2026-02-01", "rent", 100.0, 0.0, kNullText, 100);
    packed.append("JE-2", "2026-02-02", "sale", 0.0, 250.0, "cash sale", -150);
    packed.append("JE-3", "2026-02-03", kNullText, kNullText, qlonglong(5), QString(""), -155);
    // The totals agree with the lines: credits of 250 and 5 make 255, and 100 - 255 = -155.
    const QVariantMap summary{{"total_debit", 100.0}, {"total_credit", 255.0}, {"closing_balance", -155.0}};
    LedgerLinesModel fromPacked(packed, summary);
    LedgerLinesModel fromMaps(LedgerLines(packed.toList()), summary);
    // One row more than the three lines appended; the loop compares it as well.
    ASSERT_EQ(fromPacked.rowCount(), 4);
    for (int r = 0; r < fromPacked.rowCount(); ++r)
        for (int c = 0; c < LedgerLinesModel::ColumnCount; ++c)
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::ForegroundRole), int(Qt::FontRole),
                             int(Qt::BackgroundRole), int(Qt::TextAlignmentRole)})
                EXPECT_EQ(fromPacked.index(r, c).data(role), fromMaps.index(r, c).data(role)) << r << " " << c << " " << role;
    // Two models that were wrong in the same way would still agree, so fixed texts are checked
    // too. A line's own description wins over the entry's ("cash sale" over "sale"), a null one
    // falls back to the entry's, and a dash stands where neither has text.
    EXPECT_EQ(fromPacked.index(0, LedgerLinesModel::Description).data().toString(), QStringLiteral("rent"));
    EXPECT_EQ(fromPacked.index(1, LedgerLinesModel::Description).data().toString(), QStringLiteral("cash sale"));
    EXPECT_EQ(fromPacked.index(2, LedgerLinesModel::Description).data().toString(), QStringLiteral("—"));
    EXPECT_EQ(fromPacked.index(1, LedgerLinesModel::Balance).data().toString(), QStringLiteral("-150.00"));
}

}  // namespace
