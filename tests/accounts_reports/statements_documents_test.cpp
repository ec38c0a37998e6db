#include "accounts_reports_fixture.h"

#include "documents/report_docs/accounts_statements_frame.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <tuple>

namespace {

// The printed statements read back from real PDFs.
class StatementsDocumentsTest : public AccountsReportsTest {
protected:
    // Every box of the word on the page (pdftotext -bbox), isolates dropped.
    static QList<QRectF> boxesOf(const QByteArray& pdf, const QString& word, int page) {
        QTemporaryFile file;
        QList<QRectF> out;
        // An empty list stands for a file that can't be opened, a pdftotext that doesn't finish
        // and a word that isn't on the page, so callers can't tell these apart.
        if (!file.open()) return out;
        file.write(pdf);
        // pdftotext is another process and reads the file by name, so bytes still held in the
        // write buffer would be missing from what it sees.
        file.flush();
        QProcess p;
        // The page argument counts from 0 and pdftotext counts from 1: page 2 becomes -f 3 -l 3.
        // The final "-" sends the result to standard output.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
                                              QString::number(page + 1), file.fileName(), QStringLiteral("-")});
        if (!p.waitForFinished(30000)) return out;
        QXmlStreamReader xml(p.readAllStandardOutput());
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word")) continue;
            // The attributes are taken before readElementText(), which moves the reader on to the
            // end tag, where they are no longer available.
            const QXmlStreamAttributes a = xml.attributes();
            const QRectF box(QPointF(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble()),
                             QPointF(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()));
            QString t = xml.readElementText();
            // Direction marks are invisible but part of the string; left in, an exact comparison
            // with a plain "-200.00" would fail.
            t.remove(QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}\\x{202A}-\\x{202E}\\x{200E}\\x{200F}]")));
            // A word of a run of the text layer (a label and its value),
            // whose words the reader does not place one by one: its line.
            if (t == word) out << box;
            else if (t.split(QLatin1Char(' ')).contains(word)) out << QRectF(0, box.normalized().top(), 1e4, box.normalized().height());
        }
        return out;
    }
    // Red pixels in the last box of the word on the last page.
    static int redInLast(const QByteArray& pdf, const QString& word) {
        // The page index counts from 0, so a PDF of three pages gives 2.
        const int last = PdfText::pageCount(pdf) - 1;
        const QList<QRectF> boxes = boxesOf(pdf, word, last);
        // -1 means the word was not found and 0 means it was found without red. Callers ask for
        // more than 0, so both fail the test.
        if (boxes.isEmpty()) return -1;
        // Boxes come in PDF points and the image is rendered at three pixels a point, so each box
        // edge is multiplied by the same factor: a left edge of 100.5 becomes pixel 301.
        const double scale = 3.0;
        const QImage page = PdfText::render(pdf, last, scale);
        // The same amount can stand higher on the page as an ordinary figure; the last box is
        // taken to reach the one in the closing lines.
        const QRectF b = boxes.last();
        return PdfText::pixelsNear(page.copy(QRect(int(b.left() * scale), int(b.top() * scale), int(b.width() * scale) + 1,
                                                   int(b.height() * scale) + 1)),
                                   QColor(0xF4, 0x43, 0x36), 60);
    }
    static constexpr int kExtraAccounts = 20;
    // The first arg() fills both places of %1 and the second both places of %2. For page 1 of 3
    // the pattern accepts 1 before 3 with the page word in front, or 3 before 1 with the page word
    // behind.
    static bool pageNumberLine(const QString& page, int n, int of) {
        // Read either way round: pdftotext may give the line in visual order.
        return QRegularExpression(QStringLiteral("صفحة\\s*%1\\s*من\\s*%2|%2\\s*من\\s*%1\\s*صفحة").arg(n).arg(of))
            .match(page)
            .hasMatch();
    }
};

// Shares nothing: every output step fails with its reason.
class FailingOutput : public PrintOutput {
public:
    // The outcome is delivered inside the call, so the code that asked for the share must cope
    // with an answer that comes before share() returns.
    void share(const QByteArray&, const QString&, Done done) override { done(PrintOutcome::failure(QStringLiteral("disk full"))); }
    void printWithDialog(const Print::PrintDocument&, Done done) override { done(PrintOutcome::failure(QStringLiteral("x"))); }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override { done(PrintOutcome::failure(QStringLiteral("x"))); }
};

