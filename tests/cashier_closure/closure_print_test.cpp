// The closure report as real PDFs read back: the A4 document, the 58 mm
// receipt, the output step by the printing preferences, and the figures of
// a table of shifts equal on the report screen, A4, receipt and raw rows.
#include "cashier_closure/closure_fixture.h"

#include "core/services/service_registry.h"
#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "documents/closure_print/closure_report_print.h"
#include "support/pdf_text.h"
#include "support/recording_dialogs.h"
#include "widget/cashier_closure/closure_report_page.h"
#include "core/functions/money.h"

#include <QLabel>

namespace {

// Checks closure reports by making a real PDF, catching it before it leaves the program and
// reading back its text, page size and pixels. SetUp registers a recorder as the PrintOutput
// service, so ClosureReportPrint hands its shares, dialog widths and direct prints to the recorder
// instead of a device. A record comes either from worked(), a fixed set of totals, or from rows
// written through the base fixture and closed by LocalCashierClosureData. printed() turns a record
// into PDF bytes, and the line helpers pick single lines out of its text. Paper and printer
// preferences are read when printing, so a test sets them before it prints.
class ClosurePrintTest : public ClosureTest {
protected:
    void SetUp() override {
        ClosureTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // set-up would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        // The registered object comes back as PrintOutput; the cast gives the tests the recorder's
        // own fields, such as shares and dialogWidths.
        recorder = static_cast<ClosureShareRecorder*>(Services::put<PrintOutput>(new ClosureShareRecorder, true));
        // The expectations look for English labels such as "Net Sales", so the language has to be
        // set before a report is drawn.
        setLanguage(QStringLiteral("en"));
    }
    // Closes the shift of the rows written so far and prints its report.
    QByteArray printed(const QVariantMap& record, const QString& id) {
        // A test may print several times, so success is judged by one more share than before, not
        // by a total. Two shares for a single call would count as a failure too.
        const qsizetype before = recorder->shares.size();
        bool done = false;
        ClosureReportPrint::print(ClosureRecord::of(record), id, ClosureReportPrint::localCompany(), [&done](bool) { done = true; });
        // Printing ends through a callback, so the test waits up to 8 seconds for it. This is an
        // EXPECT because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(waitFor([&done] { return done; }, 8000));
        if (recorder->shares.size() != before + 1) {
            // Adds the last dialog's message to the failure, since a refused print usually
            // explains itself there. The empty result then makes the caller's own expectations
            // fail as well.
            ADD_FAILURE() << "nothing shared: " << (dialogs->count() ? dialogs->lastRequest().message.toStdString() : "");
            return {};
        }
        return recorder->shares.last().pdf;
    }
    // One shift whose totals agree with each other. Sales are 100 + 50 + 30 + 20 = 200 and returns
    // 10 + 5 = 15. The drawer should hold 200 opening + 100 cash + 20 exchange - 15 returned =
    // 305; 300 was counted, so the difference is -5. Changing one figure means recalculating those
    // that follow from it, because the tests compare the derived ones as literals.
    static QVariantMap worked() {
        return {{"total_cash_sales", 100},   {"total_network_sales", 50},     {"total_deferred_sales", 30},
                {"total_exchange_sales", 20}, {"total_cash_returns", 10},      {"total_exchange_returns", 5},
                {"total_sales_count", 4},    {"total_returns_count", 2},      {"total_exchange_count", 1},
                {"opening_balance", 200},    {"expected_cash", 305},          {"expected_network", 50},
                {"actual_cash", 300},        {"cash_difference", -5},         {"cashier_closing_balance", 305}};
    }
    static QString lineOf(const QString& text, const QString& label) { return PdfText::lineWith(text, label); }
    // The "Net Sales" line with or without "Credit" (brackets may move in right-to-left lines).
    static QString netLine(const QString& text, bool credit) {
        // Two report lines hold "Net Sales", and only one of them also holds "Credit", so
        // comparing that test with the flag picks the right one. With no match the result is
        // empty, and the caller's search for a figure in it fails.
        for (const QString& line : text.split(u'\n'))
            if (line.contains("Net Sales") && line.contains("Credit") == credit) return line;
        return {};
    }

