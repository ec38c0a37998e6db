/*
 * Checks the export of items to workbooks from two sides: the static functions of
 * ItemsCategoryExporter get records built in memory, and ItemsExcelController runs against rows in
 * the test database with scripted dialogs. Saved workbooks are read back through
 * XlsxWorkbookReader, and one is also checked as raw XML parts for sheet order, merged ranges and
 * styles. Row indices here start at 0, so rows[2] is sheet row 3, which holds the column keys, and
 * rows[5] is sheet row 6, the first one with data.
 */
#include "items_excel_fixture.h"

#include "controller/items_excel/items_excel_controller.h"
#include "data/data_source/local/items/local_items_excel_store.h"
#include "controller/items_excel/items_category_exporter.h"
#include "core/excel/xlsx_workbook_reader.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QXmlStreamReader>

namespace {

class ItemsExporterTest : public ItemsExcelTest {
protected:
    // Puts the same id in both category fields; a test that needs a record with just one clears
    // the other afterwards. The English name and the image path are derived from the Arabic name,
    // so expected cells follow from it. The English description stays unset and must come out as
    // an empty cell.
    static ItemsModel record(const QString& category, const QString& nameAr, const QList<ItemUnit>& units = {}) {
        ItemsModel m;
        m.categoriesId = category;
        m.itemsCategoriesId = category;
        m.itemsNameAr = nameAr;
        m.itemsNameEn = nameAr + " en";
        m.itemsDescriptionAr = QStringLiteral("وصف");
        m.itemsImage = QStringLiteral("/img/") + nameAr;
        m.itemsBarcode = QStringLiteral("6281000000017");
        m.units = units;
        return m;
    }
    // Price and quantity are passed as text, which lets a test hand over an empty price or a
    // fractional quantity.
    static ItemUnit unitOf(const QString& ar, const QString& price, const QString& quantity) {
        ItemUnit u;
        u.unitNameAr = ar;
        u.unitNameEn = ar + " en";
        u.unitPrice = price;
        u.quantity = quantity;
        return u;
    }
    static CategoriesModel categoryOf(const QString& id, const QString& ar, const QString& en = {}) {
        CategoriesModel c;
        c.id = id;
        c.nameAr = ar;
        c.nameEn = en;
        return c;
    }
    // Turns typed cells into text, so a number and its written form compare equal. A check on the
    // cell's type has to look at the raw row instead.
    static QStringList texts(const QVariantList& row) {
        QStringList out;
        for (const QVariant& v : row) out.append(XlsxSheet::cellText(v));
        return out;
    }
    // Every <name attr="..."> value of an XML part, in document order.
    static QStringList attributes(const QByteArray& xml, const QString& element, const QString& attribute) {
        // An element without the attribute adds an empty string, so the length of the list still
        // counts the elements. Malformed XML ends the loop early with what was collected so far.
        QStringList out;
        QXmlStreamReader r(xml);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == element) out.append(r.attributes().value(attribute).toString());
        }
        return out;
    }
};

