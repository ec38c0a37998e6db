#pragma once

#include "widget/items/quick_item_dialog.h"

#include <functional>

class QWidget;

// Opens the quick item dialog of the point of sale over the window `parent`
// belongs to and returns at once. `added` runs once an item was saved, while
// `parent` lives, so the caller can reload its items.
void showAddItemDialog(QWidget* parent, std::function<void()> added);
// The same over the online item form; the item goes to the company server.
void showOnlineAddItemDialog(QWidget* parent, std::function<void()> added);

// A new catalogue item without leaving the sale, with the item form's own
// sections (units and add-ons as their switches say); a price that is no
// number is refused under its field.
class SalesQuickItemDialog : public QuickItemDialog {
    Q_OBJECT
public:
    SalesQuickItemDialog(ItemAddController* form, QWidget* parent = nullptr);

private:
    void placeSections(QWidget* sections, ItemFormController* form);
};
