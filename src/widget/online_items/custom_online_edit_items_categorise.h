#pragma once

#include "widget/items/item_category_picker.h"

class OnlineItemsEditControllerImp;

// The category drop-down of the online edit form, bound to that form's controller.
class CustomOnlineEditItemsCategorise : public ItemCategoryPicker {
    Q_OBJECT
public:
    explicit CustomOnlineEditItemsCategorise(OnlineItemsEditControllerImp* form, QWidget* parent = nullptr);
};