// The three records mix two categories, and only the two of category "1" may appear. Each sheet
// has five heading rows before its data, so two items give 5 + 2 = 7 rows, and the two units of
// the first item also give 7.
TEST_F(ItemsExporterTest, WritesTheItemsAndUnitsSheetsOfOneCategory) {
    const QList<ItemsModel> items{
        record("1", "شاي", {unitOf("كوب", "", "5"), unitOf("علبة", "12.5", "2.5")}),
        record("2", "قهوة", {unitOf("كيس", "3", "1")}),
        record("1", "ماء"),
    };
    // The path is given without an extension; the returned path names the file really written.
    const QString saved = ItemsCategoryExporter::saveCategory("1", items, file("out"));
    EXPECT_EQ(saved, file("out.xlsx"));

    XlsxWorkbookReader reader;
    ASSERT_TRUE(reader.open(file("out.xlsx"))) << reader.error().toStdString();
    EXPECT_EQ(reader.sheetNames(), QStringList({"items", "items_units"}));
    const auto sheet = reader.sheet("items");
    ASSERT_TRUE(sheet.has_value());
    ASSERT_EQ(sheet->rows.size(), 7);
    EXPECT_EQ(texts(sheet->rows[0]).value(0), "📦 شيت الأصناف | Items Sheet");
    // The key row is what an import finds its columns by, so its names and their order are
    // compared in full.
    EXPECT_EQ(texts(sheet->rows[2]), QStringList({"name_ar", "name_en", "description_ar", "description_en", "image", "barcode"}));
    EXPECT_EQ(texts(sheet->rows[4]).value(5), "Barcode");
    EXPECT_EQ(texts(sheet->rows[5]), QStringList({"شاي", "شاي en", "وصف", "", "/img/شاي", "6281000000017"}));
    EXPECT_EQ(texts(sheet->rows[6]).value(0), "ماء");

    const auto units = reader.sheet("items_units");
    ASSERT_TRUE(units.has_value());
    ASSERT_EQ(units->rows.size(), 7) << "two unit rows for the item with two units, none for the one without";
    EXPECT_EQ(texts(units->rows[2]), QStringList({"item_name_ar", "unit_name_ar", "unit_name_en", "unit_price", "quantity"}));
    EXPECT_EQ(texts(units->rows[5]), QStringList({"شاي", "كوب", "كوب en", "0", "5"}));
    // A fractional price is kept as 12.5, while the quantity "2.5" is not a whole number and is
    // written as 0.
    EXPECT_EQ(texts(units->rows[6]), QStringList({"شاي", "علبة", "علبة en", "12.5", "0"}));
    // Looks at the raw cell because texts() would show "0" for a text zero as well.
    EXPECT_EQ(units->rows[5][3].typeId(), QMetaType::LongLong) << "an empty price is the number 0";

    // The package as XML: sheet order, merged banners, and the key row's style alone.
    const QByteArray workbook = zipPart(saved, "xl/workbook.xml");
    EXPECT_EQ(attributes(workbook, "sheet", "name"), QStringList({"items", "items_units"}));
    const QByteArray itemsXml = zipPart(saved, "xl/worksheets/sheet1.xml");
    const QByteArray unitsXml = zipPart(saved, "xl/worksheets/sheet2.xml");
    // The two banner rows span exactly the key columns: six keys end at F on the items sheet, five
    // end at E on the units sheet.
    EXPECT_EQ(attributes(itemsXml, "mergeCell", "ref"), QStringList({"A1:F1", "A2:F2"}));
    EXPECT_EQ(attributes(unitsXml, "mergeCell", "ref"), QStringList({"A1:E1", "A2:E2"}));

    const QByteArray styles = zipPart(saved, "xl/styles.xml");
    const QStringList fills = attributes(styles, "fgColor", "rgb");
    const QStringList xfFonts = attributes(styles, "xf", "fontId");
    // Walks the cells of one sheet and separates the key row from the rest by cell reference: "A3"
    // has two characters and ends in 3, while "A13" is too long to match. Key cells need a style
    // index other than 0, the default format, and the other cells must carry none or 0. The fill
    // is then looked up among the colors of the styles part, with "FF" in front as the opaque
    // alpha value.
    const auto keyStyle = [&](const QByteArray& xml, int columns, const QString& fill) {
        QXmlStreamReader r(xml);
        QSet<QString> keyStyles;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement() || r.name() != QLatin1String("c")) continue;
            const QString ref = r.attributes().value("r").toString();
            const QString s = r.attributes().value("s").toString();
            if (ref.endsWith(QLatin1String("3")) && ref.size() == 2) {
                EXPECT_FALSE(s.isEmpty() || s == "0") << ref.toStdString();
                keyStyles.insert(s);
            } else {
                EXPECT_TRUE(s.isEmpty() || s == "0") << "unstyled: " << ref.toStdString();
            }
        }
        // One shared style index for the whole key row; a sheet without key cells would leave the
        // set empty and fail here too.
        EXPECT_EQ(keyStyles.size(), 1);
        EXPECT_TRUE(fills.contains("FF" + fill)) << fill.toStdString();
        (void)columns;
    };
    keyStyle(itemsXml, 6, "10B981");
    keyStyle(unitsXml, 5, "F59E0B");
    EXPECT_TRUE(styles.contains("<b/>"));
    EXPECT_TRUE(styles.contains("FFFFFFFF"));
    EXPECT_GE(xfFonts.size(), 2);
    EXPECT_EQ(QDir(tempPath()).entryList(QDir::Files | QDir::Hidden), QStringList({"out.xlsx"})) << "no temporary file left";
}

// The extension test is case-sensitive: "out.xlsx" stays as it is, but "out.XLSX" gets a second,
// lower-case extension.
TEST_F(ItemsExporterTest, NamesFilesSafely) {
    const struct {
        const char* typed;
        const char* saved;
    } paths[] = {{"/x/out", "/x/out.xlsx"}, {"/x/out.XLSX", "/x/out.XLSX.xlsx"}, {"/x/out.xlsx", "/x/out.xlsx"}};
    for (const auto& p : paths)
        EXPECT_EQ(ItemsCategoryExporter::withXlsxExtension(p.typed), QString::fromUtf8(p.saved));

    // The Arabic name wins over the English one, a name of blanks counts as empty, and "category"
    // is the last resort. Each character a file name may not hold becomes one underscore, so "Hot:
    // Drinks?" turns into "Hot_ Drinks_", with the inner space kept.
    const struct {
        const char* ar;
        const char* en;
        const char* file;
    } names[] = {{"مشروبات/باردة", "", "مشروبات_باردة.xlsx"},
                 {"   ", "  ", "category.xlsx"},
                 {"", "", "category.xlsx"},
                 {"", "Hot: Drinks?", "Hot_ Drinks_.xlsx"},
                 {"a\\b/c:d*e?f\"g<h>i|j", "x", "a_b_c_d_e_f_g_h_i_j.xlsx"},
                 {"  شاي  ", "Tea", "شاي.xlsx"}};
    for (const auto& n : names)
        EXPECT_EQ(ItemsCategoryExporter::suggestedFileName(categoryOf("1", n.ar, n.en)), QString::fromUtf8(n.file)) << n.ar;
}

