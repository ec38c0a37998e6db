/*
 * Prints the purchases list from the register controller and checks the PDF that comes out. The
 * fixture puts in three invoices, and printNile opens the register, filters it, prints and waits
 * for the callback, so each test only sets preferences or dates and reads the pages. The printed
 * rows come from the filtered list, so the filter pass has to run before the print.
 */
#include "purchases_register/purchases_register_fixture.h"

#include <QStringList>

namespace {

// Invoices 11 and 12 belong to Nile and add up to 115 + 12.5 = 127.5, the total the tests look
// for. Invoice 13 has another supplier and a June date, and must stay off the paper.
class PurchasesListPrintTest : public PurchasesRegisterTest {
protected:
    void SetUp() override {
        PurchasesRegisterTest::SetUp();
        if (HasFatalFailure()) return;
        setLanguage(QStringLiteral("en"));
        const qint64 nile = namedSupplier("Nile");
        bareInvoice(11, "2024-05-02T10:00:00.000", 115, "cash", nile);
        bareInvoice(12, "2024-05-03T10:00:00.000", 12.5, "deferred", nile);
        bareInvoice(13, "2024-06-03T10:00:00.000", 99, "cash", supplier);
    }
    // Prints the list of the Nile invoices, optionally within dates; the PDF handed out.
    QByteArray printNile(std::optional<QDateTime> from = {}, std::optional<QDateTime> to = {}) {
        open();
        c->supplierFilter = QStringLiteral("Nile");
        c->fromDate = from;
        c->toDate = to;
        // Setting the filter fields does not change the list by itself; this pass applies them.
        filterNow();
        // The print reports its end through the callback, so the test waits for this flag before
        // it looks at the printer.
        bool done = false;
        c->printFilteredInvoices([&done] { done = true; });
        EXPECT_TRUE(waitFor([&] { return done; }));
        EXPECT_FALSE(c->isPrintingList);
        // Empty if nothing has been shared. Otherwise this is the latest shared PDF, which can be
        // from an earlier call if this one went to the print dialog.
        if (printer->shares.isEmpty()) return {};
        return printer->shares.last().pdf;
    }
};

}  // namespace

TEST_F(PurchasesListPrintTest, A4ListsTheWorkingListWithTwoDecimalAmountsAndTotals) {
    const QByteArray pdf = printNile();
    ASSERT_FALSE(pdf.isEmpty()) << dialogTexts().join("\n").toStdString();
    EXPECT_EQ(printer->shares.last().name, "Purchase_Invoices_List.pdf");
    // A4 is 210 mm wide: 210 / 25.4 × 72 = 595.28 points.
    EXPECT_NEAR(PdfText::pageSizePoints(pdf).width(), 595.28, 0.5);
    const QString text = PdfText::text(pdf);
    EXPECT_TRUE(text.contains(txt("283"))) << text.toStdString();
    // The cells are looked up within the row found by its date, in reading order, so a value from
    // another row cannot satisfy the check.
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(text, "2024-05-03"), {"12", "deferred", "12.50", "Nile", "2024-05-03"}))
        << text.toStdString();
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(text, "2024-05-02"), {"11", "cash", "115.00", "Nile", "2024-05-02"}))
        << text.toStdString();
    // Matches the short forms as whole words: "12.50" passes, because its last 0 stands where the
    // pattern wants a space or the end.
    EXPECT_FALSE(text.contains(QRegularExpression("(^|\\s)(115\\.0|12\\.5)(\\s|$)"))) << "an invoice's amount has two decimals";
    EXPECT_TRUE(PdfText::lineWith(text, txt("198")).contains("127.50")) << text.toStdString();
    EXPECT_FALSE(text.contains("2024-06-03"));
    EXPECT_FALSE(text.contains(txt("271"))) << "no date range without both dates";
}

TEST_F(PurchasesListPrintTest, ADateRangeShowsOnlyWithBothDates) {
    // The range ends fall on days without invoices, as those are dated May 2 and 3. Finding May 1
    // and May 31 in the text therefore points to the range line and not to a row.
    const QDateTime may1(QDate(2024, 5, 1), QTime(0, 0));
    const QDateTime may31(QDate(2024, 5, 31), QTime(0, 0));
    const struct {
        const char* name;
        std::optional<QDateTime> from, to;
        bool shown;
    } cases[] = {{"both", may1, may31, true}, {"from only", may1, {}, false}, {"to only", {}, may31, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const QString text = PdfText::text(printNile(k.from, k.to));
        EXPECT_EQ(text.contains("2024-05-01") && text.contains("2024-05-31"), k.shown) << text.toStdString();
    }
}

TEST_F(PurchasesListPrintTest, RollIs58mmWithTwoDecimalAmountsCountAndTotal) {
    prefs().setString(QStringLiteral("paper_size"), QStringLiteral("حراري"));
    prefs().setString(QStringLiteral("thermal_paper_size"), QStringLiteral("80mm"));
    const QByteArray pdf = printNile();
    ASSERT_FALSE(pdf.isEmpty());
    // The paper stays 58 mm wide, 164.41 points, although the setting says 80mm.
    EXPECT_NEAR(PdfText::pageSizePoints(pdf).width(), 164.41, 0.5);
    const QString text = PdfText::text(pdf);
    EXPECT_TRUE(text.contains("115.00")) << text.toStdString();
    EXPECT_TRUE(PdfText::lineWith(text, txt("286").trimmed()).contains("2")) << text.toStdString();
    EXPECT_TRUE(PdfText::lineWith(text, txt("287").trimmed()).contains("127.50")) << text.toStdString();

    // Through the print dialog the first time: 72 mm paper for "80mm".
    prefs().setBool(QStringLiteral("auto_print"), true);
    // The result is ignored, because this print goes to the dialog and is checked through
    // printer->dialogs.
    printNile();
    ASSERT_EQ(printer->dialogs.size(), 1);
    EXPECT_NEAR(printer->dialogs.first().pagePoints.width(), 72 * 72 / 25.4, 0.5);
    // Going through the dialog once marks the printer as set up.
    EXPECT_TRUE(prefs().getBool(QStringLiteral("printer_configured"), false));
}

TEST_F(PurchasesListPrintTest, NoCompanyRowEndsInThePrintError) {
    run("DELETE FROM company_info");
    dialogs->clear();
    EXPECT_TRUE(printNile().isEmpty());
    // Compares the whole list, so a second dialog would fail the test as well as a wrong text. An
    // entry is the title and the message joined by " | ".
    EXPECT_EQ(dialogTexts(), QStringList({txt("105") + " | " + txt("1012")}));
}
