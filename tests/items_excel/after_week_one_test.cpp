/*
 * Runs imports of small workbooks in English and then in Arabic, and checks both what reached the
 * database and what the summary told the user. A table of cases gives the rows of the two sheets,
 * the items and units expected in the target category, the number of skipped items and the notes
 * expected. One loop writes each case to a workbook, imports it into a fresh category, compares
 * the stored rows and then reads the summary line by line. Imported rows are deleted after each
 * case, because the same barcodes come back in the next language and would count as taken.
 */
#include "items_excel_fixture.h"

#include "core/localization/my_translation.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Hides the base importFile with a version that also counts the dialogs, so every import run
// through this fixture gets that check.
class AfterWeekOne : public ItemsExcelImportTest {
protected:
    // Each import ends in one summary.
    QString importFile(const QString& path, qint64 categoryId) {
        // The qualified name is needed: a plain importFile would call this method again without
        // end. The base version clears the recorded dialogs before it starts, so the count below
        // covers this import alone.
        const QString summary = ItemsExcelImportTest::importFile(path, categoryId);
        EXPECT_EQ(dialogs->count(), 1);
        return summary;
    }
};

// A value the import refused or changed: its line in the summary names the
// sheet, the row as the sheet shows it and the column, and holds these texts.
struct ExpectedNote {
    const char* sheet;
    // Counted from 1. The key rows below take up five rows, so the first data row is 6 and the
    // second is 7.
    int row;
    const char* column;
    // Each text must occur somewhere in the line after its prefix; their order is not checked.
    QStringList holds;
};

