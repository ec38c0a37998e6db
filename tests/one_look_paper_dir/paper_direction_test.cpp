// Which way each English paper is laid out, read back from its PDF: the A4
// closure report runs left to right (company at the left, logo space at the
// right, each label left of its figure), so does the voucher roll (each label
// left of its value) and the VAT report's tables ("#" the leftmost column).

#include "documents/closure_print/closure_report_document.h"
#include "documents/print/print_helper.h"
#include "documents/print/voucher_print_helper.h"
#include "documents/tax_report_printer/tax_report_printer.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

ClosureReportInput closure() {
    ClosureReportInput in;
    in.closure = ClosureRecord::of({{"id", 9}, {"opening_balance", 100}, {"total_cash_sales", 40}, {"total_sales_count", 3},
                                    {"shift_start_date", "2025-03-07 08:00:00"}, {"shift_end_date", "2025-03-07 16:00:00"}});
    in.closureId = QStringLiteral("9");
    in.companyName = QStringLiteral("Northwind");
    in.address = QStringLiteral("Riyadh");
    in.employee = QStringLiteral("Khaled");
    return in;
}

VoucherPrintData payment() {
    VoucherPrintData d;
    d.isReceipt = false;
    d.voucherNumber = QStringLiteral("PV-000042");
    d.date = QDateTime(QDate(2025, 3, 7), QTime(9, 5));
    d.amount = QStringLiteral("300.00");
    d.paymentMethod = QStringLiteral("cash");
    d.partyType = QStringLiteral("employee");
    d.partyName = QStringLiteral("Khaled");
    d.description = QStringLiteral("Advance");
    d.companyName = QStringLiteral("Northwind");
    return d;
}

CompanyInfoModel northwind() {
    CompanyInfoModel c;
    c.nameEn = QStringLiteral("Northwind");
    return c;
}

TaxReportPrintData vat() {
    TaxReportPrintData d;
    d.fromDate = QDate(2025, 3, 1);
    d.toDate = QDate(2025, 3, 31);
    d.salesRows = {{.number = QStringLiteral("7"), .createdAt = QStringLiteral("2025-03-07T09:05:00"), .totalAmount = 100,
                    .taxPercent = TaxRate::of(15), .taxAmount = 15, .finalAmount = 115}};
    d.outputTax = 15;
    d.netTax = 15;
    return d;
}

}  // namespace

class OneLookEveryPaper : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        setLanguage(QStringLiteral("en"));
    }
};

TEST_F(OneLookEveryPaper, EnglishClosureA4RunsLeftToRight) {
    const QByteArray pdf = ClosureReportDocument::a4(closure(), PrintHelper::loadArabicFont()).toPdf();
    const double width = PdfText::pageSizePoints(pdf).width();
    const QRectF company = PdfText::boxOf(pdf, QStringLiteral("Northwind"));
    ASSERT_FALSE(company.isNull()) << PdfText::text(pdf).toStdString();
    EXPECT_LT(company.right(), width / 2) << "the company block stands at the left";
    for (const auto& [label, value] : {std::pair{"Starting", "100.00"}, std::pair{"Cash", "40.00"}}) {
        const QRectF l = PdfText::boxOf(pdf, QString::fromLatin1(label));
        const QRectF v = PdfText::boxOf(pdf, QString::fromLatin1(value));
        ASSERT_FALSE(l.isNull()) << label;
        ASSERT_FALSE(v.isNull()) << value;
        EXPECT_LT(l.right(), v.left()) << label << " (label cell) stands left of " << value << " (value cell)";
    }
    // The information box: the label at the left, its value at the right.
    const QRectF status = PdfText::boxOf(pdf, QStringLiteral("Completed"));
    ASSERT_FALSE(status.isNull());
    EXPECT_GT(status.left(), width / 2);
    // Signatures in their order from the left: cashier, accountant, manager.
    const QRectF accountant = PdfText::boxOf(pdf, QStringLiteral("Accountant"));
    const QRectF manager = PdfText::boxOf(pdf, QStringLiteral("Manager"));
    ASSERT_FALSE(accountant.isNull());
    ASSERT_FALSE(manager.isNull());
    EXPECT_LT(accountant.right(), manager.left());
}

