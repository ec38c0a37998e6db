/*
 * Drives QtPrintOutput with Qt's real printer class and dialogs and checks the files that come
 * out. printOn returns its outcome directly, while share and printWithDialog answer later through
 * a callback. Those tests therefore wait for the dialog, act on it as a user would, and then wait
 * for the outcome. The last test also checks that the window keeps running its event loop while a
 * long document is painted.
 */
#include "core/services/app_paths.h"
#include "documents/print/print_helper.h"
#include "documents/print/voucher_print_helper.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"
#include "widget/print/qt_print_output.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>

namespace {

class QtPrintOutputTest : public NavoTest {
protected:
    // Builds a document of a single line. Its digits 314 are what the page-size test looks up to
    // measure where the text landed.
    static Print::PrintDocument smallDocument(const Print::PageFormat& format) {
        Print::PrintDocument doc;
        doc.font = PrintHelper::loadArabicFont();
        doc.format = format;
        doc.body = {Print::text(QStringLiteral("سند اختبار 314"), {.size = 14})};
        return doc;
    }

    // A file that cannot be opened gives an empty array, so the checks on its content fail instead
    // of the read itself.
    static QByteArray readAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(QtPrintOutputTest, ARealPrinterPrintsTheDocumentAtItsOwnPageSize) {
    struct Case {
        const char* name;
        Print::PageFormat format;
        double height;  // 0: the roll's own
    };
    // Heights are in points: A5 is 210 mm high, and 210 / 25.4 * 72 = 595.28. The roll has no
    // fixed height to compare with, hence the 0.
    const QList<Case> cases{{"A5", Print::PageFormat::a5(36), 595.28}, {"roll", Print::PageFormat::rollOf(58, 8), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tempPath() + QStringLiteral("/printed_") + QString::fromLatin1(c.name) + QStringLiteral(".pdf");
        QPrinter printer(QPrinter::HighResolution);
        // With the PDF format QPrinter writes to the named file, so the test needs no installed
        // printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const PrintOutcome outcome = QtPrintOutput::printOn(printer, smallDocument(c.format));
        ASSERT_TRUE(outcome.ok) << qPrintable(outcome.error);
        const QByteArray pdf = readAll(path);
        EXPECT_TRUE(PdfText::text(pdf).contains(QStringLiteral("سند اختبار 314")));
        const QSizeF size = PdfText::pageSizePoints(pdf);
        // The tolerance of 0.6 leaves room for a size rounded to whole points, which is off by 0.5
        // at most.
        EXPECT_NEAR(size.width(), c.format.size.width(), 0.6);
        if (c.height > 0) {
            EXPECT_NEAR(size.height(), c.height, 0.6);
        } else {
            // The roll ends with its content, so a single line of text has to give a short page.
            EXPECT_LT(size.height(), 120);
        }
        // Full page: the text keeps the document's own margin from the right edge.
        const QRectF number = PdfText::boxOf(pdf, QStringLiteral("314"));
        // A null box has its right edge at 0 and would meet the first bound below without any text
        // having been found.
        ASSERT_FALSE(number.isNull());
        EXPECT_LT(number.right(), c.format.size.width() - c.format.margins.right() + 1);
        EXPECT_GT(number.right(), c.format.size.width() / 2);
    }
}

TEST_F(QtPrintOutputTest, APrinterThatRefusesTheJobGivesItsError) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist and Qt does not create it, so the file cannot be opened and the
    // job fails.
    printer.setOutputFileName(tempPath() + QStringLiteral("/no/such/folder/x.pdf"));
    const PrintOutcome outcome = QtPrintOutput::printOn(printer, smallDocument(Print::PageFormat::a4(15)));
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.isEmpty());

