// A store voucher's quantity typed with an Arabic keyboard: Arabic-Indic or
// Persian digits and the Arabic point are the quantity they write, in the
// stock and in the stored voucher.
#include "voucher_screen_fixture.h"

#include "support/window_input.h"
#include "widget/general/number_field.h"

namespace {

class CashierHandsStoreVoucher : public VoucherScreenTest {};

TEST_F(CashierHandsStoreVoucher, AQuantityInArabicDigitsMovesTheStockItWrites) {
    department();
    const qint64 rice = storeItem("ABC-0001", "Rice", 4);
    ASSERT_NO_FATAL_FAILURE(openVouchersTab("/localWarehouseView"));
    const struct {
        const char* typed;
        double stock;  // after the voucher
        const char* stored;
    } cases[] = {{"١٠", 14, "10"}, {"۲٫۵", 16.5, "2.5"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        dialogs->clear();
        click("warehouseVouchersIn");
        ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
        fillLine(0, 0, QString());
        auto* quantity = find<QLineEdit>("warehouseVoucherQty_0");
        ASSERT_NE(quantity, nullptr);
        EXPECT_TRUE(NumberField::isMarked(quantity));
        // Key by key, as an Arabic keyboard writes them.
        WindowInput::typeInto(quantity, QString::fromUtf8(k.typed));
        click("warehouseDialogSave");
        ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == txt("139"); }))
            << dialogs->lastRequest().message.toStdString();
        ASSERT_TRUE(waitFor([&] { return dialog() == nullptr; }));
        EXPECT_DOUBLE_EQ(stockOf(rice), k.stock);
        const QString items = scalar("SELECT items FROM warehouse_transactions ORDER BY id DESC LIMIT 1").toString();
        EXPECT_TRUE(items.contains(QStringLiteral("\"quantity\":\"%1\"").arg(QLatin1String(k.stored)))) << items.toStdString();
    }
}

}  // namespace