TEST_F(OneLookEveryPaper, EnglishVoucherRollRunsLeftToRight) {
    const QByteArray pdf = VoucherPrintHelper::buildVoucherDocument(payment(), VoucherPrintHelper::thermalPaper()).toPdf();
    SCOPED_TRACE(PdfText::text(pdf).toStdString());
    // Each detail line is written as one run in the order the page draws it,
    // so the line read from the left gives the label, a blank, then its value.
    const QString text = PdfText::text(pdf);
    for (const auto& [label, value] : {std::pair{"Employee:", "Khaled"}, std::pair{"No:", "PV-000042"},
                                       std::pair{"Method:", "Cash"}, std::pair{"Desc:", "Advance"}}) {
        const QString line = PdfText::lineWith(text, QString::fromLatin1(label));
        ASSERT_FALSE(line.isEmpty()) << label;
        EXPECT_TRUE(line.contains(QString::fromLatin1(label) + QLatin1Char(' ')))
            << label << " then a blank: " << line.toStdString();
        EXPECT_LT(line.indexOf(QString::fromLatin1(label)), line.indexOf(QString::fromLatin1(value)))
            << label << " stands left of " << value << ": " << line.toStdString();
    }
    // The roll's lines stand at its left edge, where a left-to-right page starts.
    const QRectF number = PdfText::runBoxOf(pdf, QStringLiteral("No:"));
    ASSERT_FALSE(number.isNull());
    EXPECT_LT(number.center().x(), PdfText::pageSizePoints(pdf).width() / 2);
    const QRectF signature = PdfText::boxOf(pdf, QStringLiteral("Signature"));
    const QRectF accountant = PdfText::boxOf(pdf, QStringLiteral("Accountant"));
    ASSERT_FALSE(signature.isNull());
    ASSERT_FALSE(accountant.isNull());
    EXPECT_LT(signature.right(), accountant.left()) << "Signature at the left, Accountant at the right";
}

TEST_F(OneLookEveryPaper, EnglishVatReportTablesRunLeftToRight) {
    const QByteArray pdf = TaxReportPrinter::document(vat(), northwind()).toPdf();
    SCOPED_TRACE(PdfText::text(pdf).toStdString());
    const QRectF number = PdfText::boxOf(pdf, QStringLiteral("#"));
    const QRectF total = PdfText::boxOf(pdf, QStringLiteral("Total"));
    const QRectF date = PdfText::boxOf(pdf, QStringLiteral("Date"));
    ASSERT_FALSE(number.isNull());
    ASSERT_FALSE(total.isNull());
    ASSERT_FALSE(date.isNull());
    EXPECT_LT(number.right(), date.left()) << "\"#\" is the leftmost heading";
    EXPECT_LT(date.right(), total.left()) << "\"Total\" is the rightmost heading";
    EXPECT_LT(PdfText::boxOf(pdf, QStringLiteral("VAT")).right(), PdfText::pageSizePoints(pdf).width() / 2)
        << "the title at the start side (the left)";
}
// A negative amount reads with its minus before the figures in both
// languages, on the VAT report and voucher roll as drawn.
TEST_F(OneLookEveryPaper, NegativeAmountsReadMinusFirst) {
    TaxReportPrintData d = vat();
    d.netTax = -107.85;
    d.salesRows[0].totalAmount = -1230.5;
    VoucherPrintData v = payment();
    v.amount = QStringLiteral("-300.00");
    for (const QString& lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        for (const QByteArray& pdf :
             {TaxReportPrinter::document(d, northwind()).toPdf(),
              VoucherPrintHelper::buildVoucherDocument(v, VoucherPrintHelper::thermalPaper()).toPdf()}) {
            const QString page = PdfText::text(pdf);
            EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("\\.\\d\\d-")))) << qPrintable(page);
            for (const QString& amount : {QStringLiteral("107.85"), QStringLiteral("1230.50"), QStringLiteral("300.00")}) {
                if (!page.contains(amount)) continue;
                EXPECT_TRUE(page.contains(QLatin1Char('-') + amount)) << qPrintable(amount) << "\n" << qPrintable(page);
            }
        }
    }
}
