#include "stock_fixture.h"

#include "controller/stock/stock_view_controller.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/stock/local_stock_store.h"
#include "support/pdf_text.h"

#include <QRegularExpression>

#include <algorithm>

class StockReportTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                           "gmail_email, logo) VALUES ('شركة النور', 'Noor Co', '', '', '', '', '', '', '')"));
    }
    // count rows; row i has quantity i, unit "U<i>", product "P<i>", price 2.5.
    void seed(int rows) {
        for (int i = 1; i <= rows; ++i) {
            const qint64 id = item(QStringLiteral("م%1").arg(i), QStringLiteral("P%1").arg(i), QStringLiteral("BC%1").arg(i));
            unit(id, QStringLiteral("U%1").arg(i), QStringLiteral("u%1").arg(i), 2.5);
            // The newest first: row 1 was updated last.
            stock(id, QStringLiteral("U%1").arg(i), i,
                  QDateTime(QDate(2024, 3, 5), QTime(7, 8)).addSecs(-60 * i).toString(Qt::ISODateWithMs));
        }
    }
    QByteArray printShared() {
        c.printStockReport();
        EXPECT_FALSE(c.isPrinting());
        if (printOut->shares.isEmpty()) return {};
        return printOut->shares.last().pdf;
    }
    StockViewController c{std::make_unique<LocalStockStore>()};
};

TEST_F(StockReportTest, ReportListsTheShownRowsWithTheirStatistics) {
    setLanguage(QStringLiteral("en"));
    seed(8);
    // A second, empty unit of P1, updated before the others.
    stock(scalar(QStringLiteral("SELECT id FROM items WHERE name_en = 'P1'")).toLongLong(), QStringLiteral("U1b"), 0,
          QStringLiteral("2020-01-01T00:00:00.000"));
    c.getData();
    c.filterByLowStock();
    c.search(QStringLiteral("u"));  // every unit; the filter keeps 1..5 and the empty one
    const QByteArray pdf = printShared();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Stock_Report_\\d{13}\\.pdf$")).match(printOut->shares.last().name).hasMatch())
        << printOut->shares.last().name.toStdString();
    const QString text = PdfText::text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Noor Co")));
    EXPECT_TRUE(text.contains(txt("1018")));
    for (const char* k : {"1345", "1347", "1348", "1346", "1452"}) EXPECT_TRUE(text.contains(txt(k))) << k;
    // Statistics of the six shown rows, read left to right: items 5, low 5, out of stock 1, entries 6.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype labels = lines.indexOf(PdfText::lineWith(text, txt("1348")));
    ASSERT_GE(labels, 0);
    QString values;
    for (qsizetype i = labels + 1; i < lines.size() && values.isEmpty(); ++i) values = lines.at(i).simplified();
    EXPECT_EQ(values, QStringLiteral("5 5 1 6"));
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(text, txt("1348")), {txt("1345"), txt("1347"), txt("1348"), txt("1346")}));
    QString why;
    EXPECT_TRUE(PdfText::inOrder(text, {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4"),
                                        QStringLiteral("P5")},
                                 &why))
        << why.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("P6")));
    EXPECT_TRUE(PdfText::lineWith(text, QStringLiteral("U1b")).contains(QStringLiteral("6")));
    const QString row = PdfText::lineWith(text, QStringLiteral("P3"));
    EXPECT_TRUE(PdfText::inOrder(row, {QStringLiteral("3"), QStringLiteral("P3"), QStringLiteral("U3"), QStringLiteral("3.0"),
                                       QStringLiteral("2.50"), QStringLiteral("7.50"), QStringLiteral("5/3/2024 07:05")},
                                 &why))
        << row.toStdString();
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1011"));
}

TEST_F(StockReportTest, ColumnsFollowTheLanguagesPageAndRepeatTheirHeader) {
    seed(70);
    for (const char* lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        setLanguage(QString::fromLatin1(lang));
        printOut->shares.clear();
        c.getData();
        const QByteArray pdf = printShared();
        ASSERT_FALSE(pdf.isEmpty());
        const QStringList pages = PdfText::pages(pdf);
        ASSERT_GE(pages.size(), 2);
        for (int p = 0; p < pages.size(); ++p) {
            EXPECT_TRUE(pages[p].contains(QStringLiteral("#"))) << "header row on page " << p + 1;
            const QRectF hash = PdfText::boxOf(pdf, QStringLiteral("#"), p);
            EXPECT_FALSE(hash.isNull()) << p;
            EXPECT_LE(hash.right(), 595.28 - 15 + 0.5) << "fitted to the page";
        }
        if (QString::fromLatin1(lang) == QLatin1String("en")) {
            const QString header = PdfText::lineWith(pages.last(), QStringLiteral("Last Update"));
            QString why;
            EXPECT_TRUE(PdfText::inOrder(header, {QStringLiteral("#"), QStringLiteral("Branch"), QStringLiteral("Product Name"),
                                                  QStringLiteral("Unit"), QStringLiteral("Quantity"), QStringLiteral("Price"),
                                                  QStringLiteral("Total"), QStringLiteral("Last Update")},
                                         &why))
                << header.toStdString();
        }
        // The data of the first row, read by position from the left: on the
        // Arabic page date, total, quantity, unit; on the English one the mirror.
        QList<QString> cells = {QStringLiteral("07:07"), QStringLiteral("2.50"), QStringLiteral("1.0"), QStringLiteral("U1")};
        if (QString::fromLatin1(lang) == QLatin1String("en")) std::reverse(cells.begin(), cells.end());
        double x = 0;
        for (const QString& w : cells) {
            const QRectF b = PdfText::boxOf(pdf, w, 0);
            ASSERT_FALSE(b.isNull()) << w.toStdString();
            EXPECT_GT(b.left(), x) << w.toStdString();
            x = b.left();
        }
        EXPECT_GE(PdfText::boxOf(pdf, QStringLiteral("07:07"), 0).left(), 15 - 0.5);
    }
}

TEST_F(StockReportTest, OutputFollowsThePrintingPreferences) {
    setLanguage(QStringLiteral("en"));
    seed(2);
    c.getData();
    prefs().setBool(QStringLiteral("auto_print"), true);

    c.printStockReport();
    EXPECT_EQ(printOut->dialogs.size(), 1);
    EXPECT_TRUE(prefs().getBool(QStringLiteral("printer_configured"), false));
    EXPECT_TRUE(printOut->shares.isEmpty());

    dialogs->clear();
    c.printStockReport();
    EXPECT_TRUE(printOut->direct.isEmpty());
    // No printer at all: said so, with the PDF offered (declined).
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().id, QStringLiteral("no_printer"));
    EXPECT_EQ(dialogs->lastRequest().message, PrintOutput::noPrinterText());
    ASSERT_TRUE(dialogs->answer(false));
    EXPECT_FALSE(c.isPrinting());

    printOut->installed = {{QStringLiteral("Office"), false}, {QStringLiteral("Front desk"), true}};
    c.printStockReport();
    ASSERT_EQ(printOut->direct.size(), 1);
    EXPECT_EQ(printOut->direct.first().name, QStringLiteral("Front desk"));
    EXPECT_EQ(printOut->dialogs.size(), 1);
    EXPECT_TRUE(PdfText::text(printOut->direct.first().pdf).contains(QStringLiteral("P2")));
}