    ClosureShareRecorder* recorder = nullptr;
};

TEST_F(ClosurePrintTest, A4ReportPrintsEveryLabelLeftOfItsFigure) {
    const QByteArray pdf = printed(worked(), "15");
    EXPECT_EQ(recorder->shares.last().fileName, "Cashier_Closing_Report_15.pdf");
    // A4 is 210 x 297 mm, which is 595.28 x 841.89 points at 72 points to the inch.
    const QSizeF size = PdfText::pageSizePoints(pdf);
    EXPECT_NEAR(size.width(), 595.28, 1);
    EXPECT_NEAR(size.height(), 841.89, 1);
    const QString text = PdfText::text(pdf);
    const QList<std::pair<QString, QString>> rows = {
        {"Total Sales", "200.00"},         {"Total Returns", "15.00"},
        {"Number of Sales Invoices", "4"}, {"Number of Return Invoices", "2"},
        {"Number of Exchange Sales Invoices", "1"}, {"Expected Cash", "305.00"},
        {"Cash Difference", "-5.00"},      {"Closing Balance", "305.00"},
        {"Shift Starting Balance", "200.00"},
    };
    // Without credit the net is 100 + 50 + 20 - 15 = 155; the deferred 30 brings the other line to
    // 185.
    EXPECT_TRUE(netLine(text, false).contains("155.00")) << text.toStdString();
    EXPECT_TRUE(netLine(text, true).contains("185.00")) << text.toStdString();
    for (const auto& [label, value] : rows) {
        const QString line = lineOf(text, label);
        EXPECT_TRUE(line.contains(value)) << label.toStdString() << ": " << line.toStdString();
        // The English label comes first, at the left; its figure stands to its right.
        EXPECT_LT(line.indexOf(label), line.indexOf(value)) << line.toStdString();
    }
    EXPECT_TRUE(text.contains("Cashier Account Closing Report"));
    EXPECT_TRUE(text.contains("Completed"));
    EXPECT_TRUE(text.contains("Employee: Cashier")) << text.toStdString();
    for (const char* signature : {"Accountant", "Manager"}) EXPECT_TRUE(text.contains(signature));
    EXPECT_TRUE(text.contains("Co"));  // the company row
    // The print has to end with this message as the last dialog; the window test expects the same
    // text after its own print.
    EXPECT_EQ(dialogs->lastRequest().message, txt("685"));

    // The shortage's row is light red on the page.
    const QRectF box = PdfText::boxOf(pdf, "-5.00");
    // Stops here if the figure was not found, since the band below is cut out from this box.
    ASSERT_FALSE(box.isNull());
    const QImage page = PdfText::render(pdf, 0, 2.0);
    // The page is rendered at two pixels to the point, so the box is doubled to match. The strip
    // takes the full page width, because the colour belongs to the row and not just to the figure,
    // and the extra pixel makes up for rounding down.
    const QImage band = page.copy(0, int(box.top() * 2), page.width(), int(box.height() * 2) + 1);
    EXPECT_GT(PdfText::pixelsNear(band, QColor(0xFF, 0xCD, 0xD2), 12), 200);
    // The light green must be absent, so a row painted in the wrong state fails even if some red
    // is found.
    EXPECT_EQ(PdfText::pixelsNear(band, QColor(0xC8, 0xE6, 0xC9), 12), 0);
}

TEST_F(ClosurePrintTest, ThermalPageIs58mmWhateverTheRollAndDialogGetsTheRoll) {
    // This Arabic word for "thermal" is the stored value that selects the receipt layout; the
    // table test below switches between it and "A4".
    prefs().setString(QStringLiteral("paper_size"), QStringLiteral("حراري"));
    for (const QString& roll : {QStringLiteral("80mm"), QStringLiteral("58mm")}) {
        prefs().setString(QStringLiteral("thermal_paper_size"), roll);
        const QByteArray pdf = printed(worked(), "15");
        EXPECT_EQ(PdfText::pageCount(pdf), 1);
        // 58 mm is 58 / 25.4 * 72 = 164.41 points, and it is expected for the 80 mm roll as well:
        // the roll setting does not change the page itself.
        EXPECT_NEAR(PdfText::pageSizePoints(pdf).width(), 164.41, 0.02) << roll.toStdString();
        const QString text = PdfText::text(pdf);
        for (const char* v : {"200.00", "155.00", "185.00", "-5.00", "305.00"})
            EXPECT_TRUE(text.contains(QLatin1String(v))) << v << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains("Manager"));
    }
    // The company's logo stands in its ring at the top of the roll.
    QImage logo(32, 32, QImage::Format_RGB32);
    logo.fill(QColor(0x1F, 0x3A, 0x6E));
    const QString logoPath = tempPath() + QStringLiteral("/logo.png");
    ASSERT_TRUE(logo.save(logoPath));
    // printed() asks for the company afresh on each call, so the new logo reaches the next print.
    // The preferences still hold the 58mm roll from the last turn of the loop.
    run("UPDATE company_info SET logo = ?", {logoPath});
    const QImage page = PdfText::render(printed(worked(), "15"), 0, 2.0);
    // At two pixels to the point, the top 140 rows are the first 70 points of the roll. Only
    // pixels close to the logo's own fill colour count.
    EXPECT_GT(PdfText::pixelsNear(page.copy(0, 0, page.width(), 140), QColor(0x1F, 0x3A, 0x6E), 12), 1500);

