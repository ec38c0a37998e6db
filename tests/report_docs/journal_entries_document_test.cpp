/*
 * Checks the journal entries report: the boxes with counts and sums, the table rows, the shading
 * of every second row, and the wording of titles and entry types. Entries are built in memory and
 * printed through the local or online helper, and the PDF is then read as text or rendered to an
 * image where colour matters. Titles and type names are also tested by direct calls, and since the
 * language is shared state each of these sets the one it needs where it matters.
 */
#include "report_docs_fixture.h"

#include "documents/report_docs/journal_entries_document.h"

namespace {

class JournalEntriesDocumentTest : public ReportDocsTest {
protected:
    // The number must have at least five characters with a digit as the fifth, because that digit
    // becomes the day.
    static JournalEntryModel entry(const char* number, const std::optional<QString>& type, double debit, double credit,
                                   std::optional<qint64> posted) {
        JournalEntryModel e;
        e.entryNumber = QString::fromLatin1(number);
        // "E-003" gives 2025-03-03.
        e.entryDate = "2025-03-0" + QString(QChar(number[4]));
        e.description = QStringLiteral("d");
        e.referenceType = type;
        e.totalDebit = debit;
        e.totalCredit = credit;
        e.isPosted = posted;
        return e;
    }
    // The background at the start of a row, left of its entry number.
    static QColor rowBackground(const QByteArray& pdf, const QImage& page, const QString& number, double scale) {
        // The box is in page units, so its coordinates are multiplied by the scale to reach
        // pixels. The sample sits four units left of the number, at mid height, where it meets the
        // row's fill and no letters.
        const QRectF box = PdfText::boxOf(pdf, number);
        // A number not found on the page gives an invalid colour, which equals neither white nor
        // the shade, so the caller's check fails.
        if (box.isNull()) return {};
        return page.pixelColor(int((box.left() - 4) * scale), int(box.center().y() * scale));
    }
};

TEST_F(JournalEntriesDocumentTest, EmptyListPrintsNoughtsAndTheTotalsRowUnderTheHeading) {
    setLanguage(QStringLiteral("en"));
    const auto doc = printed([](ReportPrintDone done) {
        LocalAdvancedPrintHelper::printJournalEntries({}, std::nullopt, std::nullopt, std::nullopt, done);
    });
    EXPECT_EQ(doc.fileName, QStringLiteral("journal_") + today() + QStringLiteral(".pdf"));
    const QString text = PdfText::text(doc.pdf);
    // Each box: its label at the right, its value at the left.
    EXPECT_TRUE(matches(text, "Entry Count\\s+0\\b")) << text.toStdString();
    EXPECT_TRUE(matches(text, "Posted\\s+0\\b"));
    EXPECT_TRUE(matches(text, "Total Debit\\s+0\\.00"));
    EXPECT_TRUE(matches(text, "Total Credit\\s+0\\.00"));
    QString why;
    // The headings are looked up on the one line that holds "Entry No", so they must share a row
    // and stand in this order; why receives the reason when they do not.
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(text, "Entry No"), {"Entry No", "Date", "Description", "Type", "Debit", "Credit", "Posted"}, &why))
        << why.toStdString() << text.toStdString();
    // Anchored at both ends: the row holds the word and two sums, with nothing for the other
    // columns.
    EXPECT_TRUE(matches(PdfText::lineStartingWith(text, "Total"), "^\\s*Total\\s+0\\.00\\s+0\\.00\\s*$"))
        << PdfText::lineStartingWith(text, "Total").toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Journal Entries")));
}

