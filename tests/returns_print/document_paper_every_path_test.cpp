// Every document's paper on every path that prints it, read back from the
// PDF as a customer or an accountant reads it: its lines add up to its
// subtotal, its tax is the document's own, its time the moment it was made
// (never the moment it was printed), both parties are named, and each figure
// of its totals follows its label in reading order, in Arabic as in English.

#include "returns_print_fixture.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/sales/sale_paper_reads.h"
#include "documents/print/print_format.h"
#include "documents/purchases_print/purchase_invoice_reprint.h"
#include "documents/returns_print/returns_print.h"
#include "documents/print/print_helper.h"
#include "documents/sales_print/sale_paper.h"
#include "support/paper_figures.h"
#include "support/test_clock.h"

#include <QRegularExpression>

namespace {

// Made at a time with seconds; printed two days on.
const QDateTime kMade(QDate(2027, 1, 1), QTime(15, 25, 30));
const QDateTime kPrinted(QDate(2027, 1, 3), QTime(9, 40, 10));

using PaperFigures::figureAfter;
using PaperFigures::lineAmounts;

}  // namespace

class DocumentPaperEveryPath : public ReturnsPrintTest {
protected:
    struct Invoice {
        qint64 id = 0;
        double net = 0, tax = 0, finalAmount = 0;
        QString party, partyTaxNumber;
    };
    // 2 × 38.75 + 5 × 12.35 + 3 × 7.99 = 163.22 at 15 %, the prices with or
    // without the tax, written as the stores keep a sale or a purchase.
    Invoice invoiceOf(bool purchases, bool inclusive) {
        Invoice inv;
        inv.net = inclusive ? 141.93 : 163.22;
        inv.tax = inclusive ? 21.29 : 24.48;
        inv.finalAmount = inclusive ? 163.22 : 187.70;
        const QList<InvoiceLine> lines{{tea, "Tea", 2, 38.75, "box"}, {cup, "Cup", 5, 12.35, "piece"},
                                       {tea, "Tea", 3, 7.99, "carton"}};
        const ReturnsInvoiceOptions o{.party = purchases ? addSupplier(0) : addCustomer(0), .taxPercent = 15,
                                      .taxAmount = inv.tax, .inclusive = inclusive};
        inv.id = purchases ? purchaseInvoice(lines, o) : saleInvoice(lines, o);
        run(QStringLiteral("UPDATE %1 SET total_amount = ?, final_amount = ?, created_at = ? WHERE id = ?")
                .arg(purchases ? "purchases_invoices" : "sales_invoices"),
            {inv.net, inv.finalAmount, kMade.addDays(-1).toString(Qt::ISODate), inv.id});
        if (purchases) run("UPDATE supplier SET tax_number = '311111111100003' WHERE id = ?", {o.party});
        inv.party = purchases ? QStringLiteral("مورد") : QStringLiteral("عميل");
        inv.partyTaxNumber = purchases ? QStringLiteral("311111111100003") : QStringLiteral("3100");
        return inv;
    }
    // The whole invoice given back, saved at kMade.
    QString wholeReturn(bool purchases, const Invoice& inv) {
        TestClock::At made(kMade);
        return saveReturn(purchases, inv.id,
                          {item(lineIds[0], "Tea", 2, 38.75), item(lineIds[1], "Cup", 5, 12.35),
                           item(lineIds[2], "Tea", 3, 7.99)},
                          inv.finalAmount, 15);
    }
    void paperChoice(bool roll) {
        prefs().setString("paper_size", roll ? QStringLiteral("حراري") : QStringLiteral("A4"));
        prefs().setString("thermal_paper_size", "80mm");
    }
    // As the catalogue names them in the paper's language, or as the lines kept them.
    static QStringList itemNames() {
        return Print::isArabic() ? QStringList{QStringLiteral("شاي"), QStringLiteral("كوب"), "Tea", "Cup"}
                                 : QStringList{"Tea", "Cup"};
    }
    // The paper's figures against the document's: lines to subtotal, the
    // tax and the final amount, each after its label.
    static void expectFigures(const QString& page, const Invoice& inv, const QString& subtotal, const QString& tax,
                              const QString& total) {
        QString why;
        const QList<double> lines = lineAmounts(page, itemNames());
        double sum = 0;
        for (double v : lines) sum += v;
        EXPECT_EQ(lines.size(), 3) << qPrintable(page);
        EXPECT_EQ(Money::text(figureAfter(page, subtotal, &why)), Money::text(inv.net)) << qPrintable(why);
        EXPECT_EQ(Money::text(sum), Money::text(inv.net)) << "the lines add up to the subtotal\n" << qPrintable(page);
        EXPECT_EQ(Money::text(figureAfter(page, tax, &why)), Money::text(inv.tax)) << qPrintable(why) << qPrintable(page);
        EXPECT_EQ(Money::text(figureAfter(page, total, &why)), Money::text(inv.finalAmount)) << qPrintable(why);
    }
    static void expectBothParties(const QString& page, const Invoice& inv) {
        EXPECT_TRUE(page.contains(Print::isArabic() ? QStringLiteral("شركة") : QStringLiteral("Co"))) << qPrintable(page);
        EXPECT_TRUE(page.contains(QStringLiteral("300000000000003"))) << "the shop's VAT number";
        EXPECT_TRUE(page.contains(inv.party)) << qPrintable(page);
        EXPECT_TRUE(page.contains(inv.partyTaxNumber)) << "the party's VAT number\n" << qPrintable(page);
    }
};

