// A saved quotation's paper read back as its customer reads it: the printed
// lines add up to the printed subtotal, tax and total, and the stored
// quotation holds the same figures.
#include "quote_cart/quote_cart_fixture.h"

#include "core/functions/money.h"


namespace {

class AfterWeekOne : public QuoteCartTest {};

TEST_F(AfterWeekOne, APrintedQuotationsLinesGiveItsTotals) {
    struct Line {
        const char* name;
        qint64 item;
        const char* unit;
        double price;
    };
    struct Case {
        const char* name;
        const char* layout;
        bool inclusive;
        QList<Line> lines;
    };
    // Lines whose taxes, each rounded on its row, sum a halala under the
    // tax of their sum; and prices with tax whose nets, each rounded on its
    // row, sum a halala over the net of their sum.
    const QList<Case> cases{
        {"each line's tax on its row", "detailed", false,
         {{"Green tea", tea, "box", 519.96}, {"Paper cup", cup, "piece", 53.55}}},
        {"each line's net on its row", "standard", true,
         {{"Green tea", tea, "box", 1.01},
          {"Black tea", tea, "carton", 1.01},
          {"Paper cup", cup, "piece", 1.01}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setString("invoice_template_type", c.layout);
        QuoteCartController& cart = makeQuoteCart();
        for (const Line& l : c.lines) cart.addToCart(itemNamed(l.item, l.name, l.name), {}, QString(l.unit), 1, l.price);
        cart.taxController.setText("15");
        if (c.inclusive) cart.toggleTaxInclusive();
        printer->dialogPrints.clear();
        cart.saveAndPrintQuote();
        ASSERT_EQ(printer->dialogPrints.size(), 1);
        const QString text = PdfText::text(printer->dialogPrints.first().pdf);

        double nets = 0, taxes = 0, withTax = 0;
        for (const Line& l : c.lines) {
            const QString row = PdfText::lineWith(text, l.name);
            const QList<double> amounts = amountsOn(row);
            // From the right on the English paper.
            ASSERT_FALSE(amounts.isEmpty()) << l.name << "\n" << text.toStdString();
            if (QString(c.layout) == "detailed") {
                // From the right: with tax, the tax, the price before tax.
                ASSERT_GE(amounts.size(), 2) << row.toStdString();
                withTax += amounts.last();
                taxes += amounts.at(amounts.size() - 2);
                nets += Money::round(amounts.last() - amounts.at(amounts.size() - 2));
            } else {
                nets += amounts.last();  // the line before tax
            }
        }
        const double subtotal = figureAfter(text, "Subtotal");
        const double vat = figureAfter(text, "VAT (15%)");
        const double total = figureAfter(text, "Total");
        EXPECT_EQ(Money::text(nets), Money::text(subtotal)) << text.toStdString();
        if (QString(c.layout) == "detailed") {
            EXPECT_EQ(Money::text(taxes), Money::text(vat)) << text.toStdString();
            EXPECT_EQ(Money::text(withTax), Money::text(total)) << text.toStdString();
        }
        EXPECT_EQ(Money::text(subtotal + vat), Money::text(total));

        // What is stored is what was printed.
        const qint64 id = scalar("SELECT MAX(id) FROM quote_invoices").toLongLong();
        EXPECT_EQ(Money::text(scalar("SELECT SUM(total_price) FROM quote_invoice_details WHERE quote_id = ?", {id})
                                  .toDouble()),
                  Money::text(scalar("SELECT total_amount FROM quote_invoices WHERE id = ?", {id}).toDouble()));
        EXPECT_EQ(Money::text(scalar("SELECT tax_amount FROM quote_invoices WHERE id = ?", {id}).toDouble()),
                  Money::text(vat));
        EXPECT_EQ(Money::text(scalar("SELECT final_amount FROM quote_invoices WHERE id = ?", {id}).toDouble()),
                  Money::text(total));
    }
}

}  // namespace