TEST_F(JournalEntriesDocumentTest, OnlyTheNumberOneIsPostedAndTypesPrintAsStored) {
    setLanguage(QStringLiteral("en"));
    // Debit sums to -5 + 12.5 + 0 + 1 = 8.50 and credit to 0 + 12.5 + 7 + 1 = 20.50. Entries that
    // are not posted count in both sums, and a negative amount is taken off.
    const QList<JournalEntryModel> entries{entry("E-001", "manual", -5, 0, 1), entry("E-002", "sales_return", 12.5, 12.5, 0),
                                           entry("E-003", std::nullopt, 0, 7, 2),
                                           entry("E-004", "transfer", 1, 1, std::nullopt)};
    const auto doc = printed([&entries](ReportPrintDone done) {
        LocalAdvancedPrintHelper::printJournalEntries(entries, QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"),
                                                      std::nullopt, done);
    });
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(matches(text, "Entry Count\\s+4\\b")) << text.toStdString();
    EXPECT_TRUE(matches(text, "Posted\\s+1\\b")) << "a flag of 0, 2 or none is not posted";
    EXPECT_TRUE(matches(text, "Total Debit\\s+8\\.50"));
    EXPECT_TRUE(matches(text, "Total Credit\\s+20\\.50"));
    EXPECT_TRUE(matches(PdfText::lineWith(text, "E-001"), "E-001\\s+2025-03-01\\s+d\\s+Manual\\s+-5\\.00\\s+0\\.00\\s+✓"))
        << PdfText::lineWith(text, "E-001").toStdString();
    // A type with no known name prints as its raw key, underscore included, and an entry that is
    // not posted gets a dash for the mark.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "E-002"), "sales_return\\s+12\\.50\\s+12\\.50\\s+–"));
    // The amount comes straight after the description "d", which shows that the type cell is
    // empty.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "E-003"), "\\bd\\s+0\\.00\\s+7\\.00\\s+–")) << "no type prints nothing";
    EXPECT_TRUE(matches(PdfText::lineWith(text, "E-004"), "transfer\\s+1\\.00\\s+1\\.00\\s+–"));
    // Only E-001 has the flag 1, so one mark is allowed on the whole paper.
    EXPECT_EQ(text.count(QStringLiteral("✓")), 1);
    EXPECT_TRUE(matches(PdfText::lineStartingWith(text, "Total"), "Total\\s+8\\.50\\s+20\\.50"));
    // The header dates are the period's.
    EXPECT_TRUE(text.contains(QStringLiteral("2025-03-01")) && text.contains(QStringLiteral("2025-03-31")));

    // Amounts in their column colours, the mark in green.
    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("-5.00"), QColor(0x21, 0x96, 0xF3)), 10);
    // Debit and credit each have their own colour, and the negative debit above keeps it instead
    // of turning red. Both amounts appear once on the page, so the word found is surely in the
    // right column.
    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("7.00"), QColor(0xFF, 0x98, 0x00)), 10);
}

TEST_F(JournalEntriesDocumentTest, OfThreeRowsOnlyTheSecondIsShaded) {
    const QList<JournalEntryModel> entries{entry("E-001", "manual", 1, 1, 1), entry("E-002", "manual", 1, 1, 1),
                                           entry("E-003", "manual", 1, 1, 1)};
    const auto doc = printed([&entries](ReportPrintDone done) {
        LocalAdvancedPrintHelper::printJournalEntries(entries, std::nullopt, std::nullopt, std::nullopt, done);
    });
    // Rendering and sampling must use the same scale, or the pixel read would lie outside the row
    // it is meant for.
    const double scale = 3.0;
    const QImage page = PdfText::render(doc.pdf, 0, scale);
    const QColor shade(QStringLiteral("#F9FAFB"));
    const QColor first = rowBackground(doc.pdf, page, QStringLiteral("E-001"), scale);
    const QColor second = rowBackground(doc.pdf, page, QStringLiteral("E-002"), scale);
    const QColor third = rowBackground(doc.pdf, page, QStringLiteral("E-003"), scale);
    EXPECT_EQ(first, QColor(Qt::white)) << first.name().toStdString();
    // Rendering may shift a colour value by one step, so the shade gets a tolerance of 1, while
    // plain white has to be exact.
    EXPECT_NEAR(second.red(), shade.red(), 1) << second.name().toStdString();
    EXPECT_NEAR(second.blue(), shade.blue(), 1);
    EXPECT_EQ(third, QColor(Qt::white)) << third.name().toStdString();
}

