/*
 * Runs reports through PrintHelper::generateAndPrint against a recording output and checks where
 * the finished document goes: shared as a PDF, handed to the print dialog, or sent straight to a
 * printer. The route depends on the preferences auto_print and printer_configured and on the
 * printers the recorder claims to have. A test therefore sets preferences and canned answers
 * first, prints, and then reads the recorder's lists. The later tests read the text of the shared
 * PDF to check the footer, the header's date lines and the company name.
 */
#include "core/functions/app_clock.h"
#include "documents/print/print_helper.h"
#include "print_shots.h"
#include "recording_print_output.h"
#include "core/services/service_registry.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"
#include "documents/print/print_format.h"

#include <QDate>

namespace {

class PrintOutputStepTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // generateAndPrint takes no output as an argument; it reaches the recorder because it is
        // registered here under the PrintOutput type.
        out = Services::put<PrintOutput>(new RecordingPrintOutput, true);
        // The object was created as a RecordingPrintOutput one line above, so the downcast holds
        // without a runtime check.
        recorder = static_cast<RecordingPrintOutput*>(out);
        font = PrintHelper::loadArabicFont();
    }

    // A report whose body fills exactly `pages` pages.
    std::optional<PrintOutcome> print(int pages = 1, ReportExtras extras = {}, const QString& company = QStringLiteral("شركة النور")) {
        // The callback writes into this local, so it has to run before generateAndPrint returns. A
        // result that is still empty means no answer came, which the tests catch with
        // ASSERT_TRUE(outcome).
        std::optional<PrintOutcome> result;
        PrintHelper::generateAndPrint(
            [pages](const Print::PrintFont&, const QImage&, const std::optional<QImage>&) {
                Print::Blocks body;
                // A box of height 600 leaves no room for a second one on its page: pages = 3 gives
                // قسم 1 to قسم 3, and the footer test finds box p on page p.
                for (int i = 1; i <= pages; ++i)
                    body.append(Print::box(Print::text(QStringLiteral("قسم %1").arg(i)), {.height = 600}));
                return body;
            },
            company, QStringLiteral("accounts_2026-01-31"), logo(), QStringLiteral("دليل الحسابات"), font,
            [&result](const PrintOutcome& o) { result = o; }, extras);
        return result;
    }

    static QImage logo() {
        QImage img(40, 40, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so it is filled before use.
        img.fill(Qt::blue);
        return img;
    }

    // Both pointers name the same object: out is the registered interface, recorder gives access
    // to the recorded calls and the canned answers.
    PrintOutput* out = nullptr;
    RecordingPrintOutput* recorder = nullptr;
    Print::PrintFont font;
};

}  // namespace

TEST_F(PrintOutputStepTest, WithoutAutoPrintTheReportIsSharedAndNoPrinterIsTouched) {
    const auto outcome = print();
    ASSERT_TRUE(outcome && outcome->ok);
    ASSERT_EQ(recorder->shares.size(), 1);
    // The caller passes the name without an extension; .pdf is added on the way to the share.
    EXPECT_EQ(recorder->shares.first().fileName, QStringLiteral("accounts_2026-01-31.pdf"));
    EXPECT_EQ(recorder->touches(), 0);
    EXPECT_TRUE(PdfText::text(recorder->shares.first().pdf).contains(QStringLiteral("دليل الحسابات")));
}

TEST_F(PrintOutputStepTest, FirstAutoPrintOpensTheDialogAndEvenACancelMarksThePrinterConfigured) {
    prefs().setBool(QStringLiteral("auto_print"), true);
    recorder->dialogAnswer = PrintOutcome::cancel();
    print();
    EXPECT_EQ(recorder->dialogPrints.size(), 1);
    EXPECT_TRUE(prefs().getBool(QStringLiteral("printer_configured"), false));

    // printer_configured is now true, so the second print skips the dialog, whose count stays at
    // 1. The job goes to Front desk, the default by its flag, although Office is listed first.
    recorder->installed = {{QStringLiteral("Office"), false}, {QStringLiteral("Front desk"), true}};
    print();
    EXPECT_EQ(recorder->dialogPrints.size(), 1);
    ASSERT_EQ(recorder->directPrints.size(), 1);
    EXPECT_EQ(recorder->directPrints.first().printer, QStringLiteral("Front desk"));
    EXPECT_TRUE(recorder->shares.isEmpty());
}

