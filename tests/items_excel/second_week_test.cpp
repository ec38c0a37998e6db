#include "items_excel_fixture.h"

#include <QRegularExpression>

namespace {

class SecondWeek : public ItemsExcelImportTest {};

// A formula saved with an empty value (<v></v>) is no price of 0, and the
// units sheet's quantity, which the local system does not import, is named
// in the summary instead of vanishing: each with its sheet, row and column.
TEST_F(SecondWeek, TheImportNotesAnEmptySavedFormulaAndEachQuantityItDoesNotKeep) {
    setLanguage("en");
    const qint64 shelf = category("مستورد");
    const SheetRows itemKeys{{}, {}, {"name_ar", "barcode"}, {}, {}};
    const SheetRows unitKeys{{}, {}, {"item_name_ar", "unit_name_ar", "unit_price", "quantity"}, {}, {}};
    const QString summary = importFile(
        writeWorkbook("empty_values.xlsx",
                      {{"items", itemKeys + SheetRows{{"شاي", "901"}}},
                       {"items_units", unitKeys + SheetRows{{"شاي", "كوب", Cell::emptyValued("2*3"), 0},
                                                            {"شاي", "علبة", 3, 40}}}}),
        shelf);
    EXPECT_EQ(rows("SELECT unit_name_ar, unit_price FROM items_units"), (QList<QVariantList>{{"علبة", 3.0}}))
        << "the cup's price was never calculated: no unit at 0" << summary.toStdString();
    const QStringList lines = summary.split('\n');
    const auto lineOf = [&](const QString& prefix) {
        const QStringList found = lines.filter(QRegularExpression("^" + QRegularExpression::escape(prefix)));
        return found.value(0);
    };
    EXPECT_TRUE(lineOf("• items_units, row 6, unit_price: ").contains("2*3")) << summary.toStdString();
    EXPECT_TRUE(lineOf("• items_units, row 7, quantity: ").contains("40")) << summary.toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM stock").toInt(), 0);
}

}  // namespace
