#pragma once

#include "controller/items/item_form_controller.h"
#include "data/model/items_model.h"

#include <QVariantMap>

// The item edit form of either system: starts from the stored item (the
// route's "itemsModel" argument) and saves only when something differs from
// it (the texts as typed, the category, each unit and add-on row by
// position, a newly picked image, and the branch where items belong to
// branches).
class ItemEditController : public ItemFormController {
    Q_OBJECT
public:
    explicit ItemEditController(std::unique_ptr<ItemsStore> store, QObject* parent = nullptr);

    // Takes the item from the route's "itemsModel" argument, then loads the
    // categories (and the branch state).
    void onInit() override;
    // Fills the form from item (the route argument, or a test's record);
    // the categories are left as they are.
    void load(const ItemsModel& item);

    const ItemsModel& itemsModel() const { return m_item; }
    bool isUnchanged() const;
    void editItems();

private:
    // The list once the save is done: a list read as shown opens after a
    // second under the success message; one that holds its load is loaded
    // again at once and the message comes once it has loaded.
    void showSaved();

    ItemsModel m_item;
};
