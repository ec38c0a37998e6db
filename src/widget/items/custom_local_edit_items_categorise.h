#pragma once

#include "widget/items/item_category_picker.h"

class ItemEditController;

// The category drop-down of the edit form, bound to that form's controller.
class CustomLocalEditItemsCategorise : public ItemCategoryPicker {
    Q_OBJECT
public:
    explicit CustomLocalEditItemsCategorise(ItemEditController* form, QWidget* parent = nullptr);
};
