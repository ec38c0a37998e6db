/*
 * Checks how an xlsx workbook is opened and how its cells come out as values and as text. A
 * prepared package covers sheet names, gaps between rows and cells, and cached formula text; a
 * generated workbook covers number formatting; a set of unusable files covers refusal. Rows are
 * indexed from zero, so sheet row 6 is rows[5], and sizes are asserted before fixed positions are
 * read.
 */
#include "items_excel_fixture.h"

#include "core/excel/xlsx_workbook_reader.h"

namespace {

using XlsxReaderTest = ItemsExcelTest;

// One text is appended for each cell, so comparing the lists also checks the row's length and the
// order of its columns.
QStringList textsOf(const QVariantList& row) {
    QStringList out;
    for (const QVariant& v : row) out.append(XlsxSheet::cellText(v));
    return out;
}

TEST_F(XlsxReaderTest, ReadsAHandMadePackageByRelationshipsAndReferences) {
    XlsxWorkbookReader reader;
    ASSERT_TRUE(reader.open(fixture("handmade_items.xlsx"))) << reader.error().toStdString();
    EXPECT_EQ(reader.sheetNames(), QStringList({"notes", "items", "items_units"}));

    const auto items = reader.sheet("items");
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->rows.size(), 8);
    // Rows the package leaves out are empty rows at their own positions.
    for (int left : {0, 1, 3, 4, 6}) EXPECT_TRUE(items->rows[left].isEmpty()) << "row " << left + 1;
    // Header texts come back with their spaces and letter case as they stand in the sheet; the
    // reader does no trimming or case folding.
    EXPECT_EQ(textsOf(items->rows[2]), QStringList({"name_ar", " Barcode ", "NAME_EN"}));
    const QVariantList& tea = items->rows[5];
    // Column D is empty but still holds its place as a null value, so the cell after it stays at
    // index 4.
    ASSERT_EQ(tea.size(), 5);
    EXPECT_EQ(tea[0].toString(), "شاي") << "runs joined, phonetic hint left out";
    EXPECT_EQ(XlsxSheet::cellText(tea[1]), "6281000000017");
    EXPECT_EQ(tea[2].toString(), "Tea");
    EXPECT_TRUE(tea[3].isNull());
    EXPECT_EQ(tea[4].toString(), "شاي") << "a formula gives its cached text";
    // Cells without a reference follow one another from column A.
    EXPECT_EQ(textsOf(items->rows[7]), QStringList({"قهوة", "5", "true"}));
    EXPECT_EQ(items->rows[7][1].typeId(), QMetaType::LongLong);

    const auto units = reader.sheet("items_units");
    ASSERT_TRUE(units.has_value());
    EXPECT_EQ(textsOf(units->rows[5]), QStringList({"شاي", "كوب", "2.5", "5"}));
    EXPECT_EQ(textsOf(units->rows[6]), QStringList({"قهوة", "كيس", "1500", "2.5"}));
    EXPECT_FALSE(reader.sheet("Items").has_value()) << "sheet names are exact";
}

TEST_F(XlsxReaderTest, WholeNumbersReadWithoutFractionOrExponent) {
    // Long and round numbers are the telling cases: QString::number at its default precision would
    // turn 6281000000017 into 6.281e+12 and 1e6 into 1e+06.
    const struct {
        double written;
        const char* text;
    } cases[] = {{5, "5"},     {6281000000017.0, "6281000000017"}, {2.5, "2.5"}, {-3, "-3"},
                 {0.1, "0.1"}, {1e6, "1000000"},                  {0, "0"},     {12.0, "12"}};
    SheetRows row(1);
    for (const auto& c : cases) row[0].append(Cell(c.written));
    const QString path = writeWorkbook("numbers.xlsx", {{"n", row}});
    XlsxWorkbookReader reader;
    ASSERT_TRUE(reader.open(path)) << reader.error().toStdString();
    const auto sheet = reader.sheet("n");
    ASSERT_TRUE(sheet && sheet->rows.size() == 1);
    // value(i) returns a null QVariant past the end of the row, so a missing cell fails its
    // comparison instead of reading out of range.
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(XlsxSheet::cellText(sheet->rows[0].value(i)), QString::fromLatin1(cases[i].text)) << cases[i].written;
}

TEST_F(XlsxReaderTest, RefusesFilesThatAreNoXlsxPackage) {
    const QString zipPath = writeZipWithoutWorkbook("other.zip.xlsx");
    const QString cases[] = {
        writeBytes("text.xlsx", "name_ar,barcode\nشاي,1\n"),
        zipPath,
        // The older binary form starts with the compound-document signature.
        writeBytes("old.xls", QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0')),
        writeBytes("empty.xlsx", QByteArray()),
        file("missing.xlsx"),
    };
    // Each path gets its own reader, so an error left by one file cannot satisfy the check for the
    // next.
    for (const QString& path : cases) {
        XlsxWorkbookReader reader;
        EXPECT_FALSE(reader.open(path)) << path.toStdString();
        EXPECT_FALSE(reader.error().isEmpty()) << path.toStdString();
        EXPECT_TRUE(reader.sheetNames().isEmpty()) << path.toStdString();
    }
}

}  // namespace