    QtPrintOutput out;
    std::optional<PrintOutcome> direct;
    setLanguage(QStringLiteral("en"));
    out.printDirect(smallDocument(Print::PageFormat::a4(15)), QStringLiteral("no printer by this name"),
                    [&direct](const PrintOutcome& o) { direct = o; });
    // Checked without waiting: an unknown printer name has to be answered before printDirect
    // returns.
    ASSERT_TRUE(direct);
    EXPECT_FALSE(direct->ok);
    EXPECT_EQ(direct->error, QStringLiteral("No printers available."));
}

TEST_F(QtPrintOutputTest, ShareOffersTheDocumentsFolderWithTheFileNameAndSavesOnAccept) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "saved" : "cancelled");
        QtPrintOutput out;
        const QByteArray pdf = smallDocument(Print::PageFormat::a4(15)).toPdf();
        std::optional<PrintOutcome> outcome;
        out.share(pdf, QStringLiteral("accounts_2026-02-01.pdf"), [&outcome](const PrintOutcome& o) { outcome = o; });
        QFileDialog* dialog = out.saveDialog();
        ASSERT_TRUE(dialog);
        // share only opens the dialog and returns; the event loop has to run before it is visible
        // and can take keys.
        ASSERT_TRUE(waitFor([dialog] { return dialog->isVisible(); }));
        // Canonical paths resolve symbolic links, so two spellings of the same folder compare
        // equal.
        EXPECT_EQ(QFileInfo(dialog->directory().absolutePath()).canonicalFilePath(),
                  QFileInfo(AppPaths::documentsDir()).canonicalFilePath());
        // fileNameEdit is the object name of the name field in Qt's own file dialog; a native
        // dialog would have no such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), QStringLiteral("accounts_2026-02-01.pdf"));
        if (accept) {
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            QTest::keyClick(name, Qt::Key_Escape);
        }
        ASSERT_TRUE(waitFor([&outcome] { return outcome.has_value(); }));
        const QString saved = AppPaths::documentsDir() + QStringLiteral("/accounts_2026-02-01.pdf");
        if (accept) {
            EXPECT_TRUE(outcome->ok && !outcome->cancelled);
            // The saved file has to hold the very bytes given to share, not a newly made document.
            EXPECT_EQ(readAll(saved), pdf);
            // The cancelled pass uses the same name and expects no file there, so the one saved in
            // this pass has to go.
            QFile::remove(saved);
        } else {
            EXPECT_TRUE(outcome->cancelled);
            EXPECT_FALSE(QFile::exists(saved));
        }
    }
}

TEST_F(QtPrintOutputTest, ThePrintDialogReportsACancel) {
    QtPrintOutput out;
    std::optional<PrintOutcome> outcome;
    out.printWithDialog(smallDocument(Print::PageFormat::a4(15)), [&outcome](const PrintOutcome& o) { outcome = o; });
    QPrintDialog* dialog = nullptr;
    ASSERT_TRUE(waitFor([&dialog] {
        // printWithDialog does not hand out its dialog, so it is looked for among the visible
        // top-level windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible()) dialog = d;
        return dialog != nullptr;
    }));
    EXPECT_FALSE(outcome.has_value());
    dialog->reject();
    ASSERT_TRUE(waitFor([&outcome] { return outcome.has_value(); }));
    // A cancel counts as ok with cancelled set, so a caller has to look at cancelled to tell it
    // from a finished print.
    EXPECT_TRUE(outcome->ok);
    EXPECT_TRUE(outcome->cancelled);
}

TEST_F(QtPrintOutputTest, ALongDocumentIsPaintedOnAWorkerUnderTheOverlayWhileTheWindowAnswers) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtPrintOutput out(&window);
    Print::PrintDocument doc = smallDocument(Print::PageFormat::a4(15));
    // These lines follow the one from smallDocument; the last, number 4000, is looked for at the
    // end to show that the whole document was painted.
    for (int i = 1; i <= 4000; ++i) doc.body.append(Print::text(QStringLiteral("سطر رقم %1").arg(i), {.size = 10}));
    doc.paintsOnWorker = true;

    std::optional<PrintOutcome> outcome;
    out.printWithDialog(doc, [&outcome](const PrintOutcome& o) { outcome = o; });
    QPrintDialog* dialog = nullptr;
    ASSERT_TRUE(waitFor([&dialog] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible()) dialog = d;
        return dialog != nullptr;
    }));
    // No printer is installed here: the dialog offers printing to a file.
    const QString path = tempPath() + QStringLiteral("/long.pdf");
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_TRUE(file) << "the dialog has no file field";
    file->setText(path);
    dialog->accept();
    // The overlay is found by its class name through Qt's meta-object. Each call searches again
    // and keeps no pointer, so it stays valid after the overlay is deleted.
    const auto overlayShown = [&window] {
        for (QWidget* w : window.findChildren<QWidget*>())
            if (w->inherits("PrintingOverlay") && w->isVisible()) return true;
        return false;
    };
    // Checked straight after accept(), with no wait: the overlay has to be up before control
    // returns to the event loop.
    EXPECT_TRUE(overlayShown());

    // While the pages are painted the window keeps running its loop, under
    // the printing overlay.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    // A timer with interval 0 fires whenever the event loop comes round, so ticks grow only while
    // the window's thread is free.
    tick.start(0);
    ASSERT_TRUE(waitFor([&outcome] { return outcome.has_value(); }, 60000));
    tick.stop();
    ASSERT_TRUE(outcome->ok) << qPrintable(outcome->error);
    EXPECT_FALSE(outcome->cancelled);
    EXPECT_GT(ticks, 1);
    const QByteArray pdf = readAll(path);
    EXPECT_TRUE(PdfText::text(pdf).contains(QStringLiteral("سطر رقم 4000")));
    // The overlay goes with the job.
    ASSERT_TRUE(waitFor([&overlayShown] { return !overlayShown(); }));
}
