/*
 * Builds voucher documents from one sample cash receipt, turns them into PDF bytes and checks what
 * comes out as text lines, page sizes and coloured pixels. Most tests change a field or two of a
 * copy of the sample and go through one helper that builds the document, keeps the PDF and returns
 * its text. Language and preferences act while the document is being built, so they are set before
 * that step. The last test calls the printing entry point instead and reads what a recording
 * output collected.
 */
#include "core/services/service_registry.h"
#include "documents/print/voucher_print_helper.h"
#include "print_shots.h"
#include "recording_print_output.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

namespace {

class VoucherPrintTest : public NavoTest {
protected:
    // The base set-up comes first because the recorder is put in place of the print output on top
    // of it. The pointer is read back through PrintOutput::get(), so the test looks at the same
    // object that lookup hands out; it stays null when put() answers false.
    void SetUp() override {
        NavoTest::SetUp();
        recorder = Services::put<PrintOutput>(new RecordingPrintOutput, true) ? static_cast<RecordingPrintOutput*>(PrintOutput::get()) : nullptr;
    }

    // Treasury and bank names are both filled although the method is cash, so a test can tell
    // which of the two the method lets through. The data is returned by value, so changes made by
    // one test or case don't reach another.
    static VoucherPrintData cashReceipt() {
        VoucherPrintData d;
        d.isReceipt = true;
        d.voucherNumber = QStringLiteral("RV-000042");
        d.date = QDateTime(QDate(2026, 3, 5), QTime(14, 30));
        d.amount = QStringLiteral("250.75");
        d.paymentMethod = QStringLiteral("cash");
        d.partyType = QStringLiteral("customer");
        d.partyName = QStringLiteral("سالم");
        d.treasuryName = QStringLiteral("الصندوق الرئيسي");
        d.bankName = QStringLiteral("بنك الرياض");
        d.invoiceId = QStringLiteral("17");
        d.description = QStringLiteral("سداد جزء");
        d.companyName = QStringLiteral("شركة النور");
        d.phone = QStringLiteral("0501234567");
        d.taxNumber = QStringLiteral("300000000000003");
        return d;
    }

    // Builds, converts and reads back in one go, using the language and preferences in force at
    // the call. The kept PDF is named after the paper alone, e.g. "voucher_A4", with "roll"
    // standing in for the Arabic name of the thermal paper.
    static QString pdfText(const VoucherPrintData& d, const QString& paper = QStringLiteral("A4")) {
        const QByteArray pdf = VoucherPrintHelper::buildVoucherDocument(d, paper).toPdf();
        keepPrintShot(QStringLiteral("voucher_") + (paper == VoucherPrintHelper::thermalPaper() ? QStringLiteral("roll") : paper), pdf);
        return PdfText::text(pdf);
    }

    // Gives the first line holding the needle, or -1 when no line does. The order check relies on
    // that -1: it can never be greater than an earlier index, so a missing row fails there too.
    static int lineIndex(const QString& text, const QString& needle) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines.at(i).contains(needle)) return int(i);
        return -1;
    }

    // Borrowed, not deleted by the fixture. Only the printing test reads it.
    RecordingPrintOutput* recorder = nullptr;
};

}  // namespace