TEST_F(AfterWeekOne, TheImportRefusesWhatTheItemFormWouldAndListsEachValueWithItsRowAndColumn) {
    const qint64 shelf = category("قديم", "Old");
    // This item lies outside the target categories, so a clash with its barcode 333 shows that
    // barcodes are compared across categories. The cleanup at the end of each case leaves it in
    // place.
    item(shelf, "حليب", "333");
    // A marker for the expected table, not a barcode: where it stands, the stored barcode must be
    // a valid EAN-13 code made by the import.
    const QString newBarcode = "<new>";
    // Five leading rows with the column keys in the third. Cases append their data rows, which
    // therefore start at row 6 of the sheet.
    const SheetRows itemKeys{{}, {}, {"name_ar", "name_en", "description_ar", "barcode"}, {}, {}};
    const SheetRows unitKeys{{}, {}, {"item_name_ar", "unit_name_ar", "unit_price"}, {}, {}};
    // Ten characters over the limit of 50 that the notes quote. The 51-character description in
    // the same case is just one over.
    const QString tooLong(60, QChar(u'ش'));
    const struct {
        const char* what;
        SheetRows items;
        SheetRows unitRows;
        QList<QStringList> stored;  // name_ar, name_en, description_ar, barcode
        QList<QVariantList> units;  // item name_ar, unit_name_ar, unit_price
        // Counts items left out, not values refused. The long-name case has three notes but skips
        // one item: a refused name_ar drops the row, while a refused name_en or description_ar is
        // only left empty.
        int skipped;
        // The list is complete: its size is compared with the number of note lines. In the first
        // case the unit of the refused second item is dropped without a note of its own.
        QList<ExpectedNote> notes;
    } cases[] = {
        {"a barcode on two rows of the workbook names the first row's item only",
         itemKeys + SheetRows{{"شاي", "", "", "111"}, {"قهوة", "", "", "111"}, {"ماء", "", "", "222"}},
         unitKeys + SheetRows{{"قهوة", "كيس", 4}},
         {{"شاي", "", "", "111"}, {"ماء", "", "", "222"}},
         {},
         1,
         {{"items", 7, "barcode", {"111", "6"}}}},
        {"a barcode an existing item carries is not given to a second item",
         itemKeys + SheetRows{{"شاي", "", "", "333"}, {"قهوة", "", "", "444"}},
         unitKeys,
         {{"قهوة", "", "", "444"}},
         {},
         1,
         {{"items", 6, "barcode", {"333", "حليب"}}}},
        {"a negative price is refused, the item keeps its other units",
         itemKeys + SheetRows{{"شاي", "", "", "501"}},
         unitKeys + SheetRows{{"شاي", "كوب", -5}, {"شاي", "علبة", 3}},
         {{"شاي", "", "", "501"}},
         {{"شاي", "علبة", 3.0}},
         0,
         {{"items_units", 6, "unit_price", {"-5"}}}},
        {"a formula never calculated is no price of 0 and no barcode",
         itemKeys + SheetRows{{"شاي", "", "", "601"}, {"قهوة", "", "", Cell::uncalculated("D6+1")}},
         unitKeys + SheetRows{{"شاي", "كوب", Cell::uncalculated("2*3")}, {"شاي", "علبة", 3}},
         {{"شاي", "", "", "601"}, {"قهوة", "", "", newBarcode}},
         {{"شاي", "علبة", 3.0}},
         0,
         {{"items_units", 6, "unit_price", {"2*3"}}, {"items", 7, "barcode", {"D6+1"}}}},
        {"a name longer than the item form allows is refused with the form's limit, not cut",
         itemKeys + SheetRows{{tooLong, "Tea", "", "701"},
                              {"قهوة", QString(60, QChar('x')), QString(51, QChar('d')), "702"},
                              {"ماء", "Water", "", "703"}},
         unitKeys + SheetRows{{"قهوة", "كيس", 2}},
         {{"قهوة", "", "", "702"}, {"ماء", "Water", "", "703"}},
         {{"قهوة", "كيس", 2.0}},
         1,
         {{"items", 6, "name_ar", {"60", "50"}}, {"items", 7, "name_en", {"60", "50"}},
          {"items", 7, "description_ar", {"51", "50"}}}},
        {"a units row whose item the sheet lacks is listed",
         itemKeys + SheetRows{{"شاي", "", "", "801"}},
         unitKeys + SheetRows{{"شاي", "كوب", 2}, {"شاى", "كيس", 1}},
         {{"شاي", "", "", "801"}},
         {{"شاي", "كوب", 2.0}},
         0,
         {{"items_units", 7, "item_name_ar", {"شاى"}}}},
    };
    int n = 0;
    for (const QString language : {"en", "ar"}) {
        setLanguage(language);
        const QString rowWord = language == "ar" ? "الصف" : "row";
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(k.what) + " (" + language.toStdString() + ")");
            // n runs on across both languages, so the six cases give categories and workbook names
            // 1 to 12 and no pass reuses another's.
            const qint64 target = category(QString("مستورد %1").arg(++n));
            const QString summary =
                importFile(writeWorkbook(QString("case%1.xlsx").arg(n), {{"items", k.items}, {"items_units", k.unitRows}}), target);

            // Ordered by id, so the rows are compared in the order they were inserted, which the
            // expected lists give as the sheet's order.
            const QList<QVariantList> got = rows("SELECT name_ar, name_en, description_ar, barcode FROM items "
                                                 "WHERE categories_id = ? ORDER BY id",
                                                 {target});
            EXPECT_EQ(got.size(), k.stored.size()) << summary.toStdString();
            // Both bounds are needed: the size check above does not stop the test, and a wrong
            // size would otherwise index past the shorter list.
            for (int i = 0; i < got.size() && i < k.stored.size(); ++i) {
                // toString turns a NULL into an empty text, so an empty cell may be stored as
                // either.
                for (int col = 0; col < 3; ++col) EXPECT_EQ(got[i][col].toString(), k.stored[i][col]);
                if (k.stored[i][3] == newBarcode) {
                    EXPECT_TRUE(validEan13(got[i][3].toString())) << got[i][3].toString().toStdString();
                } else {
                    EXPECT_EQ(got[i][3].toString(), k.stored[i][3]);
                }
            }
            EXPECT_EQ(rows("SELECT items.name_ar, unit_name_ar, unit_price FROM items_units JOIN items ON items.id = "
                           "items_units.items_id WHERE categories_id = ? ORDER BY items_units.id",
                           {target}),
                      k.units);

            // The first line is a headline, the second the count of added items, and the third the
            // count of skipped ones if there are any. value() gives an empty text for a missing
            // line, so a short summary fails a check instead of crashing.
            const QStringList lines = summary.split('\n');
            EXPECT_TRUE(lines.value(1).startsWith(QString("• %1 ").arg(k.stored.size()))) << summary.toStdString();
            // Compares two truths, so a warning line that appears with nothing skipped fails as
            // well.
            EXPECT_EQ(lines.value(2).startsWith("⚠️ "), k.skipped > 0) << summary.toStdString();
            if (k.skipped > 0) {
                // The spaces around the number keep 1 from matching inside 11.
                EXPECT_TRUE(lines.value(2).contains(QString(" %1 ").arg(k.skipped))) << summary.toStdString();
            }
            for (const ExpectedNote& note : k.notes) {
                // For the first case in English this gives "• items, row 7, barcode: ".
                const QString prefix = QString("• %1, %2 %3, %4: ").arg(note.sheet, rowWord).arg(note.row).arg(note.column);
                const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(prefix); });
                EXPECT_NE(line, lines.end()) << prefix.toStdString() << " in\n" << summary.toStdString();
                // The expectation above only records the miss; going on would dereference the end
                // iterator.
                if (line == lines.end()) continue;
                for (const QString& text : note.holds) EXPECT_TRUE(line->contains(text)) << line->toStdString();
            }
            // Finds lines of the form sheet, word and row number, column, in either language.
            // Equal counts mean that no value was noted beyond the expected ones.
            EXPECT_EQ(lines.filter(QRegularExpression("^• .*, .* \\d+, ")).size(), k.notes.size()) << summary.toStdString();
            // The next case and language start from the shelf alone.
            run("DELETE FROM items_units WHERE items_id IN (SELECT id FROM items WHERE categories_id = ?)", {target});
            // Comes after the units, whose delete finds them through these items.
            run("DELETE FROM items WHERE categories_id = ?", {target});
        }
    }
}

}  // namespace
