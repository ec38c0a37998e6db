// A quotation's paper on every path that prints it (saved and printed from
// the cart, printed again from its register), on both templates, its prices
// with and without the tax, in both languages: the lines are what the
// customer was quoted, they add up to the subtotal, the tax is the
// quotation's, and each figure of its totals follows its label.
#include "quote_cart/quote_cart_fixture.h"

#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_register_store.h"
#include "core/functions/money.h"
#include "support/test_clock.h"


namespace {

// Adds nothing to QuoteCartTest. The printer, the preferences, the items tea and cup and the
// database helpers used below all come from that base.
class DocumentPaperEveryPath : public QuoteCartTest {};


}  // namespace

TEST_F(DocumentPaperEveryPath, AQuotationsPaperKeepsWhatWasQuotedOnEveryPath) {
    const QDateTime made(QDate(2027, 1, 1), QTime(15, 25, 30));
    // Four nested loops of two values each give sixteen passes. Each pass saves a quotation of its
    // own, so the register passes reprint the one they have just made and not one left by an
    // earlier pass.
    for (const bool inclusive : {true, false})
        for (const char* layout : {"standard", "detailed"})
            for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")})
                for (const bool fromRegister : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("quotation, %1, %2, %3, %4")
                                     .arg(inclusive ? "tax in prices" : "tax on top", layout,
                                          fromRegister ? "from the register" : "at saving", lang)
                                     .toStdString());
                    // Language and template are set before the cart is made and printed, so the
                    // whole pass runs under one pair of settings.
                    setLanguage(lang);
                    prefs().setString("invoice_template_type", layout);
                    QuoteCartController& cart = makeQuoteCart();
                    cart.customerNameController.setText(QStringLiteral("Sara"));
                    // Each item gets both names because the rows are later looked up on the page
                    // by the name in the pass's language. The quantities are above one, so a
                    // line's amount is larger than its unit price, which the sorting below depends
                    // on.
                    cart.addToCart(itemNamed(tea, QStringLiteral("شاي"), "Tea"), {}, QStringLiteral("box"), 3, 38.75);
                    cart.addToCart(itemNamed(cup, QStringLiteral("كوب"), "Cup"), {}, QStringLiteral("piece"), 4, 12.35);
                    cart.taxController.setText("15");
                    // A toggle, not a setter: it relies on the new cart starting with the tax on
                    // top, and a cart that began inclusive would swap the two cases.
                    if (inclusive) cart.toggleTaxInclusive();
                    printer->dialogPrints.clear();
                    {
                        // The braces end the life of the test clock before the register path runs.
                        // The day looked for on the page at the end is the day of this moment, on
                        // both paths.
                        TestClock::At at(made);
                        cart.saveAndPrintQuote();
                    }
                    // Stops the test here when nothing was printed, since first() on an empty list
                    // is not allowed.
                    ASSERT_EQ(printer->dialogPrints.size(), 1);
                    // The highest id is taken as the quotation just saved.
                    const qint64 id = scalar("SELECT MAX(id) FROM quote_invoices").toLongLong();
                    if (fromRegister) {
                        // Without this clear the paper printed at saving would stay first in the
                        // list and be read again in place of the reprint.
                        printer->dialogPrints.clear();
                        QuoteRegisterController registerPage(std::make_unique<LocalQuoteRegisterStore>());
                        registerPage.loadQuoteDetails(id);
                        // The optional is dereferenced on the next line, so a quotation that
                        // failed to load must end the test here.
                        ASSERT_TRUE(registerPage.selectedQuote.has_value());
                        registerPage.reprintQuote(*registerPage.selectedQuote);
                        ASSERT_EQ(printer->dialogPrints.size(), 1);
                    }
                    const QString page = PdfText::text(printer->dialogPrints.first().pdf);
                    // The stored figures serve as the expected values for the printed ones. The
                    // total is also checked against a fixed amount further down, so page and
                    // database can't agree on a wrong total unnoticed.
                    const double subtotal = scalar("SELECT total_amount FROM quote_invoices WHERE id = ?", {id}).toDouble();
                    const double tax = scalar("SELECT tax_amount FROM quote_invoices WHERE id = ?", {id}).toDouble();
                    const double total = scalar("SELECT final_amount FROM quote_invoices WHERE id = ?", {id}).toDouble();

                    // The lines as quoted: 3 × 38.75 and 4 × 12.35, with their tax on the detailed
                    // template or with the tax in the prices; before it otherwise.
                    const bool arabic = lang == QLatin1String("ar");
                    double nets = 0;
                    QStringList rows;
                    for (const QString& name : {arabic ? QStringLiteral("شاي") : QStringLiteral("Tea"),
                                                arabic ? QStringLiteral("كوب") : QStringLiteral("Cup")}) {
                        const QString row = PdfText::lineWith(page, name);
                        QList<double> amounts = amountsOn(row);
                        ASSERT_FALSE(amounts.isEmpty()) << qPrintable(name) << "\n" << qPrintable(page);
                        // Sorting frees the check from the order of the columns. The largest
                        // amount is the line's own, and the smallest on the detailed template is
                        // its tax: 15% of three or four units stays below the price of one, as
                        // 17.44 does against 38.75.
                        std::sort(amounts.begin(), amounts.end());
                        if (QLatin1String(layout) == QLatin1String("detailed")) {
                            // The line with its tax, its tax: the line before tax is their difference.
                            ASSERT_GE(amounts.size(), 2) << qPrintable(row);
                            rows << Money::text(amounts.last());
                            // With the tax on top the tea row gives 133.69 - 17.44 = 116.25.
                            // Rounding each difference keeps floating point residue out of the
                            // sum.
                            nets += Money::round(amounts.last() - amounts.first());
                        } else {
                            nets += amounts.last();
                        }
                    }
                    if (QLatin1String(layout) == QLatin1String("detailed")) {
                        // With the tax on top, 116.25 × 1.15 = 133.6875 prints as 133.69 and 49.40
                        // × 1.15 = 56.81. With the tax in the prices the quoted amounts stand
                        // unchanged.
                        EXPECT_EQ(rows, inclusive ? QStringList({"116.25", "49.40"}) : QStringList({"133.69", "56.81"}))
                            << qPrintable(page);
                    }
                    const QString subtotalLabel = arabic ? QStringLiteral("الإجمالي قبل الضريبة") : QStringLiteral("Subtotal");
                    const QString taxLabel = arabic ? QStringLiteral("الضريبة (15%)") : QStringLiteral("VAT (15%)");
                    const QString totalLabel = arabic ? QStringLiteral("الإجمالي شامل الضريبة") : QStringLiteral("Total");
                    EXPECT_EQ(Money::text(figureAfter(page, subtotalLabel)), Money::text(subtotal)) << qPrintable(page);
                    // Inclusive prices make this check strict. Rounded row by row, 116.25 / 1.15 =
                    // 101.09 and 49.40 / 1.15 = 42.96 sum to 144.05, while 165.65 / 1.15 rounds to
                    // 144.04, so rows and subtotal rounded separately would disagree.
                    EXPECT_EQ(Money::text(nets), Money::text(subtotal)) << "the lines add up to the subtotal";
                    EXPECT_EQ(Money::text(figureAfter(page, taxLabel)), Money::text(tax)) << qPrintable(page);
                    EXPECT_EQ(Money::text(figureAfter(page, totalLabel)), Money::text(total)) << qPrintable(page);
                    // 116.25 + 49.40 = 165.65 is already the total when the prices hold the tax;
                    // otherwise 165.65 × 1.15 = 190.4975, rounded to 190.50.
                    EXPECT_EQ(Money::text(total), inclusive ? QStringLiteral("165.65") : QStringLiteral("190.50"));
                    // Its own day, the customer and the shop.
                    EXPECT_TRUE(page.contains(QStringLiteral("2027-01-01"))) << qPrintable(page);
                    EXPECT_TRUE(page.contains(QStringLiteral("Sara"))) << qPrintable(page);
                    EXPECT_TRUE(page.contains(scalar("SELECT tax_number FROM company_info").toString()));
                }
}
