#pragma once

#include "widget/items/quick_item_dialog.h"

#include <QList>

#include <functional>

class CustomTextForm;
class QWidget;

// Opens the quick item dialog of the point of sale over the window `parent`
// belongs to and returns at once. `added` runs once an item was saved, while
// `parent` lives, so the caller can reload its items.
void showAddItemDialog(QWidget* parent, std::function<void()> added);

// A new catalogue item without leaving the sale, with the item form's own
// sections (units and add-ons as their switches say). Only the prices are
// checked here, since the save would store a price that is no number as 0.
class SalesQuickItemDialog : public QuickItemDialog {
    Q_OBJECT
public:
    SalesQuickItemDialog(LocalAddItemsControllerImp* form, QWidget* parent = nullptr);

    // The price fields of the unit and add-on cards now shown.
    QList<CustomTextForm*> priceFields() const;
    // Marks each price that is no number under its field; true when none is.
    bool pricesAreNumbers();
    void save() override;
};