// Category 2 has no items and gets no file, so four categories give three files. Categories 1 and
// 3 share a name, and the later one gets its id appended. Category 4 has no Arabic name and is
// saved under its English one.
TEST_F(ItemsExporterTest, FolderModeWritesOneFilePerCategoryWithItems) {
    const QList<CategoriesModel> categories{categoryOf("1", "مشروبات"), categoryOf("2", "فارغة"),
                                            categoryOf("3", "مشروبات"), categoryOf("4", "", "Snacks")};
    QList<ItemsModel> items{record("1", "شاي"), record("3", "قهوة"), record("4", "بسكويت")};
    // A server record may carry only one of the two category ids.
    items[2].categoriesId.reset();
    const QString folder = file("exports/new");
    const QString text = ItemsCategoryExporter::saveAllToFolder(categories, items, folder);
    EXPECT_EQ(text, QDir::toNativeSeparators(folder) + "  (3 ملف)");
    QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // Both lists are sorted the same way, so the comparison does not depend on the order in which
    // the folder is listed.
    written.sort();
    QStringList expected{"Snacks.xlsx", "مشروبات.xlsx", "مشروبات_3.xlsx"};
    expected.sort();
    EXPECT_EQ(written, expected) << "the later of two same-named categories keeps its own file";
    XlsxWorkbookReader reader;
    ASSERT_TRUE(reader.open(QDir(folder).filePath("مشروبات_3.xlsx")));
    // value(5) yields an empty row if the sheet is too short, so a missing item fails the
    // comparison instead of reading out of range. The item found proves that the suffixed file
    // belongs to category 3.
    EXPECT_EQ(reader.sheet("items")->rows.value(5).value(0).toString(), "قهوة");

    setLanguage("en");
    // The items passed in all belong to other categories, so the count is 0 and no file appears.
    const QString none = ItemsCategoryExporter::saveAllToFolder({categoryOf("2", "فارغة")}, items, file("empty"));
    EXPECT_EQ(none, QDir::toNativeSeparators(file("empty")) + "  (0 files)");
    EXPECT_TRUE(QDir(file("empty")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Goes through the four ways an export can end: nothing to export, a cancelled picker, a saved
// file and a path that cannot be written.
TEST_F(ItemsExporterTest, ControllerExportsThePickedCategoryFromTheDatabase) {
    ItemsExcelController c(std::make_unique<LocalItemsExcelStore>());
    c.exportItemsToExcel();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, "لا توجد فئات للتصدير");

    dialogs->clear();
    const qint64 drinks = category("مشروبات", "Drinks");
    category("حلويات", "Sweets");
    const qint64 tea = item(drinks, "شاي", "111");
    unit(tea, "كوب", "Cup", 2.5, 9);

    // An empty choice stands for a picker closed without a selection.
    exportDialogs->choice.reset();
    c.exportItemsToExcel();
    EXPECT_EQ(exportDialogs->offered.size(), 2);
    EXPECT_EQ(dialogs->count(), 0) << "a cancelled picker ends silently";
    EXPECT_FALSE(c.isExporting());

    QSignalSpy spy(&c, &ItemsExcelController::exportStateChanged);
    // The flag is read inside the signal handler, so it has to change before the signal goes out.
    // The exact list also rules out an additional signal in between.
    QList<bool> states;
    QObject::connect(&c, &ItemsExcelController::exportStateChanged, [&] { states.append(c.isExporting()); });
    exportDialogs->choice = QString::number(drinks);
    exportDialogs->savePath = file("drinks");
    c.exportItemsToExcel();
    EXPECT_EQ(exportDialogs->suggested, "مشروبات.xlsx");
    EXPECT_EQ(states, QList<bool>({true, false}));
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    // The path reads left to right inside the Arabic sentence.
    EXPECT_EQ(dialogs->lastRequest().message, "📁 " + txt("1964") + "\n" + ltrIsolate(file("drinks.xlsx")));
    XlsxWorkbookReader reader;
    ASSERT_TRUE(reader.open(file("drinks.xlsx")));
    EXPECT_EQ(texts(reader.sheet("items_units")->rows.value(5)), QStringList({"شاي", "كوب", "Cup", "2.5", "9"}));

    // A file that cannot be created ends in the error dialog and resets the flags.
    dialogs->clear();
    // "blocker" is a plain file, so no folder can exist beneath it and creating the workbook has
    // to fail.
    writeBytes("blocker", "x");
    exportDialogs->savePath = file("blocker/inside/out.xlsx");
    c.exportItemsToExcel();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    // Only the start is compared, since the text after the line break is not fixed by this test.
    EXPECT_TRUE(dialogs->lastRequest().message.startsWith(txt("1965") + "\n"));
    EXPECT_FALSE(c.isExporting());
    EXPECT_TRUE(c.exportProgress().isEmpty());
}

}  // namespace
