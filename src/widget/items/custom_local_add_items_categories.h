#pragma once

#include "widget/items/item_category_picker.h"

// The category drop-down of the add form and of the quick-add dialogs, on
// the registered add controller (registered here when none is).
class CustomLocalAddItemsCategories : public ItemCategoryPicker {
    Q_OBJECT
public:
    explicit CustomLocalAddItemsCategories(QWidget* parent = nullptr);
};
