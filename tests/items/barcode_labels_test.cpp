#include "items_fixture.h"

#include "documents/barcode/barcode_copies_choice.h"
#include "documents/barcode/barcode_label_printer.h"
#include "support/pdf_text.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

class BarcodeLabelsTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        // The recording output is in place before any label is printed, and the language is set to
        // English because the expected label texts and dialog messages are English.
        useRecordingOutput();
        printer.setLinePrinter(&lines);
        setLanguage("en");
    }
    BarcodeLabel tea{QStringLiteral("6281000123456"), QStringLiteral("شاي"), QStringLiteral("Green Tea"),
                     QStringLiteral("17")};
    // The printer is given a pointer to this object, so it is declared first and destroyed last.
    RecordingLines lines;
    BarcodeLabelPrinter printer;
};

TEST_F(BarcodeLabelsTest, CopiesFieldRules) {
    struct Case {
        const char* field;
        int count;
        const char* refusal;
        const char* up;
        const char* down;
    };
    // Accepted counts run from 1 to 100. Empty text or text that is no number counts as 1, so up
    // gives 2 while down leaves the text as it was. Numbers out of range are still returned, with
    // the key of the refusal text beside them. Up stops raising at 100 and leaves 101 alone; down
    // lowers only counts above 1, so 101 becomes 100 but 1, 0 and -2 stay.
    const Case cases[] = {
        {"", 1, "", "2", ""},       {"abc", 1, "", "2", "abc"}, {"0", 0, "1877", "1", "0"},
        {"-2", -2, "1877", "-1", "-2"}, {"101", 101, "1878", "101", "100"}, {"100", 100, "", "100", "99"},
        {"1", 1, "", "2", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(BarcodeCopiesChoice::countOf(c.field), c.count);
        EXPECT_EQ(BarcodeCopiesChoice::refusal(c.field).value_or(QString()), QString::fromLatin1(c.refusal));
        EXPECT_EQ(BarcodeCopiesChoice::up(c.field), QString::fromLatin1(c.up));
        EXPECT_EQ(BarcodeCopiesChoice::down(c.field), QString::fromLatin1(c.down));
    }
}

TEST_F(BarcodeLabelsTest, PdfLabelsAreOnePagePerCopyOnTheRollAndScan) {
    // With auto_print on, the PDF goes to the print dialog instead of being shared. The stored 4
    // differs on purpose from the 3 asked for, so three pages can only come from the argument.
    prefs().setBool("auto_print", true);
    prefs().setInt("number_of_copies", 4);
    printer.printBarcode(tea, 3);
    ASSERT_EQ(output->dialogPdfs.size(), 1);
    const QByteArray pdf = output->dialogPdfs.first();
    ASSERT_EQ(PdfText::pageCount(pdf), 3);
    const QSizeF size = PdfText::pageSizePoints(pdf, 0);
    // 58 mm exactly.
    EXPECT_NEAR(size.width(), 164.41, 0.01);
    EXPECT_LT(size.height(), 300);
    const QStringList pages = PdfText::pages(pdf);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QString why;
        EXPECT_TRUE(PdfText::inOrder(pages[i], {"Item Number : #17", "Green Tea", "6281000123456",
                                                QString("Copy %1 From 3").arg(i + 1)},
                                     &why))
            << why.toStdString() << "\n" << pages[i].toStdString();
    }
    EXPECT_EQ(dialogs->lastRequest().message, "Sent 3 Barcode to Print");
    // The receipts' count is never touched by labels.
    EXPECT_EQ(prefs().getInt("number_of_copies", 0), 4);

    // The symbol is a real Code 128 that a scanner reads back.
    const QString zbar = QStandardPaths::findExecutable("zbarimg");
    // Without the scanner installed the test fails here; it is not skipped.
    ASSERT_FALSE(zbar.isEmpty());
    const QString png = QDir(tempPath()).filePath("label.png");
    ASSERT_TRUE(PdfText::render(pdf, 1, 4.0).save(png));
    QProcess p;
    p.start(zbar, {"--quiet", png});
    ASSERT_TRUE(p.waitForFinished(20000));
    // zbarimg prints the symbol type, a colon and the data, then a newline that trimmed removes.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), "CODE-128:6281000123456");
}

TEST_F(BarcodeLabelsTest, SharedFileAndSingleCopyAndHundredCopies) {
    // auto_print is not set here, so the label is shared as a file named after the item number. A
    // single copy carries no "Copy" line.
    printer.printBarcode(tea, 1);
    ASSERT_EQ(output->shares.size(), 1);
    EXPECT_EQ(output->shares[0].second, "barcode_17.pdf");
    EXPECT_EQ(PdfText::pageCount(output->shares[0].first), 1);
    EXPECT_FALSE(PdfText::text(output->shares[0].first).contains("Copy"));
    EXPECT_EQ(dialogs->lastRequest().message, "Save 1 Barcode");

    printer.printBarcode(tea, 100);
    ASSERT_EQ(output->shares.size(), 2);
    EXPECT_EQ(PdfText::pageCount(output->shares[1].first), 100);
    // The key was never set in this test, so printing must not have created it either.
    EXPECT_FALSE(prefs().contains("number_of_copies"));
}