TEST_F(JournalEntriesDocumentTest, ArabicWordsAndTheOnlineBranchTitle) {
    JournalEntryModel posted;
    // The helper entry() does not fit this number: it reads a fifth character as the day, and
    // "JE-7" has only four. Date and description stay unset.
    posted.entryNumber = QStringLiteral("JE-7");
    posted.referenceType = QStringLiteral("manual");
    posted.totalDebit = 10;
    posted.totalCredit = 10;
    posted.isPosted = 1;
    const auto local = printed([&posted](ReportPrintDone done) {
        LocalAdvancedPrintHelper::printJournalEntries({posted}, std::nullopt, std::nullopt, std::nullopt, done);
    });
    // No language has been set so far in this test, and the paper is expected in Arabic
    // throughout.
    const QString arabic = PdfText::text(local.pdf);
    EXPECT_TRUE(arabic.contains(QStringLiteral("القيود اليومية"))) << arabic.toStdString();
    EXPECT_TRUE(arabic.contains(QStringLiteral("يدوي")));
    EXPECT_TRUE(arabic.contains(QStringLiteral("✓")));

    startServer();
    setLanguage(QStringLiteral("en"));
    const auto online = printed([&posted](ReportPrintDone done) {
        OnlineAdvancedPrintHelper::printJournalEntries(QList<JournalEntryModel>{posted}, std::nullopt, std::nullopt,
                                                       QStringLiteral("الشمال"), done);
    });
    const QString text = PdfText::text(online.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("القيود اليومية"))) << text.toStdString();
    // The word for branch and the branch's name are looked for separately, so the check does not
    // depend on the order in which right-to-left text is extracted.
    EXPECT_TRUE(text.contains(QStringLiteral("فرع")));
    EXPECT_TRUE(text.contains(QStringLiteral("الشمال")));
    EXPECT_FALSE(text.contains(QStringLiteral("Journal Entries")));
    // Only the title is fixed to Arabic; the type in the table follows the language and reads
    // "Manual".
    EXPECT_TRUE(text.contains(QStringLiteral("Manual")));
}

TEST_F(JournalEntriesDocumentTest, TitlesAndReferenceTypeNames) {
    EXPECT_EQ(JournalEntriesDocument::title(true, QStringLiteral("الشمال")), QStringLiteral("القيود اليومية - فرع الشمال"));
    // Without a branch, the dash and the word for branch are left out too.
    EXPECT_EQ(JournalEntriesDocument::title(true), QStringLiteral("القيود اليومية"));
    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(JournalEntriesDocument::title(false), QStringLiteral("Journal Entries"));
    // True as the first argument keeps the Arabic title even with English set.
    EXPECT_EQ(JournalEntriesDocument::title(true), QStringLiteral("القيود اليومية"));

    struct Case {
        const char* key;
        const char* ar;
        const char* en;
    };
    // "asset_purchase" has no name of its own and comes back as the key in both languages.
    const QList<Case> cases{{"manual", "يدوي", "Manual"},
                            {"sales_invoice", "مبيعات", "Sales"},
                            {"purchase_invoice", "مشتريات", "Purchases"},
                            {"receipt_voucher", "سند قبض", "Receipt Voucher"},
                            {"payment_voucher", "سند صرف", "Payment Voucher"},
                            {"salary", "رواتب", "Salaries"},
                            {"depreciation", "إهلاك", "Depreciation"},
                            {"period_closing", "إقفال", "Period Closing"},
                            {"opening_balance", "افتتاحي", "Opening Balance"},
                            {"reversal", "عكس", "Reversal"},
                            {"asset_purchase", "asset_purchase", "asset_purchase"}};
    // The language is switched twice for each key, so a name remembered from the earlier language
    // would show up here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        setLanguage(QStringLiteral("ar"));
        EXPECT_EQ(JournalEntriesDocument::_refTypeName(QString::fromLatin1(c.key)), QString::fromUtf8(c.ar));
        setLanguage(QStringLiteral("en"));
        EXPECT_EQ(JournalEntriesDocument::_refTypeName(QString::fromLatin1(c.key)), QString::fromUtf8(c.en));
    }
    // In Qt a null and an empty QString compare equal, so either satisfies this check for an entry
    // with no type.
    EXPECT_EQ(JournalEntriesDocument::_refTypeName(std::nullopt), QString());
}

}  // namespace
