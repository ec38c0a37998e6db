/*
 * Builds cash statements as PDF bytes and reads them back through PdfText, so page size, text
 * positions and wording are judged from the finished document. The layout tests hand a made-up
 * sample straight to CashStatementPrint. The output tests go through BankTransactionsControllerImp
 * instead: setRecord and getData come first, then printTransactions, whose result arrives in a
 * callback that waitFor awaits. What would be shared or printed lands in the recorder from
 * recordPrints, where the file name and the PDF can be examined.
 */
#include "controller/treasury/cash_movements_controller.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_helper.h"
#include "documents/treasury/cash_statement_print.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"
#include "treasury_fixture.h"
#include "data/data_source/local/treasury/local_cash_store.h"

namespace {

class CashStatementTest : public TreasuryTest {
protected:
    // Before and after are stored as given and not checked against the amount, so a caller who
    // wants a believable running balance has to supply matching figures.
    static CashMovementRow movement(int id, const QString& type, double amount, double before, double after) {
        CashMovementRow m;
        m.id = QString::number(id);
        m.transactionType = type;
        m.amount = QString::number(amount);
        m.referenceType = QStringLiteral("adjustment");
        m.balanceBefore = QString::number(before);
        m.balanceAfter = QString::number(after);
        m.description = QStringLiteral("line %1").arg(id);
        // The day is a single digit from 1 to 9, so the fixed "0" in front keeps the date valid:
        // id 3 gives 2026-03-04, and id 9 wraps round to 2026-03-01.
        m.createdAt = QStringLiteral("2026-03-0%1T10:00:00.000000").arg(id % 9 + 1);
        return m;
    }
    // The period ends, from and to, are not set here; a test that wants a period line sets them on
    // the returned copy.
    static CashStatementData sample(CashKind kind) {
        CashStatementData d;
        d.kind = kind;
        // Newest first, with balances that chain from the bottom up: 0 to 100, 100 to 150, then
        // 150 down to 120.
        d.rows = {movement(3, QStringLiteral("out"), 30, 150, 120), movement(2, QStringLiteral("in"), 50, 100, 150),
                  movement(1, QStringLiteral("in"), 100, 0, 100)};
        // Totals unlike any row's figure, so each is found once.
        d.statistics.totalIn = 777.25;
        d.statistics.totalOut = 333.75;
        // This is 777.25 - 333.75, while the rows add up to 150 in and 30 out. A total found in
        // the PDF therefore comes from the statistics and not from summing the rows.
        d.statistics.netBalance = 443.5;
        d.statistics.transactionCount = 3;
        d.recordId = QStringLiteral("4");
        d.nameAr = QStringLiteral("Main");
        d.nameEn = QStringLiteral("Main");
        d.accountNumber = QStringLiteral("SA-77");
        d.companyName = QStringLiteral("Acme");
        d.companyPhone = QStringLiteral("0551234567");
        d.printedAt = QDateTime(QDate(2026, 3, 9), QTime(8, 5));
        return d;
    }
};

TEST_F(CashStatementTest, A4RunsLeftToRightWithTotalsUnderReferenceAndAfterAndNoNet) {
    // Both languages face the same position checks, so the Arabic statement must keep the column
    // order of the English one and not mirror it.
    for (const QString& lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        const QByteArray pdf = CashStatementPrint::buildA4(sample(CashKind::Treasury), PrintHelper::loadArabicFont()).toPdf();
        ASSERT_FALSE(pdf.isEmpty());
        const QSizeF size = PdfText::pageSizePoints(pdf);
        // A4 in points: 210 mm / 25.4 * 72 is 595.28, and 297 mm gives 841.89.
        EXPECT_NEAR(size.width(), 595.28, 1);
        EXPECT_NEAR(size.height(), 841.89, 1);
        const QRectF in = PdfText::boxOf(pdf, QStringLiteral("777.25"));
        const QRectF out = PdfText::boxOf(pdf, QStringLiteral("333.75"));
        // This is the date of the first row, id 3, and so marks where the date column starts.
        const QRectF firstId = PdfText::boxOf(pdf, QStringLiteral("2026-03-04"));
        ASSERT_FALSE(in.isNull());
        ASSERT_FALSE(out.isNull());
        ASSERT_FALSE(firstId.isNull());
        // Columns from the left: date (2nd), then the deposits total (4th) before the withdrawals total (7th).
        EXPECT_LT(firstId.left(), in.left());
        EXPECT_LT(in.left(), out.left());
        // On a page 595 points wide the deposits total must start between about 179 and 357
        // points, and the withdrawals total to the right of 357.
        EXPECT_GT(in.left(), size.width() * 0.3);
        EXPECT_LT(in.left(), size.width() * 0.6);
        EXPECT_GT(out.left(), size.width() * 0.6);
        EXPECT_TRUE(PdfText::boxOf(pdf, QStringLiteral("443.50")).isNull()) << "the A4 statement prints no net";
        EXPECT_FALSE(PdfText::boxOf(pdf, QStringLiteral("0551234567")).isNull());
    }
}

TEST_F(CashStatementTest, PeriodLineShowsOnlyWithADateAndEveryPageCarriesTheHeader) {
    setLanguage(QStringLiteral("en"));
    const Print::PrintFont font = PrintHelper::loadArabicFont();
    struct Case {
        std::optional<QDate> from, to;
        QString expected;  // empty: no period line
    };
    for (const Case& c : {Case{std::nullopt, std::nullopt, QString()},
                          Case{QDate(2026, 3, 1), std::nullopt, QStringLiteral("2026-03-01 -")},
                          Case{std::nullopt, QDate(2026, 3, 5), QStringLiteral("- 2026-03-05")}}) {
        CashStatementData d = sample(CashKind::Bank);
        d.from = c.from;
        d.to = c.to;
        const QString text = PdfText::text(CashStatementPrint::buildA4(d, font).toPdf());
        // The line is found by its translated label, trimmed so that blanks around the label play
        // no part in the match. An empty result means no such line was printed.
        const QString period = PdfText::lineWith(text, txt("1996").trimmed());
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(period.isEmpty()) << period.toStdString();
        } else {
            // The open end's "..." is shaped into one glyph that pdftotext does not name: only the
            // set end reads back, and no date stands for the open one.
            EXPECT_TRUE(period.contains(c.expected)) << period.toStdString();
            // Counted in the period line alone, because the dates of the rows also begin with
            // 2026-.
            EXPECT_EQ(period.count(QStringLiteral("2026-")), 1) << period.toStdString();
        }
        EXPECT_TRUE(text.contains(QStringLiteral("SA-77")));
    }
    CashStatementData many = sample(CashKind::Treasury);
    // Ids 4 to 119 add 116 rows to the sample's three, enough to run past one page.
    for (int i = 4; i < 120; ++i) many.rows.append(movement(i, QStringLiteral("in"), 1, 0, 1));
    const QStringList pages = PdfText::pages(CashStatementPrint::buildA4(many, font).toPdf());
    // With a single page the loop below would say nothing about repeated headers.
    ASSERT_GE(pages.size(), 2);
    for (const QString& page : pages) EXPECT_TRUE(page.contains(txt("2144"))) << "the statement header on every page";
}

