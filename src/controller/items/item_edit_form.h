#pragma once

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "data/model/items_model.h"

#include <QString>
#include <QVariantMap>

// What the item edit form of either system holds besides its form: the
// stored item it started from (the route's "itemsModel" argument) and the
// guard of a save that would change nothing. Form is the system's item form
// controller; the derived controller adds its own fields (the online
// branch), compares and writes.
template <class Form> class ItemEditForm : public Form {
public:
    using Form::Form;

    const ItemsModel& itemsModel() const { return m_item; }

protected:
    // The item the route was opened with.
    static ItemsModel routeItem() {
        Navigator* nav = Navigator::get();
        const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
        return ItemsModel::fromJson(args.value(QStringLiteral("itemsModel")).toMap());
    }

    // Keeps item as the stored one and fills the form from it.
    void takeItem(const ItemsModel& item) {
        m_item = item;
        this->loadItemFields(item);
    }

    // Nothing differs from the stored item: back to the list with the
    // warning, and true; false otherwise.
    bool leaveUnchanged(bool unchanged) {
        if (!unchanged) return false;
        if (Navigator* nav = Navigator::get()) nav->off(Form::kListRoute);
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return true;
    }

    ItemsModel m_item;
};
