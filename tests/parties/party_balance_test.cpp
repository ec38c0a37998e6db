/*
 * Checks how a signed party balance is turned into something to read: an unsigned amount, a label
 * key, a screen colour and a print colour. The same raw sign means opposite things for customers
 * and suppliers, so the tables below pair both kinds. The first test runs each row through
 * PartyBalance::state and then through the table cell built for the same input, so the two cannot
 * drift apart. The second covers the list filter, which has to name the sides the same way round.
 */
#include "data/domain/parties/party_balance.h"
#include "core/localization/my_translation.h"
#include "core/table/table_cell.h"
#include "parties_fixture.h"
#include "widget/parties/party_balance_cell.h"

namespace {

// One input and the state expected for it. The balance is text because unreadable input such as
// "abc" is among the cases, and the label is a translation key that txt() resolves.
struct BadgeCase {
    PartyKind kind;
    QString balance;
    QString amount;
    QString label;
    QColor badge;
    QColor print;
};

class PartyBalanceTest : public PartiesTest {};

// The side is chosen after rounding to two decimals. "-0.001" becomes 0.00 and so takes the zero
// label 317, not the negative one, while "99.999" becomes 100.00. Text that is no number counts as
// zero.
TEST_F(PartyBalanceTest, BadgeTellsTheSideByLabelAndColourNeverBySign) {
    const QList<BadgeCase> cases = {
        {PartyKind::Customer, "-250.5", "250.50", "315", PartyBalance::kGreen, PartyBalance::kPrintRed},
        {PartyKind::Supplier, "-250.5", "250.50", "1967", PartyBalance::kRed, PartyBalance::kPrintGreen},
        {PartyKind::Customer, "150", "150.00", "316", PartyBalance::kRed, PartyBalance::kPrintGreen},
        {PartyKind::Supplier, "150", "150.00", "1966", PartyBalance::kGreen, PartyBalance::kPrintRed},
        {PartyKind::Customer, "99.999", "100.00", "316", PartyBalance::kRed, PartyBalance::kPrintGreen},
        {PartyKind::Customer, "0", "0.00", "317", PartyBalance::kGold, PartyBalance::kPrintAmber},
        {PartyKind::Supplier, "0.0", "0.00", "317", PartyBalance::kGold, PartyBalance::kPrintAmber},
        {PartyKind::Customer, "abc", "0.00", "317", PartyBalance::kGold, PartyBalance::kPrintAmber},
        {PartyKind::Customer, "-0", "0.00", "317", PartyBalance::kGold, PartyBalance::kPrintAmber},
        {PartyKind::Supplier, "-0.001", "0.00", "317", PartyBalance::kGold, PartyBalance::kPrintAmber},
    };
    for (const BadgeCase& c : cases) {
        // The label 317 occurs in several rows, so the trace names the input and the kind to tell
        // which row failed.
        SCOPED_TRACE(c.balance.toStdString() + (c.kind == PartyKind::Customer ? " customer" : " supplier"));
        const PartyBalanceState s = PartyBalance::state(c.kind, c.balance);
        EXPECT_EQ(s.amount, c.amount);
        EXPECT_EQ(s.labelKey, c.label);
        EXPECT_EQ(s.badgeColor, c.badge);
        EXPECT_EQ(s.printColor, c.print);
        const TableCell cell = partyBalanceCell(c.kind, c.balance);
        EXPECT_TRUE(cell.text.contains(c.amount)) << cell.text.toStdString();
        EXPECT_TRUE(cell.text.contains(txt(c.label))) << cell.text.toStdString();
        // The cell must hold no ASCII hyphen; the check for U+2212 further down covers the
        // typographic minus sign.
        EXPECT_FALSE(cell.text.contains(QLatin1Char('-'))) << cell.text.toStdString();
        // Zero carries no sign at all ("0.00  Zero", never "− 0.00").
        if (c.label == QLatin1String("317")) {
            EXPECT_TRUE(cell.text.startsWith(c.amount)) << cell.text.toStdString();
        }
        EXPECT_FALSE(cell.text.contains(QChar(0x2212))) << cell.text.toStdString();
        EXPECT_EQ(cell.foreground, c.badge);
    }
}

// The filter words follow the badge's side and not the raw sign. A customer balance of 150 is kept
// by "negative", while a supplier balance of 150 is kept by "positive". An unknown word such as
// "bogus" hides nothing.
TEST_F(PartyBalanceTest, FilterSidesAreOppositeForCustomersAndSuppliers) {
    struct Keep {
        PartyKind kind;
        QString filter;
        double value;
        bool kept;
    };
    const QList<Keep> cases = {
        {PartyKind::Customer, "negative", 150, true},  {PartyKind::Customer, "positive", 150, false},
        {PartyKind::Customer, "positive", -5, true},   {PartyKind::Supplier, "positive", 150, true},
        {PartyKind::Supplier, "negative", 150, false}, {PartyKind::Supplier, "negative", -5, true},
        {PartyKind::Customer, "zero", 0, true},        {PartyKind::Customer, "zero", 0.5, false},
        {PartyKind::Supplier, "all", -3, true},        {PartyKind::Supplier, "bogus", 7, true},
    };
    for (const Keep& k : cases) {
        SCOPED_TRACE(k.filter.toStdString() + " " + std::to_string(k.value));
        EXPECT_EQ(PartyBalance::keeps(k.kind, k.filter, k.value), k.kept);
    }
    EXPECT_EQ(PartyBalance::signedAmount(-50), QStringLiteral("-50.00"));
    // Rounding comes before the sign, so a tiny negative amount does not print as "-0.00".
    EXPECT_EQ(PartyBalance::signedAmount(-0.001), QStringLiteral("0.00"));
}

}  // namespace
