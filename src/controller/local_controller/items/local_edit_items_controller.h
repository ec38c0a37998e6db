#pragma once

#include "controller/items/item_edit_form.h"
#include "controller/items/item_form_controller.h"
#include "data/model/items_model.h"

// The local item edit form: starts from the stored item and writes only
// when something differs from it (the texts as typed, the category, each
// unit and add-on row by position, or a newly picked image).
class LocalEditItemsControllerImp : public ItemEditForm<ItemFormController> {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/localItemsEdit");

    explicit LocalEditItemsControllerImp(QObject* parent = nullptr);

    // Loads the categories and takes the item from the route's "itemsModel" argument.
    void onInit() override;
    // Fills the form from item (the route argument, or a test's record);
    // the categories are left as they are.
    void load(const ItemsModel& item);

    bool isUnchanged() const;
    void editItems();
};

using LocalEditItemsController = LocalEditItemsControllerImp;
