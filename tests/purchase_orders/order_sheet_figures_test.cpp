// The purchase order's sheet shows a whole quantity and a whole rate as
// such ("100", "15%"), a fraction as it is.
#include "purchase_orders_fixture.h"

#include "widget/purchase_orders/purchase_order_sheet.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>

namespace {

class LastControls : public PurchaseOrdersTest {};

TEST_F(LastControls, TheOrderSheetShowsQuantitiesAndRatesAsTheirKind) {
    struct Case {
        double quantity, discountPercent;
        const char* quantityShown;
        const char* discountShown;
    };
    for (const Case c : {Case{100, 5, "100", "(5%)"}, Case{2.5, 7.5, "2.5", "(7.5%)"}}) {
        SCOPED_TRACE(c.quantityShown);
        PurchaseOrderModel order;
        order.orderNumber = QStringLiteral("PO-1");
        order.status = QStringLiteral("draft");
        order.totalAmount = 200;
        order.discountPercent = c.discountPercent;
        order.discountAmount = 10;
        order.taxPercent = 15;
        order.taxAmount = 28.5;
        order.finalAmount = 218.5;
        PurchaseOrderItemModel line;
        line.productName = QStringLiteral("Rice");
        line.quantity = c.quantity;
        line.unitPrice = 2;
        line.totalPrice = 200;
        order.items = {line};
        PurchaseOrderSheet sheet(order, std::nullopt, QImage(), true);
        QAbstractItemModel* m = sheet.itemsTable()->model();
        EXPECT_EQ(m->index(0, PurchaseOrderSheetItemsModel::Qty).data().toString(), QString::fromLatin1(c.quantityShown));
        EXPECT_TRUE(sheet.discountLabel()->text().contains(QString::fromLatin1(c.discountShown)))
            << sheet.discountLabel()->text().toStdString();
        bool taxShown = false;
        for (QLabel* l : sheet.taxRow()->findChildren<QLabel*>()) taxShown = taxShown || l->text().contains("(15%)");
        EXPECT_TRUE(taxShown);
    }
}

}  // namespace
