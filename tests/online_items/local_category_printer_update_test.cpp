/*
 * Checks the local printer update directly on the database, without any screen. It adds a category
 * with a network printer, overwrites the settings and reads the row back through the same model
 * the list uses, then tries an id that has no row.
 */
#include "core/services/sqlite_service.h"
#include "data/data_source/local/categories/local_categories_data.h"
#include "data/data_source/local/categories/local_category_printer_update.h"
#include "data/model/categories_model.h"
#include "support/navo_test.h"

namespace {

class LocalCategoryPrinterUpdateTest : public NavoTest {};

TEST_F(LocalCategoryPrinterUpdateTest, StoresThePrinterAsSavedSoAClearedNameStaysCleared) {
    ASSERT_TRUE(SqliteService::db().isOpen());
    LocalCategoriesData data;
    const qint64 id = data.addData({{"name_ar", "مشروبات"}, {"name_en", "Drinks"}, {"printer_name", "Bar"},
                                    {"printer_ip", "10.0.0.9"}, {"printer_type", "network"}, {"enable_printing", 1}});
    ASSERT_GT(id, 0);

    // Switched to Bluetooth with the name cleared: no IP, no name, an address.
    const QVariantMap r = LocalCategoryPrinterUpdate::updatePrinterSettings(false, QString::number(id), QString(),
                                                                            "00:11:22:33:44:55", QString(), "bluetooth");
    EXPECT_EQ(r.value("status").toString(), QString("success"));

    // Read back as the next load of the list reads it.
    CategoriesModel stored;
    for (const QVariant& row : data.getData())
        if (row.toMap().value("id").toLongLong() == id) stored = CategoriesModel::fromJson(row.toMap());
    EXPECT_EQ(stored.printerName.value_or("?"), QString(""));
    EXPECT_EQ(stored.printerIp.value_or("?"), QString(""));
    EXPECT_EQ(stored.printerMacAddress.value_or(""), QString("00:11:22:33:44:55"));
    EXPECT_EQ(stored.printerType.value_or(""), QString("bluetooth"));
    // The fallback is the opposite of the expected value, so a missing flag fails here instead of
    // passing as false.
    EXPECT_FALSE(stored.enablePrinting.value_or(true));

    // An update that matches no row must report failure, even though the statement itself has
    // nothing wrong with it.
    EXPECT_EQ(LocalCategoryPrinterUpdate::updatePrinterSettings(true, "9999", "", "", "", "network").value("status"),
              QVariant("failure"));
}

}  // namespace