// Counts what reaches the printers.
class PrinterOutput : public ReportShareRecorder {
public:
    // The dialog is answered at once as cancelled, which lets a test check what is remembered even
    // when the user backs out.
    void printWithDialog(const Print::PrintDocument&, Done done) override {
        ++dialogsOpened;
        done(PrintOutcome::cancel());
    }
    QList<Printer> printers() override { return installed; }
    void printDirect(const Print::PrintDocument&, const QString& name, Done done) override {
        printedOn << name;
        done({});
    }
    // The counter and the list of names add up over the life of the object, so a test with several
    // prints compares running totals.
    int dialogsOpened = 0;
    QList<Printer> installed;
    QStringList printedOn;
};

TEST_F(StatementsDocumentsTest, TrialBalanceListsEveryRowWhateverTheScreenFilterAndCountsItsPages) {
    // Enough accounts for three pages; one holds only a credit of 250.
    for (int n = 0; n < kExtraAccounts; ++n) leaf(QStringLiteral("11%1").arg(60 + n, 3, 10, QLatin1Char('0')), QStringLiteral("debit"));
    postEntry(todayText(), {{"1111", 250, 0}, {"4200", 0, 250}});
    auto* c = localController();
    // The expense filter together with a search for "zzz" would hide rows such as 1111 and 4200 on
    // the screen. Their presence in the PDF shows that printing doesn't use the filtered rows.
    c->setTrialTypeFilter(QStringLiteral("expense"));
    c->setTrialSearch(QStringLiteral("zzz"));
    const ReportShareRecorder::Shared shared = printOf(c, [c] { c->printTrialBalance(); });
    EXPECT_EQ(shared.fileName, QStringLiteral("trial_balance_") + todayText() + QStringLiteral(".pdf"));
    // Stops the test on a different count, because pages.at(2) below needs a third page to exist.
    ASSERT_EQ(PdfText::pageCount(shared.pdf), 3);
    const QStringList pages = PdfText::pages(shared.pdf);
    // pdftotext moves the numbers inside the Arabic line; the words stay in order.
    EXPECT_TRUE(pageNumberLine(pages.at(0), 1, 3)) << pages.at(0).toStdString();
    EXPECT_TRUE(pageNumberLine(pages.at(2), 3, 3)) << pages.at(2).toStdString();
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("مدين"))) << "the header row repeats";
    const QString text = PdfText::text(shared.pdf);
    for (const char* code : {"1111", "11060", "11079", "4200", "5300"}) EXPECT_TRUE(text.contains(QLatin1String(code))) << code;
    // The account has no debit, so its line must show an explicit 0.00 beside the credit of
    // 250.00.
    const QString line = PdfText::lineWith(text, QStringLiteral("4200"));
    EXPECT_TRUE(line.contains(QStringLiteral("0.00")) && line.contains(QStringLiteral("250.00"))) << line.toStdString();
    // Debit total, credit total and then the words for a balanced result must follow one another
    // in the text.
    EXPECT_TRUE(PdfText::inOrder(text, {QStringLiteral("250.00"), QStringLiteral("250.00"), QStringLiteral("الميزان متوازن")}));
    EXPECT_TRUE(text.contains(QStringLiteral("الفترة من"))) << "the frame's period";
    EXPECT_TRUE(text.contains(monthStart()));
}

// The totals row of the trial balance is named in the paper's language,
// as every other word of it.
TEST_F(StatementsDocumentsTest, TrialBalanceTotalsRowIsNamedInThePapersLanguage) {
    postEntry(todayText(), {{"1111", 250, 0}, {"4200", 0, 250}});
    for (const auto& [language, total, other] : {std::tuple{"ar", "الإجمالي", "Total"}, std::tuple{"en", "Total", "الإجمالي"}}) {
        SCOPED_TRACE(language);
        setLanguage(QString::fromLatin1(language));
        auto* c = localController();
        const QString text = PdfText::text(printOf(c, [c] { c->printTrialBalance(); }).pdf);
        const QString line = PdfText::lineWith(text, QString::fromUtf8(total));
        EXPECT_TRUE(line.contains(QStringLiteral("250.00"))) << text.toStdString();
        // The other language's word must be missing from the whole text, so a paper that printed
        // both names would fail too.
        EXPECT_TRUE(PdfText::lineWith(text, QString::fromUtf8(other)).isEmpty()) << text.toStdString();
        // The controller is taken out of Services at the end of each pass, so the one used for the
        // Arabic paper isn't carried into the English pass.
        Services::remove<AccountsFinancialReportsController>(true);
    }
}

