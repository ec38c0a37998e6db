// A sheet written with an Arabic keyboard: prices, quantities and barcodes in
// Arabic-Indic or Persian digits, with the Arabic decimal separator, are the
// numbers they write, and the barcode is kept in 0-9.
#include "items_excel_fixture.h"

namespace {

class ArabicDigits : public ItemsExcelImportTest {};

}  // namespace

TEST_F(ArabicDigits, AnImportedPriceQuantityAndBarcodeAreTheNumbersTheDigitsWrite) {
    setLanguage("en");
    const SheetRows itemKeys{{}, {}, {"name_ar", "barcode"}, {}, {}};
    const SheetRows unitKeys{{}, {}, {"item_name_ar", "unit_name_ar", "unit_price", "quantity"}, {}, {}};
    const struct {
        const char* digits;
        const char* barcode;
        const char* price;
        const char* quantity;
    } cases[] = {
        {"ASCII", "6281000123", "123.50", "12"},
        {"Arabic-Indic", "٦٢٨١٠٠٠١٢٤", "١٢٣٫٥٠", "١٢"},
        {"Arabic-Indic with a point", "٦٢٨١٠٠٠١٢٥", "١٢٣.٥", "١٢"},
        {"Eastern Arabic-Indic", "۶۲۸۱۰۰۰۱۲۶", "۱۲۳٫۵", "۱۲"},
        {"Arabic-Indic with the thousands separator", "٦٢٨١٠٠٠١٢٧", "١٬١٢٣٫٥", "١٢"},
    };
    const QStringList barcodes{"6281000123", "6281000124", "6281000125", "6281000126", "6281000127"};
    const double prices[] = {123.5, 123.5, 123.5, 123.5, 1123.5};
    int n = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.digits);
        const qint64 target = category(QString("أرقام %1").arg(n + 1));
        const QString summary = importFile(writeWorkbook(QString("digits%1.xlsx").arg(n + 1),
                                                         {{"items", itemKeys + SheetRows{{"شاي", k.barcode}}},
                                                          {"items_units", unitKeys + SheetRows{{"شاي", "كوب", k.price, k.quantity}}}}),
                                           target);
        const QList<QVariantList> stored =
            rows("SELECT i.barcode, u.unit_price FROM items i JOIN items_units u ON u.items_id = i.id "
                 "WHERE i.categories_id = ?",
                 {target});
        ASSERT_EQ(stored.size(), 1) << summary.toStdString();
        EXPECT_EQ(stored[0][0].toString(), barcodes[n]);
        EXPECT_DOUBLE_EQ(stored[0][1].toDouble(), prices[n]) << summary.toStdString();
        // Stock starts at 0: the note names the quantity the sheet wrote.
        EXPECT_TRUE(summary.contains("the quantity 12 was not imported")) << summary.toStdString();
        EXPECT_FALSE(summary.contains("unit_price")) << summary.toStdString();
        ++n;
    }
}

// A quantity that is no whole number in Arabic-Indic digits with both Arabic
// separators is left out as every other quantity of the sheet is: "not
// imported", never "stored as 0".
TEST_F(ArabicDigits, AQuantityThatIsNoWholeNumberIsSaidNotImportedAsTheOthers) {
    setLanguage("en");
    const SheetRows itemKeys{{}, {}, {"name_ar"}, {}, {}};
    const SheetRows unitKeys{{}, {}, {"item_name_ar", "unit_name_ar", "unit_price", "quantity"}, {}, {}};
    const qint64 target = category("كسور");
    const QString summary = importFile(writeWorkbook("fraction.xlsx", {{"items", itemKeys + SheetRows{{"شاي"}, {"قهوة"}}},
                                                                       {"items_units", unitKeys + SheetRows{
                                                                                           {"شاي", "كوب", "5", "١٢"},
                                                                                           {"قهوة", "كيس", "7", "١٬٢٣٤٫٥"}}}}),
                                       target);
    EXPECT_TRUE(summary.contains("the quantity 12 was not imported")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("the quantity ١٬٢٣٤٫٥ was not imported")) << summary.toStdString();
    EXPECT_FALSE(summary.contains("stored as 0")) << summary.toStdString();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM items_units u JOIN items i ON i.id = u.items_id WHERE i.categories_id = ? "
                   "AND u.quantity = 0",
                   {target})
                  .value(0)
                  .value(0)
                  .toInt(),
              2);
}