TEST_F(VoucherPrintTest, CashReceiptForAnInvoiceListsItsDetailsInOrder) {
    const QString text = pdfText(cashReceipt());
    SCOPED_TRACE(text.toStdString());
    const QStringList rows{QStringLiteral("العميل"), QStringLiteral("نقدي"), QStringLiteral("الصندوق الرئيسي"),
                           QStringLiteral("بخصوص"), QStringLiteral("سداد جزء")};
    int previous = -1;
    for (const QString& r : rows) {
        const int at = lineIndex(text, r);
        EXPECT_GT(at, previous) << qPrintable(r);
        previous = at;
    }
    // Blanks are dropped from the line before comparing, because the extracted text may space the
    // label, the sign and the number differently.
    const QString regarding = PdfText::lineWith(text, QStringLiteral("بخصوص"));
    // pdftotext may set the "#" of a right-to-left line on either side of the number.
    const QString squeezed = QString(regarding).remove(QLatin1Char(' '));
    EXPECT_TRUE(squeezed.contains(QStringLiteral("فاتورة#17")) || squeezed.contains(QStringLiteral("فاتورة17#"))) << qPrintable(regarding);
    EXPECT_TRUE(PdfText::lineWith(text, QStringLiteral("العميل")).contains(QStringLiteral("سالم")));
    // The bank name is in the data, so its absence shows that a cash voucher leaves it out rather
    // than that there was nothing to print.
    EXPECT_FALSE(text.contains(QStringLiteral("بنك الرياض")));
    EXPECT_TRUE(text.contains(QStringLiteral("سند قبض")));
    EXPECT_TRUE(text.contains(QStringLiteral("2026-03-05")));
    EXPECT_TRUE(text.contains(QStringLiteral("250.75")));
}

TEST_F(VoucherPrintTest, DetailRowsFollowMethodPartyAndInvoice) {
    // One change to the sample, with the texts it must bring in and those it must push out.
    struct Case {
        const char* name;
        std::function<void(VoucherPrintData&)> change;
        QStringList present;
        QStringList absent;
    };
    // Removing the invoice from a customer's voucher turns it into a payment on account, while an
    // employee or another party loses the "بخصوص" row altogether even though invoice 17 is still
    // set. The "other" case also clears the description, which must take its label away and not
    // leave an empty row.
    const QList<Case> cases{
        {"bank voucher", [](VoucherPrintData& d) { d.paymentMethod = QStringLiteral("bank"); },
         {QStringLiteral("بنكي"), QStringLiteral("بنك الرياض")}, {QStringLiteral("الصندوق الرئيسي")}},
        {"on account", [](VoucherPrintData& d) { d.invoiceId.reset(); },
         {QStringLiteral("دفعة تحت الحساب")}, {QStringLiteral("#17")}},
        {"employee", [](VoucherPrintData& d) { d.partyType = QStringLiteral("employee"); },
         {QStringLiteral("الموظف")}, {QStringLiteral("بخصوص"), QStringLiteral("العميل")}},
        {"other party", [](VoucherPrintData& d) { d.partyType = QStringLiteral("other"); d.description.clear(); },
         {QStringLiteral("الجهة")}, {QStringLiteral("بخصوص"), QStringLiteral("البيان"), QStringLiteral("سداد جزء")}},
        {"supplier payment", [](VoucherPrintData& d) { d.isReceipt = false; d.partyType = QStringLiteral("supplier"); },
         {QStringLiteral("المورد"), QStringLiteral("سند صرف"), QStringLiteral("بخصوص")}, {QStringLiteral("سند قبض")}},
    };
    for (const Case& c : cases) {
        // A fresh sample for each case keeps the changes from piling up: the employee case still
        // has its invoice although the case before it removed one.
        VoucherPrintData d = cashReceipt();
        c.change(d);
        const QString text = pdfText(d);
        SCOPED_TRACE(std::string(c.name) + "\n" + text.toStdString());
        for (const QString& p : c.present) EXPECT_TRUE(text.contains(p)) << qPrintable(p);
        for (const QString& a : c.absent) EXPECT_FALSE(text.contains(a)) << qPrintable(a);
    }
}