TEST_F(PrintOutputStepTest, AFailingDialogLeavesThePrinterUnconfigured) {
    prefs().setBool(QStringLiteral("auto_print"), true);
    recorder->dialogAnswer = PrintOutcome::failure(QStringLiteral("no dialog"));
    const auto outcome = print();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->ok);
    // Unlike a cancel, a failure must not set the flag. The second argument is the default, so a
    // key that was never written passes as well.
    EXPECT_FALSE(prefs().getBool(QStringLiteral("printer_configured"), false));
}

TEST_F(PrintOutputStepTest, DirectPrintingChoosesTheDefaultElseTheFirstAndFailsWithoutPrinters) {
    prefs().setBool(QStringLiteral("auto_print"), true);
    prefs().setBool(QStringLiteral("printer_configured"), true);
    struct Case {
        QList<PrintOutput::Printer> installed;
        QString lang;
        QString expectedPrinter;  // empty: nothing printed
        QString expectedError;
    };
    // In the first row B is the default and wins over the earlier A; in the second nobody is the
    // default, so the first entry, A, is taken. The last two rows have no printer and differ only
    // in the language of the message.
    const QList<Case> cases{
        {{{QStringLiteral("A"), false}, {QStringLiteral("B"), true}}, QStringLiteral("ar"), QStringLiteral("B"), {}},
        {{{QStringLiteral("A"), false}, {QStringLiteral("B"), false}}, QStringLiteral("ar"), QStringLiteral("A"), {}},
        // No printer at all: said so, with the PDF offered (declined here).
        {{}, QStringLiteral("ar"), {}, QStringLiteral("لا توجد طابعة مثبتة على هذا الجهاز. يمكن حفظ المستند ملف PDF بدلاً من طباعته.")},
        {{}, QStringLiteral("en"), {}, QStringLiteral("No printer is installed on this computer. The document can be saved as a PDF instead.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedPrinter.toStdString() + "/" + c.lang.toStdString());
        setLanguage(c.lang);
        recorder->installed = c.installed;
        // The recorder lives through all the cases. Without this the second case would find two
        // direct prints where one is expected.
        recorder->directPrints.clear();
        dialogs->clear();
        // The answer has to be in place before print(), because the offer to save a PDF is made
        // and answered inside that call.
        dialogs->setAutoAnswer(false);
        const auto outcome = print();
        dialogs->setAutoAnswer(std::nullopt);
        ASSERT_TRUE(outcome);
        // With no printer the declined offer comes back as a cancel, and nothing may have reached
        // a printer.
        if (c.expectedPrinter.isEmpty()) {
            ASSERT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().message, c.expectedError);
            EXPECT_TRUE(outcome->cancelled);
            EXPECT_TRUE(recorder->directPrints.isEmpty());
        } else {
            EXPECT_TRUE(outcome->ok);
            ASSERT_EQ(recorder->directPrints.size(), 1);
            EXPECT_EQ(recorder->directPrints.first().printer, c.expectedPrinter);
        }
    }
    // The printer counts as configured from the start, so the dialog stays closed in every case,
    // even when no printer is installed.
    EXPECT_TRUE(recorder->dialogPrints.isEmpty());
}

TEST_F(PrintOutputStepTest, ARefusedJobReachesTheCaller) {
    prefs().setBool(QStringLiteral("auto_print"), true);
    prefs().setBool(QStringLiteral("printer_configured"), true);
    recorder->installed = {{QStringLiteral("Office"), true}};
    recorder->directAnswer = PrintOutcome::failure(QStringLiteral("Office: out of paper"));
    const auto outcome = print();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->ok);
    // The printer's own error text has to arrive unchanged, not replaced by a general message.
    EXPECT_EQ(outcome->error, QStringLiteral("Office: out of paper"));
}

