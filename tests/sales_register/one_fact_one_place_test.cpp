// A sale whose prices include the tax has one paper: reprinted from the
// register it prints each line at its share of the stored subtotal, as the
// till's own paper does, on A4 and the roll, in both languages and by both
// print paths; and the sales report's products earn those same nets.
#include "sales_register/register_fixture.h"

#include "core/functions/app_clock.h"
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"
#include "core/functions/money.h"
#include "documents/sales_print/pos_sales_invoice_printer.h"

#include <QJsonDocument>
#include <QMap>

namespace {

struct ItemNet {
    const char* nameAr;
    const char* nameEn;
    double gross;
    const char* net;  // the line's share of the subtotal 498.70
};
const QList<ItemNet> kLines{{"شاي", "Tea", 53.55, "46.56"}, {"كوب", "Cup", 519.96, "452.14"}};

class OneFactOnePlace : public RegisterTest {
protected:
    // 53.55 + 519.96 at 15 % inside the prices: subtotal 498.70, tax 74.81, 573.51.
    qint64 sellInclusive() {
        return sellTaxed({line(tea, "Tea", 1, kLines[0].gross, "box"), line(cup, "Cup", 1, kLines[1].gross, "piece")},
                         498.70, 74.81, 15, 0, 0, 573.51, "cash", "cash_payment", true);
    }
    // The sale as the till holds it once it is saved.
    SavedSale tillSale(qint64 id) const {
        SavedSale s;
        s.invoiceId = id;
        s.totalAmount = 498.70;
        s.taxPercent = 15;
        s.taxAmount = 74.81;
        s.finalAmount = 573.51;
        s.taxInclusive = true;
        s.paymentMethod = QStringLiteral("cash");
        s.paymentKind = QStringLiteral("cash_payment");
        s.lines = SaleLine::listFromJson({line(tea, "Tea", 1, kLines[0].gross, "box"),
                                          line(cup, "Cup", 1, kLines[1].gross, "piece")});
        return s;
    }
    // The till's paper of the sale, shared.
    QByteArray tillPaper(qint64 id) {
        printer->shares.clear();
        PosSalesInvoicePrinter till;
        EXPECT_EQ(till.print(tillSale(id)), QString());
        EXPECT_TRUE(waitFor([&] { return !printer->shares.isEmpty(); }));
        return printer->shares.isEmpty() ? QByteArray() : printer->shares.first().pdf;
    }
    // The register's reprint of the shown invoice by the path the settings name.
    QByteArray registerPaper(bool dialog) {
        printer->shares.clear();
        printer->dialogs.clear();
        bool done = false;
        c->printInvoice([&done] { done = true; });
        EXPECT_TRUE(waitFor([&] { return done; }));
        const QList<RegisterTestKit::Prints::Sent>& sent = dialog ? printer->dialogs : printer->shares;
        EXPECT_EQ(sent.size(), 1) << dialogTexts().join("\n").toStdString();
        return sent.isEmpty() ? QByteArray() : sent.first().pdf;
    }
};

TEST_F(OneFactOnePlace, ARegisterReprintOfATaxInclusiveSalePrintsTheTillsSharedNets) {
    const qint64 id = sellInclusive();
    ASSERT_GT(id, 0);
    prefs().setBool("print_cashier_copy", false);
    const struct {
        const char* lang;
        bool roll;
        bool dialog;
    } cases[] = {
        {"ar", false, false}, {"en", false, false}, {"ar", true, false}, {"en", true, false},
        {"ar", false, true},  {"en", false, true},  {"ar", true, true},  {"en", true, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(k.lang, k.roll ? "roll" : "A4", k.dialog ? "dialog" : "saved").toStdString());
        setLanguage(k.lang);
        const bool arabic = QLatin1String(k.lang) == QLatin1String("ar");
        prefs().setString("paper_size", k.roll ? QStringLiteral("حراري") : QStringLiteral("A4"));
        prefs().setBool("auto_print", false);
        const QString till = PdfText::text(tillPaper(id));
        prefs().setBool("auto_print", k.dialog);
        prefs().setBool("printer_configured", false);
        open();
        c->filterByInvoiceNumber(QString::number(id));
        const QString reprint = PdfText::text(registerPaper(k.dialog));
        ASSERT_FALSE(reprint.isEmpty());
        EXPECT_FALSE(PdfText::lineWith(reprint, "498.70").isEmpty()) << reprint.toStdString();
        for (const ItemNet& l : kLines) {
            const QString name = QString::fromUtf8(arabic ? l.nameAr : l.nameEn);
            const QString printed = PdfText::lineWith(reprint, name);
            EXPECT_TRUE(printed.contains(QString::fromLatin1(l.net))) << name.toStdString() << "\n" << reprint.toStdString();
            EXPECT_FALSE(printed.contains(Money::text(l.gross))) << name.toStdString() << "\n" << reprint.toStdString();
            EXPECT_TRUE(PdfText::lineWith(till, name).contains(QString::fromLatin1(l.net))) << till.toStdString();
        }
        EXPECT_FALSE(reprint.contains("53.55")) << "no line at its price with the tax in it";
    }
}

TEST_F(OneFactOnePlace, TheSalesReportsProductsEarnEachLinesNet) {
    const qint64 id = sellInclusive();
    ASSERT_GT(id, 0);
    const QString day = AppClock::today().toString("yyyy-MM-dd");
    const QVariantMap report = LocalFinancialReportsData().getSalesReport(day, day);
    const QVariantMap data = report.value("data").toMap().isEmpty() ? report : report.value("data").toMap();
    EXPECT_NEAR(data.value("subtotal").toDouble(), 498.70, 1e-9);
    QMap<QString, double> revenue;
    for (const QVariant& v : data.value("top_products").toList())
        revenue.insert(v.toMap().value("product_name").toString(), v.toMap().value("total_revenue").toDouble());
    ASSERT_EQ(revenue.size(), kLines.size()) << QJsonDocument::fromVariant(data).toJson().toStdString();
    double sum = 0;
    for (const double r : revenue) sum += r;
    EXPECT_EQ(Money::text(sum), "498.70") << "the products add up to the paper's subtotal";
    for (const ItemNet& l : kLines) {
        const double earned = revenue.value(QString::fromUtf8(l.nameAr), revenue.value(QString::fromUtf8(l.nameEn), -1));
        EXPECT_EQ(Money::text(earned), QString::fromLatin1(l.net)) << l.nameEn;
    }
}

// A file from before sales kept whether their prices held the tax holds 0
// on every sale: its tax-inclusive sales still reprint and count at their
// lines' nets, read from lines that add up to more than the subtotal.
TEST_F(OneFactOnePlace, ASaleKeptBeforeTheFlagIsReadByItsLines) {
    const qint64 id = sellInclusive();
    ASSERT_GT(id, 0);
    run("UPDATE sales_invoices SET tax_inclusive = 0 WHERE id = ?", {id});
    prefs().setBool("print_cashier_copy", false);
    prefs().setString("paper_size", QStringLiteral("A4"));
    prefs().setBool("auto_print", false);
    open();
    c->filterByInvoiceNumber(QString::number(id));
    const QString reprint = PdfText::text(registerPaper(false));
    ASSERT_FALSE(reprint.isEmpty());
    for (const ItemNet& l : kLines)
        EXPECT_TRUE(PdfText::lineWith(reprint, QString::fromUtf8(l.nameAr)).contains(QString::fromLatin1(l.net)))
            << reprint.toStdString();
    const QString day = AppClock::today().toString("yyyy-MM-dd");
    const QVariantMap report = LocalFinancialReportsData().getSalesReport(day, day);
    const QVariantMap data = report.value("data").toMap().isEmpty() ? report : report.value("data").toMap();
    double sum = 0;
    for (const QVariant& v : data.value("top_products").toList()) sum += v.toMap().value("total_revenue").toDouble();
    EXPECT_EQ(Money::text(sum), "498.70");
}

}  // namespace
