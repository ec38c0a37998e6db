#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/local/items/local_items_data.h"
#include "data/model/item_addons.h"
#include "data/model/item_unit.h"

#include <QList>
#include <QVariant>

#include <optional>

// The local item add controller. Carts and line dialogs load the units and
// add-ons of a picked item through it (the routes of those screens register
// it): they await the unit load, then the add-on load, then open their
// dialog with the first unit chosen.
class LocalAddItemsControllerImp : public Controller {
    Q_OBJECT
public:
    explicit LocalAddItemsControllerImp(QObject* parent = nullptr) : Controller(parent) {}

    StatusRequest statusRequest() const { return m_status; }
    const QList<ItemUnit>& itemUnits() const { return m_itemUnits; }
    const QList<ItemAddons>& itemAddons() const { return m_itemAddons; }
    // The unit the calling dialog chose; every unit load clears it.
    const std::optional<QString>& selectedUnit() const { return m_selectedUnit; }
    void setSelectedUnit(const std::optional<QString>& unit) { m_selectedUnit = unit; }
    // The dialog's add-on choice; every add-on load clears it.
    const QVariant& selectedAddons() const { return m_selectedAddons; }
    void setSelectedAddons(const QVariant& choice) { m_selectedAddons = choice; }

    // Loads the item's units (resp. add-ons) in stored order. An unknown id
    // or any error of the database or of a row gives an empty list and the
    // failure state; nothing is shown to the user.
    void getUnitsForItemLocal(const QVariant& itemId);
    void getAddonsForItemLocal(const QVariant& itemId);

private:
    void setStatus(StatusRequest s);

    LocalItemsData m_itemsData;
    StatusRequest m_status = StatusRequest::none;
    QList<ItemUnit> m_itemUnits;
    std::optional<QString> m_selectedUnit;
    QList<ItemAddons> m_itemAddons;
    QVariant m_selectedAddons;
};

using LocalAddItemsController = LocalAddItemsControllerImp;
