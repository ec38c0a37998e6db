/*
 * Lets the cashier pick one unit of an item, shows that unit's price and hands the item, unit name
 * and price to a callback. The chooser and the dialog read the same unit list in the controller,
 * so the units should be loaded before the dialog is built: the constructor takes its first choice
 * from that list. Both the label and the add button get their amount from price().
 */
#include "widget/sales/pos/pos_unit_dialog.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "core/localization/my_translation.h"
#include "widget/sales/pos/custom_local_sales_chose_units.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PosUnitDialog::PosUnitDialog(const ItemsModel& item, LocalAddItemsControllerImp* units, Add add, QWidget* parent)
    : ItemPanelDialog(AppIcon::ShoppingCart,
                      translateDatabase(item.itemsNameAr.value_or(QString()), item.itemsNameEn.value_or(QString())),
                      420, parent),
      m_item(item), m_units(units), m_price(new QLabel(this)) {
    setObjectName(QStringLiteral("posUnitDialog"));
    m_chooser = new CustomLocalSalesChoseUnits(units, [this](const QString&) {
        m_price->setText(txt("132") + QLatin1Char(' ') + QString::number(price(), 'f', 2));
    }, this);
    body()->addWidget(m_chooser);
    body()->addWidget(m_price);
    // With no unit chosen yet the first one is taken, and rebuild() makes the chooser show it.
    if (!units->itemUnits().isEmpty() && !units->selectedUnit()) {
        const ItemUnit& first = units->itemUnits().first();
        units->setSelectedUnit(translateDatabase(first.unitNameAr, first.unitNameEn));
        m_chooser->rebuild();
    }
    m_price->setText(txt("132") + QLatin1Char(' ') + QString::number(price(), 'f', 2));
    m_add = addFooterButton(txt("30"), [this, add] {
        const std::optional<QString> unit = m_chooser->currentIndex() >= 0
                                                ? std::optional<QString>(m_chooser->currentText())
                                                : std::nullopt;
        const double unitPrice = price();
        // Item, unit and price are copied before close(), so the callback receives values that do
        // not depend on the dialog.
        const ItemsModel item = m_item;
        close();
        add(item, unit, unitPrice);
    });
}

double PosUnitDialog::price() const {
    const int at = m_chooser->currentIndex();
    // The chooser's row serves as the index into the unit list, so both must keep the same order.
    if (at < 0 || at >= m_units->itemUnits().size()) return 0;
    return LocalSalesCartController::numberOf(m_units->itemUnits().at(at).unitPrice);
}