// A sale's or a purchase's whole return, printed when it is made and again
// from its register, on A4 and on the roll, its prices with and without the
// tax, in both languages: one paper that adds up, carries the return's own
// time and tax in its text and its code, and names the shop and the party.
TEST_F(DocumentPaperEveryPath, AReturnsPaperAddsUpAndIsItsOwnOnEveryPath) {
    for (const bool purchases : {false, true})
        for (const bool inclusive : {true, false}) {
            const Invoice inv = invoiceOf(purchases, inclusive);
            const QString id = wholeReturn(purchases, inv);
            for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")})
                for (const bool roll : {false, true})
                    for (const bool fromRegister : {false, true}) {
                        SCOPED_TRACE(QStringLiteral("%1 return, %2, %3, %4, %5")
                                         .arg(purchases ? "purchase" : "sales", inclusive ? "tax in prices" : "tax on top",
                                              roll ? "roll" : "A4", fromRegister ? "from the register" : "at saving", lang)
                                         .toStdString());
                        setLanguage(lang);
                        paperChoice(roll);
                        TestClock::At printing(kPrinted);
                        const qsizetype before = out->shares.size();
                        ASSERT_EQ(fromRegister ? printReturnDetails(saved(purchases, id)) : printStored(purchases, id), "");
                        ASSERT_EQ(out->shares.size(), before + 1);
                        const QByteArray pdf = out->shares.last().pdf;
                        const QString page = PdfText::text(pdf);
                        if (roll)
                            expectFigures(page, inv, txt("191"), txt("465"), txt("194"));
                        else
                            expectFigures(page, inv, txt("198"), txt("205"), txt("200"));
                        EXPECT_TRUE(page.contains(QStringLiteral("2027-01-01 15:25"))) << "the return's own time\n"
                                                                                       << qPrintable(page);
                        EXPECT_FALSE(page.contains(QStringLiteral("2027-01-03"))) << "not the printing time\n"
                                                                                  << qPrintable(page);
                        expectBothParties(page, inv);
                        if (lang == QLatin1String("en")) {
                            const QMap<int, QString> tags = tagsOf(symbolOf(pdf, "qrcode"));
                            EXPECT_EQ(tags.value(4), Money::text(inv.finalAmount));
                            EXPECT_EQ(tags.value(5), Money::text(inv.tax));
                            EXPECT_TRUE(tags.value(3).startsWith(kMade.toUTC().toString("yyyy-MM-ddTHH:mm:ss")))
                                << tags.value(3).toStdString();
                        }
                    }
        }
}

// A sale and a purchase as their registers print them again (each kind's
// one builder, the first print's), on A4 and on the roll, their prices with
// and without the tax, in both languages: the lines add up, the totals read
// label first, the time is the invoice's own and both parties are named.
TEST_F(DocumentPaperEveryPath, AnInvoicesPaperAddsUpAndReadsLabelFirstInBothLanguages) {
    for (const bool purchases : {false, true})
        for (const bool inclusive : {true, false}) {
            const Invoice inv = invoiceOf(purchases, inclusive);
            for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")})
                for (const bool roll : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("%1, %2, %3, %4")
                                     .arg(purchases ? "purchase" : "sale", inclusive ? "tax in prices" : "tax on top",
                                          roll ? "roll" : "A4", lang)
                                     .toStdString());
                    setLanguage(lang);
                    paperChoice(roll);
                    TestClock::At printing(kPrinted);
                    QString page;
                    if (purchases) {
                        const qsizetype before = out->shares.size();
                        ASSERT_EQ(reprintPurchaseInvoice(QString::number(inv.id)), "");
                        ASSERT_EQ(out->shares.size(), before + 1);
                        page = PdfText::text(out->shares.last().pdf);
                    } else {
                        const std::optional<SavedSale> sale = SalePaperReads::storedSale(inv.id);
                        ASSERT_TRUE(sale.has_value());
                        PosPrintSettings settings;
                        settings.thermal = roll;
                        settings.wideRoll = true;
                        settings.stamp = false;
                        page = PdfText::text(SalePaper::reprint(PosSalePrintData::fromSavedSale(*sale), settings,
                                                                PrintHelper::loadArabicFont())
                                                 .toPdf());
                    }
                    if (roll)
                        expectFigures(page, inv, txt("191"), txt(purchases ? "205" : "465"), txt("194"));
                    else
                        expectFigures(page, inv, txt("198"), txt("205"), txt("200"));
                    EXPECT_TRUE(page.contains(kMade.addDays(-1).toString("yyyy-MM-dd HH:mm")) ||
                                page.contains(kMade.addDays(-1).toString("HH:mm")))
                        << "the invoice's own time\n" << qPrintable(page);
                    EXPECT_FALSE(page.contains(kPrinted.toString("HH:mm"))) << "not the printing time";
                    if (purchases)
                        expectBothParties(page, inv);
                    else {
                        EXPECT_TRUE(page.contains(inv.party)) << qPrintable(page);
                        EXPECT_TRUE(page.contains(QStringLiteral("300000000000003")));
                    }
                }
        }
}