TEST_F(VoucherPrintTest, PaperPicksThePageAndTheRollIgnoresTheInvoiceRollWidth) {
    // Set to a width the roll must not take. 80 mm would be 80 / 25.4 * 72 = 226.77 points, while
    // the 164.41 expected below is 58 mm.
    prefs().setString(QStringLiteral("thermal_paper_size"), QStringLiteral("80mm"));
    struct Case {
        QString paper;
        QSizeF size;  // height 0: as long as the content
    };
    // "letter" is expected at the A4 measures, 595.28 by 841.89 points, so this name must not
    // bring in a page size of its own.
    const QList<Case> cases{{QStringLiteral("A4"), {595.28, 841.89}},
                            {QStringLiteral("A5"), {419.53, 595.28}},
                            {QStringLiteral("letter"), {595.28, 841.89}},
                            {QStringLiteral("حراري"), {164.41, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper.toStdString());
        const Print::PrintDocument doc = VoucherPrintHelper::buildVoucherDocument(cashReceipt(), c.paper);
        // The width is checked twice: in the document's format, closely, and on the page read back
        // from the PDF, where 0.6 of a point is allowed.
        EXPECT_NEAR(doc.format.size.width(), c.size.width(), 0.01);
        const QByteArray pdf = doc.toPdf();
        EXPECT_EQ(PdfText::pageCount(pdf), 1);
        const QSizeF page = PdfText::pageSizePoints(pdf);
        EXPECT_NEAR(page.width(), c.size.width(), 0.6);
        if (c.size.height() > 0) {
            EXPECT_NEAR(page.height(), c.size.height(), 0.6);
        } else {
            // The roll has no fixed length, so only a plausible range is checked: 200 to 600
            // points is roughly 71 to 212 mm.
            EXPECT_GT(page.height(), 200);
            EXPECT_LT(page.height(), 600);
        }
    }
}

// The sample does carry a treasury name and the A4 voucher prints it, so its absence here belongs
// to the roll layout.
TEST_F(VoucherPrintTest, ThermalVoucherHasNoCashBoxLineAndShortLabelsInEnglish) {
    VoucherPrintData d = cashReceipt();
    const QString arabic = pdfText(d, QStringLiteral("حراري"));
    EXPECT_FALSE(arabic.contains(QStringLiteral("الصندوق الرئيسي")));
    EXPECT_TRUE(arabic.contains(QStringLiteral("بخصوص")));
    EXPECT_TRUE(arabic.contains(QStringLiteral("التوقيع")));
    // Switched only after the Arabic text has been taken; the same data is then built again with
    // English labels.
    setLanguage(QStringLiteral("en"));
    const QString english = pdfText(d, QStringLiteral("حراري"));
    for (const QString& label : {QStringLiteral("No:"), QStringLiteral("Desc:"), QStringLiteral("Regarding:"), QStringLiteral("Signature")})
        EXPECT_TRUE(english.contains(label)) << qPrintable(label) << "\n" << qPrintable(english);
    EXPECT_FALSE(english.contains(QStringLiteral("فقط")));
}

// The English roll runs left to right: each label stands left of its value
// with a blank between ("Employee: Khaled"), never glued to it
// ("Employee:Khaled").
TEST_F(VoucherPrintTest, ThermalVoucherLabelsAndValuesStandApartInReadingOrder) {
    VoucherPrintData d = cashReceipt();
    // Latin values keep the checked lines free of right-to-left text, so the extracted order is
    // the order on the paper.
    d.partyType = QStringLiteral("employee");
    d.partyName = QStringLiteral("Khaled");
    d.description = QStringLiteral("Advance");
    setLanguage(QStringLiteral("en"));
    // Built here and not through pdfText(), so that the English roll is kept under a name of its
    // own.
    const QByteArray pdf = VoucherPrintHelper::buildVoucherDocument(d, QStringLiteral("حراري")).toPdf();
    keepPrintShot(QStringLiteral("voucher_roll_en"), pdf);
    const QString text = PdfText::text(pdf);
    SCOPED_TRACE(text.toStdString());
    for (const auto& [label, value] : {std::pair{"Employee:", "Khaled"}, std::pair{"No:", "RV-000042"},
                                       std::pair{"Method:", "Cash"}, std::pair{"Desc:", "Advance"}}) {
        // An empty line means the label was not found; stopping there gives a clearer message than
        // a failed comparison with an empty text.
        const QString line = PdfText::lineWith(text, QString::fromLatin1(label));
        ASSERT_FALSE(line.isEmpty()) << label;
        EXPECT_TRUE(line.contains(QString::fromLatin1(label) + QLatin1Char(' ') + QString::fromLatin1(value)))
            << label << " stands left of " << value << " with a blank between: " << line.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Employee:Khaled")));
}

TEST_F(VoucherPrintTest, AmountInWordsOnlyInArabic) {
    VoucherPrintData d = cashReceipt();
    // The amount is a text with a thousands separator. It must be printed unchanged and still be
    // understood as a number for the words line.
    d.amount = QStringLiteral("1,500");
    const QString arabic = pdfText(d);
    EXPECT_TRUE(arabic.contains(QStringLiteral("1,500")));
    EXPECT_TRUE(arabic.contains(QStringLiteral("فقط"))) << qPrintable(arabic);
    setLanguage(QStringLiteral("en"));
    const QString english = pdfText(d);
    for (const QString& label : {QStringLiteral("Voucher No"), QStringLiteral("Method"), QStringLiteral("Regarding"),
                                 QStringLiteral("Description"), QStringLiteral("Receipt Voucher"), QStringLiteral("Treasury")})
        EXPECT_TRUE(english.contains(label)) << qPrintable(label);
    EXPECT_FALSE(english.contains(QStringLiteral("فقط")));
}

// The colours are taken from the helper, so a new shade needs no change here; what is held fixed
// is which of the two goes with which kind of voucher.
TEST_F(VoucherPrintTest, AccentIsGreenForReceiptsAndRedForPayments) {
    const QColor green = VoucherPrintHelper::_green;
    const QColor red = VoucherPrintHelper::_red;
    for (const bool receipt : {true, false}) {
        VoucherPrintData d = cashReceipt();
        d.isReceipt = receipt;
        const QImage page = PdfText::render(VoucherPrintHelper::buildVoucherDocument(d, QStringLiteral("A4")).toPdf(), 0, 1.0);
        const int greens = PdfText::pixelsNear(page, green, 12);
        const int reds = PdfText::pixelsNear(page, red, 12);
        // The voucher's own accent must cover more than 200 pixels of the rendered page. Up to 19
        // pixels near the other colour are let through, so a few stray ones don't fail the test.
        EXPECT_GT(receipt ? greens : reds, 200) << (receipt ? "receipt" : "payment");
        EXPECT_LT(receipt ? reds : greens, 20) << (receipt ? "receipt" : "payment");
    }
}

TEST_F(VoucherPrintTest, PrintingAlwaysOpensTheDialog) {
    // Automatic printing, a configured printer and an installed one are all set up, so nothing but
    // the voucher's own rule can account for the dialog.
    prefs().setBool(QStringLiteral("auto_print"), true);
    prefs().setBool(QStringLiteral("printer_configured"), true);
    recorder->installed = {{QStringLiteral("Office"), true}};
    // Filled by the callback and checked straight after the call without waiting, so with this
    // recorder the outcome must arrive before printVoucher() returns.
    std::optional<PrintOutcome> outcome;
    VoucherPrintHelper::printVoucher(cashReceipt(), QStringLiteral("A5"), [&outcome](const PrintOutcome& o) { outcome = o; });
    ASSERT_TRUE(outcome);
    ASSERT_EQ(recorder->dialogPrints.size(), 1);
    EXPECT_TRUE(recorder->directPrints.isEmpty());
    EXPECT_TRUE(recorder->shares.isEmpty());
    // 419.53 points is the 148 mm width of A5, which shows that the chosen paper reaches the
    // output.
    EXPECT_NEAR(PdfText::pageSizePoints(recorder->dialogPrints.first().pdf).width(), 419.53, 0.6);
}