TEST_F(BarcodeLabelsTest, AnEmptyBarcodeFailsThePdfWithItsReason) {
    printer.printBarcode(BarcodeLabel{"", "شاي", "Tea", "3"}, 1);
    EXPECT_TRUE(output->shares.isEmpty());
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_TRUE(dialogs->lastRequest().message.startsWith(txt("1870") + " : ")) << dialogs->lastRequest().message.toStdString();
    // A longer message than the bare prefix means that some reason follows it.
    EXPECT_GT(dialogs->lastRequest().message.size(), (txt("1870") + " : ").size());
}

TEST_F(BarcodeLabelsTest, BluetoothLabels) {
    prefs().setString("printer_type", "Bluetooth");
    const QString name32(32, QChar('x'));
    const QString name33 = name32 + "y";

    printer.printBarcode(BarcodeLabel{"123", "", name32, "5"}, 1);
    // The first number of a recorded line is the text size. A name of 32 characters goes out whole
    // at size 2; with 33 it drops to size 1 and is broken into 32 and 1, as the next label shows.
    EXPECT_TRUE(lines.calls.contains("2|1|" + name32));
    EXPECT_FALSE(lines.calls.join('\n').contains("Copy"));
    EXPECT_FALSE(lines.calls.contains("0|1|- - - - - - - - - - - - - - - -"));
    EXPECT_EQ(lines.calls.last(), "CUT");
    EXPECT_EQ(dialogs->lastRequest().message, "Printed 1 Barcode Successful");

    lines.calls.clear();
    // Unlike the PDF, the line printer accepts an empty barcode and still prints all three copies.
    printer.printBarcode(BarcodeLabel{"", "", name33, "5"}, 3);
    EXPECT_EQ(lines.calls.count("1|1|" + name32), 3);
    EXPECT_EQ(lines.calls.count("1|1|y"), 3);
    EXPECT_EQ(lines.calls.count("2|1|"), 3);  // an empty barcode line, at the largest size
    // The dashed line stands between copies, so three copies have two and a single copy has none.
    EXPECT_EQ(lines.calls.count("0|1|- - - - - - - - - - - - - - - -"), 2);
    const int first = lines.calls.indexOf("0|1|Copy 1 of 3");
    const int second = lines.calls.indexOf("0|1|Copy 2 of 3");
    const int third = lines.calls.indexOf("0|1|Copy 3 of 3");
    // indexOf gives -1 for a missing line. Checking the first against 0 is enough, since each
    // later position must be greater than the one before.
    EXPECT_TRUE(first >= 0 && first < second && second < third);
    const QStringList head = lines.calls.mid(0, 9);
    EXPECT_EQ(head, (QStringList{"NL", "0|1|================================", "NL", "1|1|Item Number: #5", "NL",
                                 "1|1|" + name32, "1|1|y", "NL", "1|0|Barcode:"}));

    // The recorder keeps adding to its list, so it is emptied before the run that must send
    // nothing.
    lines.calls.clear();
    dialogs->clear();
    lines.connected = false;
    printer.printBarcode(tea, 2);
    EXPECT_TRUE(lines.calls.isEmpty());
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1530"));
}

}  // namespace

namespace {

// Every word of the first page with its box, as pdftotext -bbox gives them.
QList<std::pair<QString, QRectF>> wordsOf(const QByteArray& pdf, const QString& folder) {
    const QString file = QDir(folder).filePath("words.pdf");
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
    // Closing writes the buffered bytes out before the other program opens the file. Each call
    // overwrites the same file.
    f.close();
    QProcess p;
    p.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", file, "-"});
    p.waitForFinished(20000);
    QList<std::pair<QString, QRectF>> out;
    // Groups 1 to 4 are the left, top, right and bottom edges in points and group 5 is the word.
    // If the program gave no output there are no matches and the list is empty, which the caller's
    // count of whole codes catches.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re");
    auto it = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        out.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return out;
}

TEST_F(BarcodeLabelsTest, TheDigitLineFitsTheLabelAndReadsAsTheWholeBarcode) {
    for (const QString& code : {QStringLiteral("6281000123456"), QStringLiteral("8100000000000")}) {
        SCOPED_TRACE(code.toStdString());
        output->shares.clear();
        printer.printBarcode(BarcodeLabel{code, "شاي", "Green Tea", "17"}, 1);
        ASSERT_EQ(output->shares.size(), 1);
        const QByteArray pdf = output->shares.first().first;
        const double width = PdfText::pageSizePoints(pdf).width();
        int whole = 0;
        for (const auto& [text, box] : wordsOf(pdf, tempPath())) {
            // Digits set too far apart are read by pdftotext as separate words, so a lone digit
            // means the line no longer reads as one barcode.
            EXPECT_FALSE(text.size() == 1 && text.at(0).isDigit()) << "a digit on its own: " << text.toStdString();
            if (text != code) continue;
            ++whole;
            // The text must keep a margin of 5 points on both sides, with half a point of
            // tolerance. On a label 164.41 points wide that is from 4.5 to 159.91.
            EXPECT_GE(box.left(), 5 - 0.5);
            EXPECT_LE(box.right(), width - 5 + 0.5);
        }
        // The symbol's own text under the bars and the spaced digit line.
        EXPECT_EQ(whole, 2);
    }
}

}  // namespace
