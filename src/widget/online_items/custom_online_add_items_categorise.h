#pragma once

#include "widget/items/item_category_picker.h"

// The category drop-down of the online add form and of the quick-add
// dialogs, on the registered add controller (registered here when none is).
class CustomOnlineAddItemsCategorise : public ItemCategoryPicker {
    Q_OBJECT
public:
    explicit CustomOnlineAddItemsCategorise(QWidget* parent = nullptr);
};