    // With auto_print on and no printer chosen yet: the dialog gets the roll's width.
    prefs().setBool(QStringLiteral("auto_print"), true);
    // The dialog's widths are narrower than the rolls: 204.09 points is 72 mm for the 80 mm roll,
    // and 141.73 points is 50 mm for the 58 mm one.
    const QList<std::pair<QString, double>> widths = {{"80mm", 204.09}, {"58mm", 141.73}};
    for (const auto& [roll, width] : widths) {
        // Each pass ends with this preference turned on, as checked below. Left on, the second
        // roll would count as already having a printer and the dialog would not be asked for its
        // width.
        prefs().setBool(QStringLiteral("printer_configured"), false);
        prefs().setString(QStringLiteral("thermal_paper_size"), roll);
        bool done = false;
        ClosureReportPrint::print(ClosureRecord::of(worked()), "15", {}, [&done](bool) { done = true; });
        ASSERT_TRUE(waitFor([&done] { return done; }, 8000));
        ASSERT_FALSE(recorder->dialogWidths.isEmpty());
        EXPECT_NEAR(recorder->dialogWidths.last(), width, 0.05);
        EXPECT_TRUE(prefs().getBool(QStringLiteral("printer_configured"), false));
    }
}

TEST_F(ClosurePrintTest, DirectPrintingPicksDefaultPrinterOrFailsWithoutOne) {
    prefs().setBool(QStringLiteral("auto_print"), true);
    prefs().setBool(QStringLiteral("printer_configured"), true);
    // No printer at all: said so, with the PDF offered (declined here).
    bool ended = false;
    // Answers the offer of the PDF with no, so the print can end by itself; the callback is
    // awaited whatever result it carries.
    dialogs->setAutoAnswer(false);
    ClosureReportPrint::print(ClosureRecord::of(worked()), "15", {}, [&ended](bool) { ended = true; });
    ASSERT_TRUE(waitFor([&] { return ended; }, 8000));
    // Back to no automatic answer, so the second print below does not inherit the refusal.
    dialogs->setAutoAnswer(std::nullopt);
    ASSERT_GE(dialogs->count(), 1);
    EXPECT_EQ(dialogs->shown().first().request.id, QStringLiteral("no_printer"));
    EXPECT_EQ(dialogs->shown().first().request.message, PrintOutput::noPrinterText());

    // The default printer is put second on purpose: code that simply took the first in the list
    // would fail here.
    recorder->printerList = {{"First", false}, {"Second", true}};
    bool printedOk = false;
    // The flag takes the callback's result, so the wait passes only for a print that reports
    // success.
    ClosureReportPrint::print(ClosureRecord::of(worked()), "15", {}, [&printedOk](bool r) { printedOk = r; });
    ASSERT_TRUE(waitFor([&] { return printedOk; }, 8000));
    EXPECT_EQ(recorder->direct, QStringList{"Second"});
}

// The local history prints a listed closure by its id, not its position.
TEST_F(ClosurePrintTest, LocalHistoryPrintsByIdAndRefusesUnknown) {
    sale({.amount = 12});
    // Closing takes in the sales still open, so the 12 belongs to the first closure and the 7,
    // sold afterwards, to the second alone.
    const qint64 first = LocalCashierClosureData().closeCashierAccount(request("0", "12"));
    sale({.amount = 7});
    const qint64 second = LocalCashierClosureData().closeCashierAccount(request("0", "7"));
    ClosuresHistoryController c(std::make_unique<LocalCashierClosureStore>());
    c.onInit();
    // The newer closure is listed first, so the one printed below stands at position 1. Mixing up
    // id and position would show in the file name or in the amount. The totals add both rows: 12 +
    // 7 = 19.
    c.setLoaded({closureRow(second), closureRow(first)}, true);
    EXPECT_DOUBLE_EQ(c.totals.value("total_cash_sales").toDouble(), 19);
    c.printClosure(4242);
    EXPECT_EQ(dialogs->lastRequest().message, txt("698"));
    c.printClosure(first);
    // Exactly one share also means the unknown id above produced none.
    ASSERT_TRUE(waitFor([&] { return recorder->shares.size() == 1; }, 8000));
    EXPECT_EQ(recorder->shares.last().fileName, QStringLiteral("Cashier_Closing_Report_%1.pdf").arg(first));
    EXPECT_TRUE(PdfText::text(recorder->shares.last().pdf).contains("12.00"));
    c.onClose();
}