TEST_F(StatementsDocumentsTest, IncomeStatementLossAndUnbalancedSheetPrintInRed) {
    // Revenue of 1000 against an expense of 1200 gives the net income of -200 and leaves the cash
    // account at -200 as well.
    postEntry(todayText(), {{"1111", 1000, 0}, {"4100", 0, 1000}});
    postEntry(todayText(), {{"5300", 1200, 0}, {"1111", 0, 1200}});
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 50);  // an opening balance without its entry
    auto* c = localController();
    EXPECT_DOUBLE_EQ(c->income().netIncome, -200);

    const ReportShareRecorder::Shared income = printOf(c, [c] { c->printIncomeStatement(); });
    EXPECT_TRUE(income.fileName.startsWith(QStringLiteral("income_statement_")));
    const QString incomeText = PdfText::text(income.pdf);
    EXPECT_TRUE(PdfText::inOrder(incomeText, {QStringLiteral("1000.00"), QStringLiteral("1200.00"), QStringLiteral("-200.00")}))
        << incomeText.toStdString();
    // The text check can't see colour, so the pixels inside the word's box are counted; a missing
    // word gives -1 and fails here too.
    EXPECT_GT(redInLast(income.pdf, QStringLiteral("-200.00")), 0);

    const ReportShareRecorder::Shared sheet = printOf(c, [c] { c->printBalanceSheet(); });
    EXPECT_TRUE(sheet.fileName.startsWith(QStringLiteral("balance_sheet_")));
    const QString sheetText = PdfText::text(sheet.pdf);
    EXPECT_TRUE(sheetText.contains(QStringLiteral("غير متوازنة"))) << sheetText.toStdString();
    const QString status = PdfText::lineWith(sheetText, QStringLiteral("غير متوازنة"));
    // Assets come to -200 + 50 = -150 against the loss of -200 on the other side, so the sheet is
    // out by the 50.00 named in the status line.
    EXPECT_TRUE(status.contains(QStringLiteral("50.00"))) << status.toStdString();
    EXPECT_GT(redInLast(sheet.pdf, QStringLiteral("50.00")), 0);
}

