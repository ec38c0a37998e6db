#pragma once

#include "widget/items/item_category_picker.h"

class ItemEditController;

// The category drop-down of the online edit form, bound to that form's controller.
class CustomOnlineEditItemsCategorise : public ItemCategoryPicker {
    Q_OBJECT
public:
    explicit CustomOnlineEditItemsCategorise(ItemEditController* form, QWidget* parent = nullptr);
};
