#pragma once

#include "data/model/items_model.h"
#include "widget/items/item_panel_dialog.h"

#include <functional>
#include <optional>

class CustomLocalSalesChoseUnits;
class LocalAddItemsControllerImp;

// What a tap on an item opens: the item's units to choose from, the chosen
// unit's price, and the button that puts one of it into the cart.
class PosUnitDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    // added: the item, the unit name (none when the item has no unit) and
    // the unit's price.
    using Add = std::function<void(const ItemsModel&, const std::optional<QString>&, double)>;

    PosUnitDialog(const ItemsModel& item, LocalAddItemsControllerImp* units, Add add, QWidget* parent = nullptr);

    CustomLocalSalesChoseUnits* chooser() const { return m_chooser; }
    QPushButton* addButton() const { return m_add; }
    // The price of the chosen unit; 0 when none is chosen.
    double price() const;

private:
    ItemsModel m_item;
    LocalAddItemsControllerImp* m_units;
    CustomLocalSalesChoseUnits* m_chooser;
    QLabel* m_price;
    QPushButton* m_add;
};
