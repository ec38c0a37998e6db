/*
 * Saves cash sales whose exact amounts have more than two decimals and follows each one through
 * the invoice row, its detail rows, the posted entry, the treasury balance and the printed A4
 * page. Every stage is compared with the same expected figures, so a stage that rounds on its own
 * shows up as a difference. The cases run one after another on one database, so the balance is
 * compared by its change and the print jobs are cleared each time.
 */
#include "pos_print/pos_print_fixture.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"

#include <cmath>

// Sales whose raw amounts hold fractions of a halala: what the invoice
// stores, what its entry posts, what the cash box receives and what the
// paper shows are one two-decimal number.
class BooksAddUp : public PosPrintTest {
protected:
    // The tolerance absorbs binary error, as 89.45 * 100 need not be exactly 8945. An amount such
    // as 77.775 gives 7777.5, half a unit away from a whole number, and fails.
    static bool wholeHalalas(double v) { return std::fabs(v * 100 - std::round(v * 100)) < 1e-6; }
};

TEST_F(BooksAddUp, ASaleIsStoredPostedMovedAndPrintedInHalalas) {
    setLanguage("en");
    struct Case {
        const char* name;
        bool inclusive;
        const char* discount;
        QList<std::pair<double, double>> lines;  // quantity, price: tea first, then cup
        double total, tax, discountAmount, finalAmount;
    };
    // In the third case 33 + 4.95 = 37.95, and 37.95 - 3.80 = 34.15. In the last, each line rounds
    // from 1.005 to 1.01, so the total is 2.02, where rounding the raw sum would give 2.01.
    const QList<Case> cases = {
        // 77.775 of goods and 11.66625 of tax.
        {"3 x 25.925 at 15%", false, "0", {{3, 25.925}}, 77.78, 11.67, 0, 89.45},
        // The paid 77.78 splits into 67.63 and the 10.15 it holds above it.
        {"3 x 25.925 at 15% with tax", true, "0", {{3, 25.925}}, 67.63, 10.15, 0, 77.78},
        // A discount of 10% of 37.95.
        {"discount of 3.795", false, "10", {{2, 11.5}, {1, 10}}, 33, 4.95, 3.80, 34.15},
        // Two lines each of a fraction: each line is kept in halalas.
        {"two lines of 1.005", false, "0", {{1, 1.005}, {3, 0.335}}, 2.02, 0.30, 0, 2.32},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Taken before the sale, since earlier cases have already put money in the box.
        const double box = treasuryBalance(treasury);
        SalesCartController& c = makeCart();
        c.taxPercentController.setText("15");
        c.taxInclusive = k.inclusive;
        c.discountPercentController.setText(k.discount);
        for (qsizetype i = 0; i < k.lines.size(); ++i)
            c.addToCart(i == 0 ? itemOf(tea, "شاي", "Tea") : itemOf(cup, "كوب", "Cup"),
                        i == 0 ? QStringLiteral("علبة") : QStringLiteral("حبة"), k.lines[i].first, k.lines[i].second);
        const QString id = saveCash(c);
        ASSERT_FALSE(id.isEmpty());

        // A column name cannot be a bound value in SQL, so it is put into the text; the id is
        // bound.
        const auto stored = [&id](const char* column) {
            return scalar(QStringLiteral("SELECT %1 FROM sales_invoices WHERE id = ?").arg(QLatin1String(column)), {id})
                .toDouble();
        };
        EXPECT_DOUBLE_EQ(stored("total_amount"), k.total);
        EXPECT_DOUBLE_EQ(stored("tax_amount"), k.tax);
        EXPECT_DOUBLE_EQ(stored("discount_amount"), k.discountAmount);
        EXPECT_DOUBLE_EQ(stored("final_amount"), k.finalAmount);
        QSqlQuery details = run("SELECT total_price FROM sales_invoice_details WHERE invoice_id = ?", {id});
        while (details.next()) EXPECT_TRUE(wholeHalalas(details.value(0).toDouble())) << details.value(0).toDouble();

        // Must be read before another sale is saved, because it asks for the latest entry.
        const QList<PostedLine> lines = linesOf(lastEntryId());
        ASSERT_FALSE(lines.isEmpty());
        double debits = 0, credits = 0, vat = 0;
        for (const PostedLine& l : lines) {
            EXPECT_TRUE(wholeHalalas(l.debit) && wholeHalalas(l.credit)) << l.code.toStdString();
            debits += l.debit;
            credits += l.credit;
            // Tax credits are summed over all lines with this code, so the check holds however
            // many there are.
            if (l.code == "2120") vat += l.credit;
        }
        EXPECT_EQ(lines.first().code, "1111");
        EXPECT_DOUBLE_EQ(lines.first().debit, k.finalAmount);
        // Sums of doubles can differ in their last bits, hence a tolerance in place of equality.
        EXPECT_NEAR(debits, credits, 1e-9);
        EXPECT_DOUBLE_EQ(vat, k.tax);
        EXPECT_NEAR(treasuryBalance(treasury) - box, k.finalAmount, 1e-9);
        EXPECT_TRUE(wholeHalalas(treasuryBalance(treasury))) << treasuryBalance(treasury);

        output->jobs.clear();
        ASSERT_EQ(printer->print(savedSale()), "");
        ASSERT_EQ(output->jobs.size(), 1);
        const QString a4 = textOf(output->jobs[0].pdf);
        // The final amount must stand in the row of its label, while the tax may stand anywhere on
        // the page.
        EXPECT_TRUE(hasNumberText(PdfText::lineWith(a4, txt("200")), Money::text(k.finalAmount))) << a4.toStdString();
        EXPECT_TRUE(hasNumberText(a4, Money::text(k.tax))) << a4.toStdString();
    }
}