TEST_F(CashStatementTest, ThermalRollIs58MmWideAndPrintsASignedNet) {
    setLanguage(QStringLiteral("en"));
    CashStatementData d = sample(CashKind::Treasury);
    d.statistics.totalIn = 150;
    d.statistics.totalOut = 170;
    d.statistics.netBalance = -20;
    // The sample's own print time lies in March 2026. Moving it to 2025 means that a "2026-03" on
    // the roll could only come from a movement's date.
    d.printedAt = QDateTime(QDate(2025, 1, 2), QTime(3, 4));
    const QByteArray pdf = CashStatementPrint::buildThermal(d, PrintHelper::loadArabicFont()).toPdf();
    // 58 mm / 25.4 * 72 is 164.41 points. Only the width is checked, not the length of the roll.
    EXPECT_NEAR(PdfText::pageSizePoints(pdf).width(), 164.41, 0.5);
    const QString text = PdfText::text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("-20.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("170.00")));
    EXPECT_FALSE(text.contains(QStringLiteral("2026-03"))) << "no dates on the roll";
}

TEST_F(CashStatementTest, OutputSharesByNameAndReportsAMissingPrinter) {
    auto* printer = recordPrints();
    const qint64 id = cashBox(CashKind::Bank, QStringLiteral("Main"), QStringLiteral("5"));
    BankTransactionsControllerImp c(std::make_unique<LocalCashStore>());
    // The stored bank is called "Main" but the record carries another name, so the file name below
    // shows that the statement takes its name from the record.
    c.setRecord({{QStringLiteral("id"), QString::number(id)}, {QStringLiteral("bank_name_ar"), QStringLiteral("بنك")}});
    c.getData();
    bool done = false, ok = false;
    // The flag done is separate from ok because false is both a possible result and the starting
    // value of ok.
    c.printTransactions([&](bool result) { done = true, ok = result; });
    ASSERT_TRUE(waitFor([&] { return done; }, 5000));
    EXPECT_TRUE(ok);
    ASSERT_EQ(printer->shares.size(), 1);
    EXPECT_EQ(printer->shares.first().fileName, txt("1991") + QStringLiteral("بنك.pdf"));

    prefs().setBool(QStringLiteral("auto_print"), true);
    prefs().setBool(QStringLiteral("printer_configured"), true);
    // Without this reset the next waitFor would return at once on the first call's result.
    done = false;
    c.printTransactions([&](bool result) { done = true, ok = result; });
    ASSERT_TRUE(waitFor([&] { return done; }, 5000));
    EXPECT_FALSE(ok);
    // A failed print must also end the printing state, not only report the failure.
    EXPECT_FALSE(c.isPrinting());
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1992") + QLatin1Char(' ') + txt("1990"));
    EXPECT_TRUE(printer->directPrints.isEmpty());
}

// The list hands on its record as the rows or the reply gave it: a number
// where text was expected still names the account on the statement.
TEST_F(CashStatementTest, ARecordWithNumbersForTextStillPrintsItsNameAndNumber) {
    auto* printer = recordPrints();
    const qint64 id = cashBox(CashKind::Bank, QStringLiteral("Main"), QStringLiteral("5"));
    BankTransactionsControllerImp c(std::make_unique<LocalCashStore>());
    // 9081726354 is larger than a 32-bit integer can hold (2147483647), so a conversion through
    // int would lose digits and the search for the number below would fail. The English name is a
    // null value, which must not get in the way of the Arabic one.
    c.setRecord({{QStringLiteral("id"), id}, {QStringLiteral("bank_name_ar"), 2024}, {QStringLiteral("bank_name_en"), QVariant()},
                 {QStringLiteral("account_number"), 9081726354LL}});
    c.getData();
    bool done = false, ok = false;
    c.printTransactions([&](bool result) { done = true, ok = result; });
    ASSERT_TRUE(waitFor([&] { return done; }, 5000));
    ASSERT_TRUE(ok) << dialogs->lastRequest().message.toStdString();
    ASSERT_EQ(printer->shares.size(), 1);
    EXPECT_EQ(printer->shares.first().fileName, txt("1991") + QStringLiteral("2024.pdf"));
    const QString text = PdfText::text(printer->shares.first().pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("9081726354"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2024"))) << text.toStdString();
}

}  // namespace