// Shifts written as raw rows: the test's own sums, the report screen, the
// A4 document and the receipt all show the same figures.
TEST_F(ClosurePrintTest, TableOfShiftsAgreesOnScreenA4ReceiptAndRawRows) {
    struct Case {
        const char* name;
        QList<ShiftSale> sales;
        QList<std::pair<QString, double>> returns;
        QString opening;
        QString counted;
        QString net1, net2, difference, closing;
    };
    // In "surplus", 25 counted against 12.50 expected gives +12.50, with its plus sign, and the
    // closing balance is the expected 12.50 and not the counted cash. In "even", a cash refund of
    // 40 cancels the cash sale, so the first net is 0.00, the deferred 60 shows only in the
    // second, the drawer stays at its opening 10 and a zero difference has no sign.
    const QList<Case> cases = {
        {"worked example",
         {{.amount = 100}, {.kind = "network_payment", .amount = 50}, {.method = "deferred", .amount = 30},
          {.kind = "exchange_payment", .amount = 20}},
         {{QStringLiteral("نقدي"), 10}, {QStringLiteral("إستبدال"), 5}},
         "200", "300", "155.00", "185.00", "-5.00", "305.00"},
        {"surplus", {{.amount = 12.5}}, {}, "0", "25", "12.50", "12.50", "+12.50", "12.50"},
        {"even", {{.amount = 40}, {.method = "deferred", .amount = 60}}, {{QStringLiteral("نقدي"), 40}}, "10", "10",
         "0.00", "60.00", "0.00", "10.00"},
    };
    // The cases share one database. Every sum filters by closure_id, so rows closed by an earlier
    // case stay out of the later ones.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (const ShiftSale& s : k.sales) sale(s);
        for (const auto& [refund, amount] : k.returns) returned(refund, amount);
        const qint64 id = LocalCashierClosureData().closeCashierAccount(request(k.opening, k.counted));
        const QVariantMap row = closureRow(id);

        // The test's own sums over the raw rows.
        const double cash = scalar("SELECT TOTAL(final_amount) FROM sales_invoices WHERE closure_id = ? AND "
                                   "selected_payment_method = 'cash' AND selected_network_or_cash_payment = 'cash_payment'",
                                   {id}).toDouble();
        const double exchange = scalar("SELECT TOTAL(final_amount) FROM sales_invoices WHERE closure_id = ? AND "
                                       "selected_network_or_cash_payment = 'exchange_payment'", {id}).toDouble();
        const double network = scalar("SELECT TOTAL(final_amount) FROM sales_invoices WHERE closure_id = ? AND "
                                      "selected_network_or_cash_payment = 'network_payment'", {id}).toDouble();
        const double all = scalar("SELECT TOTAL(final_amount) FROM sales_invoices WHERE closure_id = ?", {id}).toDouble();
        const double back = scalar("SELECT TOTAL(final_return_amount) FROM returns_sales_invoices WHERE closure_id = ?",
                                   {id}).toDouble();
        EXPECT_EQ(Money::text(cash + network + exchange - back), k.net1);
        EXPECT_EQ(Money::text(all - back), k.net2);
        // Card and deferred sales never enter the drawer, so they are left out. All returns can be
        // taken off because these cases refund only in cash or by exchange; a bank refund added to
        // the table would break this sum.
        const double expected = k.opening.toDouble() + cash + exchange - back;
        EXPECT_EQ(ClosureFigures::differenceText(k.counted.toDouble() - expected), k.difference);

        // The report screen.
        ClosureReportController::seed(id, row);
        ClosureReportController controller(std::make_unique<LocalCashierClosureStore>());
        controller.onInit();
        ClosureReportPage page(&controller);
        EXPECT_EQ(page.findChild<QLabel*>("reportNetCashNetwork")->text(), k.net1);
        EXPECT_EQ(page.findChild<QLabel*>("reportNetAll")->text(), k.net2);
        EXPECT_EQ(page.findChild<QLabel*>("reportDifference")->text(), k.difference);
        EXPECT_EQ(page.findChild<QLabel*>("reportClosingBalance")->text(), k.closing);

        // A4 and the receipt.
        for (const bool thermal : {false, true}) {
            prefs().setString(QStringLiteral("paper_size"), thermal ? QStringLiteral("حراري") : QStringLiteral("A4"));
            const QString text = PdfText::text(printed(row, QString::number(id)));
            if (thermal) {
                // Long labels wrap on the roll: the figures in their order.
                QString why;
                EXPECT_TRUE(PdfText::inOrder(text, {k.net1, k.net2, k.difference, k.closing}, &why))
                    << why.toStdString() << "\n" << text.toStdString();
                continue;
            }
            EXPECT_TRUE(netLine(text, false).contains(k.net1)) << text.toStdString();
            EXPECT_TRUE(netLine(text, true).contains(k.net2)) << text.toStdString();
            EXPECT_TRUE(lineOf(text, "Cash Difference").contains(k.difference)) << text.toStdString();
            EXPECT_TRUE(lineOf(text, "Closing Balance").contains(k.closing)) << text.toStdString();
        }
    }
}