TEST_F(StatementsDocumentsTest, LedgerPrintsItsOwnRangeAndNegativeBalances) {
    setLanguage(QStringLiteral("en"));
    const qint64 id = leaf(QStringLiteral("1191"), QStringLiteral("debit"));
    // A credit of 250 on an account of debit nature takes its balance to -250.00.
    postEntry(QStringLiteral("2026-02-10"), {{"1191", 0, 250}, {"3100", 250, 0}});
    auto* c = localController();
    // The range is February 2026 and travels inside the statement. The header must show these
    // dates and not the period set in the controller.
    const QVariantMap statement = readStatement(c, id, QStringLiteral("2026-02-01"), QStringLiteral("2026-02-28")).statement;
    const ReportShareRecorder::Shared shared = printOf(c, [c, statement] { c->printAccountStatement(statement); });
    EXPECT_EQ(shared.fileName, QStringLiteral("statement_") + todayText() + QStringLiteral(".pdf"));
    const QString text = PdfText::text(shared.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Account 1191"))) << "the English name in the English interface";
    EXPECT_TRUE(text.contains(QStringLiteral("دفتر الأستاذ")) || text.contains(QStringLiteral("الأستاذ")));
    EXPECT_TRUE(text.contains(QStringLiteral("2026-02-01")) && text.contains(QStringLiteral("2026-02-28"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("-250.00")));
    EXPECT_TRUE(PdfText::inOrder(text, {QStringLiteral("2026-02-10"), QStringLiteral("-250.00")}));

    // No lines: the header row, totals of 0.00.
    const QVariantMap none = readStatement(c, id, QStringLiteral("2001-01-01"), QStringLiteral("2001-01-02")).statement;
    const QString empty = PdfText::text(printOf(c, [c, none] { c->printAccountStatement(none); }).pdf);
    EXPECT_TRUE(empty.contains(QStringLiteral("0.00")));
    EXPECT_FALSE(empty.contains(QStringLiteral("-250.00")));
}

TEST_F(StatementsDocumentsTest, OutputFollowsThePrintingPreferences) {
    auto* out = new PrinterOutput;
    // The new output is registered before the first print, and the pointer is kept to read its
    // counters and to change the installed printers between prints.
    Services::replaceNamed(QStringLiteral("PrintOutput"), out, true);
    auto* c = localController();
    auto runPrint = [&] {
        bool finished = false;
        auto conn = QObject::connect(c, &AccountsFinancialReportsController::printFinished, [&finished] { finished = true; });
        c->printBalanceSheet();
        // The print may end inside the call, which clears the name of the report being printed, so
        // either state is accepted here.
        EXPECT_TRUE(c->printingReport() == QStringLiteral("balance_sheet") || finished);
        EXPECT_TRUE(waitFor([&finished] { return finished; }, 8000));
        // The slot writes to a local of this call. Left connected, the next print would write to a
        // variable that no longer exists.
        QObject::disconnect(conn);
    };
    prefs().setBool(QStringLiteral("auto_print"), true);
    // With auto_print on and no printer configured yet, the first print goes through the dialog.
    runPrint();
    EXPECT_EQ(out->dialogsOpened, 1);
    EXPECT_TRUE(prefs().getBool(QStringLiteral("printer_configured"), false)) << "set after the dialog, even cancelled";
    {
        // No printer installed: said, with the PDF offered; closing the
        // offer ends the print.
        bool finished = false;
        auto conn = QObject::connect(c, &AccountsFinancialReportsController::printFinished, [&finished] { finished = true; });
        // Emptied first, so that a count above 0 below can come only from this print.
        dialogs->clear();
        c->printBalanceSheet();
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
        EXPECT_EQ(dialogs->lastRequest().message, PrintOutput::noPrinterText());
        // Declines the offered PDF. The print must still report its end, or the wait below runs
        // out.
        dialogs->answer(false);
        EXPECT_TRUE(waitFor([&finished] { return finished; }));
        QObject::disconnect(conn);
    }
    EXPECT_TRUE(out->printedOn.isEmpty());
    EXPECT_EQ(c->printingReport(), QString());
    // The flagged printer stands second on purpose for the check: code that took the first in the
    // list would print on "Office".
    out->installed = {{QStringLiteral("Office"), false}, {QStringLiteral("Front"), true}};
    runPrint();
    EXPECT_EQ(out->printedOn, QStringList{QStringLiteral("Front")});
    // Still 1 after three prints: once the preference is set, neither the print without a printer
    // nor the direct one opens the dialog.
    EXPECT_EQ(out->dialogsOpened, 1);
}

TEST_F(StatementsDocumentsTest, FailedPrintSaysWhyAndGivesThePrintButtonBack) {
    setLanguage(QStringLiteral("en"));
    Services::replaceNamed(QStringLiteral("PrintOutput"), new FailingOutput, true);
    auto* c = localController();
    bool finished = false;
    QObject::connect(c, &AccountsFinancialReportsController::printFinished, [&finished](const QString&, bool ok) {
        finished = true;
        EXPECT_FALSE(ok);
    });
    c->printTrialBalance();
    ASSERT_TRUE(waitFor([&finished] { return finished; }, 8000));
    // Exactly one dialog is expected, so an error reported twice would fail.
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Error"));
    // "disk full" is the reason given by share(), while both printing calls of FailingOutput say
    // "x". The message therefore also shows that this print took the share route.
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Failed to print trial balance: disk full"));
    // An empty name means that no report is printing, which is the state in which the print button
    // is available again.
    EXPECT_EQ(c->printingReport(), QString());
}

TEST_F(StatementsDocumentsTest, FrameHeaderNamesTheBranchAndFooterCountsPages) {
    const Print::PrintFont font = PrintHelper::loadArabicFont();
    AccountsStatementsFrame::Header h{.companyName = QStringLiteral("Noor Co"), .title = QStringLiteral("الميزانية العمومية"),
                                      .branchName = QStringLiteral("North"), .startDate = QStringLiteral("2026-03-01"),
                                      .endDate = QStringLiteral("2026-03-05")};
    // The frame calls this function for the body. Its 150 lines are there to overflow one page, so
    // the footer has more than one page to count.
    Print::PrintDocument doc = AccountsStatementsFrame::build(h, [](const Print::PrintFont&) {
        Print::Blocks b;
        for (int i = 0; i < 150; ++i) b.append(Print::text(QStringLiteral("line %1").arg(i)));
        return b;
    }, font);
    const QByteArray pdf = doc.toPdf();
    const QStringList pages = PdfText::pages(pdf);
    ASSERT_GE(pages.size(), 2);
    // The expected count is read from the document itself, so the check holds however many pages
    // the lines fill: with 4 pages it looks for 4 of 4.
    EXPECT_TRUE(pageNumberLine(pages.last(), int(pages.size()), int(pages.size()))) << pages.last().toStdString();
    // The branch name, its Arabic label and the last word of the title must share one line on the
    // first page.
    const QString badge = PdfText::lineWith(pages.first(), QStringLiteral("North"));
    EXPECT_TRUE(badge.contains(QStringLiteral("فرع")) && badge.contains(QStringLiteral("العمومية"))) << badge.toStdString();
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Noor Co")));
    EXPECT_TRUE(pages.first().contains(QStringLiteral("تاريخ الطباعة")));
}

}  // namespace
