/*
 * Clicks and types through the purchase order form's item picker: it selects the rice, reads the
 * units offered, tries to add it without a price and then adds it with one. The picker's widgets
 * and the form controller's item list are checked side by side, so a refused step must show a
 * message card and also leave the list empty.
 */
#include "shop_meets_fixture.h"

#include "routes/purchase_orders_routes.h"
#include "support/window_input.h"
#include "widget/purchase_orders/purchase_order_form_page.h"
#include "widget/purchase_orders/purchase_order_form_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

// The purchase order's item picker offers only the item's own units and
// refuses the step while the required unit price is empty.
TEST_F(WhatTheShopMeets, TheOrderPickerOffersOnlyTheItemsUnitsAndWantsItsPrice) {
    setLanguage("en");
    addUnit(rice, "كرتون 12", "carton 12", 140, 100);
    openOn({PurchaseOrdersRoutes::localPurchaseOrdersAdd(), RealScreens::standIn("/local-purchase-orders"),
            RealScreens::standIn("/localHome")},
           "/local-purchase-orders_add");
    auto* p = page<PurchaseOrderFormPage>();
    ASSERT_NE(p, nullptr);
    WindowInput::click(p->addItemButton());
    RealScreens::settle();
    ItemPickerDialog* d = p->picker();
    ASSERT_NE(d, nullptr);
    QListView* list = d->list();
    // Stays at -1 when no row starts with the rice's name, so the check below stops the test
    // before a click on an invalid index.
    int riceRow = -1;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        if (list->model()->index(r, 0).data().toString().startsWith(QStringLiteral("أرز"))) riceRow = r;
    ASSERT_GE(riceRow, 0);
    WindowInput::click(list->viewport(), list->visualRect(list->model()->index(riceRow, 0)).center());
    RealScreens::settle();

    QComboBox* units = d->unitBox();
    ASSERT_TRUE(units->isVisible());
    QStringList offered;
    for (int i = 0; i < units->count(); ++i) offered.append(units->itemData(i).toString());
    // Equal lists mean the same entries in the same order, so a unit belonging to another item
    // would fail here.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("كيس"), QStringLiteral("كرتون 12")}));
    EXPECT_EQ(units->currentData().toString(), QStringLiteral("كيس")) << "a unit the item has is chosen";

    PurchaseOrderFormController* c = p->formController();
    ASSERT_TRUE(d->priceField()->text().isEmpty());
    WindowInput::click(d->addButton());
    RealScreens::settle();
    EXPECT_TRUE(c->items.isEmpty()) << "no line with its required price empty";
    QDialog* card = messageCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text(), txt("7501"));
    keyIntoWindow(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(d->isVisible()) << "the picker stays with what was typed";

    // The same picker is still open with the rice selected, so the price alone completes the step.
    WindowInput::typeInto(d->priceField(), QStringLiteral("11.5"));
    WindowInput::click(d->addButton());
    RealScreens::settle();
    ASSERT_EQ(c->items.size(), 1);
    EXPECT_EQ(c->items[0].unit.value_or(QString()), QStringLiteral("كيس"));
    EXPECT_DOUBLE_EQ(c->items[0].unitPrice, 11.5);
}