TEST_F(PrintOutputStepTest, EveryPageCarriesItsNumberOfTheCountAndOnePrintDate) {
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        recorder->shares.clear();
        print(3, {.startDate = QStringLiteral("2026-01-01"), .endDate = QStringLiteral("2026-01-31")});
        ASSERT_EQ(recorder->shares.size(), 1);
        keepPrintShot(QStringLiteral("report_") + lang, recorder->shares.first().pdf);
        const QStringList pages = PdfText::pages(recorder->shares.first().pdf);
        ASSERT_EQ(pages.size(), 3);
        const QString today = AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
        for (int p = 1; p <= 3; ++p) {
            const QString page = pages.at(p - 1);
            // For p = 2 this is "صفحة 2 من 3" in Arabic and "Page 2 of 3" in English.
            const QString number = lang == QLatin1String("ar") ? QStringLiteral("صفحة %1 من 3").arg(p) : QStringLiteral("Page %1 of 3").arg(p);
            const QString footer = PdfText::lineWith(page, today);
            // pdftotext spaces the numbers of a right-to-left line unevenly.
            EXPECT_TRUE(QString(footer).remove(QLatin1Char(' ')).contains(QString(number).remove(QLatin1Char(' ')))) << qPrintable(footer);
            // The date may stand on a page only once, in the footer line found above.
            EXPECT_EQ(page.count(today), 1) << qPrintable(page);
            // The page number stands at the left, the print date at the right;
            // the report's body is Arabic, so its pages read from the right:
            // the date first.
            const QString pageWord = lang == QLatin1String("ar") ? QStringLiteral("صفحة") : QStringLiteral("Page");
            // indexOf gives -1 for a missing word, so a footer without the page word fails here
            // too.
            EXPECT_GT(footer.indexOf(pageWord), footer.indexOf(today)) << qPrintable(footer);
            EXPECT_TRUE(page.contains(QStringLiteral("قسم %1").arg(p)));
        }
    }
}

TEST_F(PrintOutputStepTest, HeaderDateLinesShowWhenGivenEvenEmpty) {
    struct Case {
        std::optional<QString> start;
        std::optional<QString> end;
        bool fromLine;
        bool toLine;
    };
    // What counts is whether the optional holds a value: QString() is a given but empty date and
    // prints the bare label, while std::nullopt leaves the line out.
    const QList<Case> cases{{QString(), std::nullopt, true, false},
                            {std::nullopt, std::nullopt, false, false},
                            {QStringLiteral("2026-01-01"), QStringLiteral("2026-01-31"), true, true},
                            {std::nullopt, QString(), false, true}};
    for (const Case& c : cases) {
        recorder->shares.clear();
        print(1, {.startDate = c.start, .endDate = c.end});
        ASSERT_EQ(recorder->shares.size(), 1);
        const QString page = PdfText::text(recorder->shares.first().pdf);
        SCOPED_TRACE(page.toStdString());
        const QString from = PdfText::lineStartingWith(page, QStringLiteral("من")).trimmed();
        const QString to = PdfText::lineStartingWith(page, QStringLiteral("إلى")).trimmed();
        EXPECT_EQ(!from.isEmpty(), c.fromLine);
        EXPECT_EQ(!to.isEmpty(), c.toLine);
        // The label ends in a space, so an empty start gives "من:" after trimming, and 2026-01-01
        // gives "من: 2026-01-01". Dereferencing is valid because each case with fromLine set also
        // holds a start; the same goes for toLine and end.
        EXPECT_EQ(from, c.fromLine ? (QStringLiteral("من: ") + *c.start).trimmed() : QString());
        EXPECT_EQ(to, c.toLine ? (QStringLiteral("إلى: ") + *c.end).trimmed() : QString());
    }
}

TEST_F(PrintOutputStepTest, EmptyCompanyNameLeavesOnlyTheTitleBand) {
    print(1, {}, QString());
    ASSERT_EQ(recorder->shares.size(), 1);
    const QString page = PdfText::text(recorder->shares.first().pdf);
    EXPECT_TRUE(page.contains(QStringLiteral("دليل الحسابات")));
    // شركة is the first word of the fixture's default company name, so finding it would mean that
    // a name was printed after all.
    EXPECT_FALSE(page.contains(QStringLiteral("شركة")));
}

TEST_F(PrintOutputStepTest, ABodyBuilderThatThrowsEndsAsAFailure) {
    std::optional<PrintOutcome> result;
    // The lambda only throws, so its return type must be spelled out; it would otherwise be
    // deduced as void and not fit the builder's signature.
    PrintHelper::generateAndPrint([](const Print::PrintFont&, const QImage&, const std::optional<QImage>&) -> Print::Blocks {
        throw PrintError(QStringLiteral("لا توجد بيانات"));
    }, QString(), QStringLiteral("x"), logo(), QStringLiteral("t"), font, [&result](const PrintOutcome& o) { result = o; });
    // The exception does not leave generateAndPrint: it is turned into a failed outcome that
    // carries its text, and the callback still runs.
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->error, QStringLiteral("لا توجد بيانات"));
    EXPECT_TRUE(recorder->shares.isEmpty());
}