// A credit sale refunded in cash pays out of the drawer as a cash sale's
// refund does: the closing expects the drawer without it, and its paper
// says so, beside a card sale (never in the drawer) and a bank refund (paid
// from the bank).
TEST_F(ClosurePrintTest, EveryRefundPaidFromTheDrawerIsInTheClosing) {
    sale({.amount = 200});
    sale({.kind = "network_payment", .amount = 80});
    // The refund below is one hundredth more than this sale, so the two do not cancel out: the net
    // with credit becomes 279.99 and not 280.00, which shows that the refund's own amount is used.
    const qint64 credit = sale({.method = "deferred", .amount = 157.37, .minutesAgo = 20});
    // Written by hand to tie the refund to the credit invoice through original_invoice_id, with a
    // time later than the sale's.
    run("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, tax_return_percent, "
        "final_return_amount, refund_method, created_at, user_id, journal_posted) VALUES (?, 157.38, 0, 157.38, "
        "'نقدي', ?, 7, 1)",
        {credit, ago(8)});
    returned(QStringLiteral("تحويل بنكي"), 30);

    const QVariantMap summary = LocalCashierClosureData().getCashierSummaryByUser("7");
    EXPECT_EQ(Money::text(summary.value("cash_returns").toMap().value("total").toDouble()), "157.38");
    // 200 cash less 157.38 refunded. The opening balance is not part of it yet; the closing below
    // adds 100 and expects 142.62.
    EXPECT_EQ(Money::text(summary.value("current_cash_balance").toDouble()), "42.62");

    const qint64 id = LocalCashierClosureData().closeCashierAccount(request("100", "142.62"));
    const QVariantMap row = closureRow(id);
    EXPECT_EQ(Money::text(row.value("expected_cash").toDouble()), "142.62");
    EXPECT_EQ(Money::text(row.value("cash_difference").toDouble()), "0.00");
    // The bank refund of 30 changes neither the card total nor the returns: the network stays at
    // 80, and only one return is counted.
    EXPECT_EQ(Money::text(row.value("expected_network").toDouble()), "80.00");
    EXPECT_EQ(Money::text(row.value("total_cash_returns").toDouble()), "157.38");
    EXPECT_EQ(row.value("total_returns_count").toInt(), 1);

    // The paper: the sales with the credit sale, less what left the drawer.
    const QString text = PdfText::text(printed(row, QString::number(id)));
    EXPECT_TRUE(lineOf(text, "Expected Cash").contains("142.62")) << text.toStdString();
    EXPECT_TRUE(lineOf(text, "Total Returns").contains("157.38")) << text.toStdString();
    EXPECT_TRUE(lineOf(text, "Cash Difference").contains("0.00")) << text.toStdString();
    // 200 + 80 - 157.38 = 122.62 without the credit sale, and 157.37 more with it.
    EXPECT_TRUE(netLine(text, false).contains("122.62")) << text.toStdString();
    EXPECT_TRUE(netLine(text, true).contains("279.99")) << text.toStdString();
}

}  // namespace
