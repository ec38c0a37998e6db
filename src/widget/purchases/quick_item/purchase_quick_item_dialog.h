#pragma once

#include "widget/items/quick_item_dialog.h"

class PurchasesInvoiceAddControllerImp;
class PurchaseEntryController;
class QWidget;

// Opens the quick new-item dialog of the purchase entry page over the
// window `page` belongs to and returns at once. Once an item is written the
// entry controller reads its whole catalogue again, so the item can be
// picked, searched or scanned at once.
void showPurchaseAddItemDialog(QWidget* page, PurchasesInvoiceAddControllerImp* entry);
// The same over the online item form: the item goes to the company server,
// and the entry controller reloads its items from there.
void showOnlinePurchaseAddItemDialog(QWidget* page, PurchaseEntryController* entry);

// A new catalogue item without leaving the purchase: category, names and
// descriptions, the selling units (always shown, since a bought item needs
// a unit to be priced in), the barcode and the picture while their settings
// are on. A unit price that is no number is stored as 0.
class PurchaseQuickItemDialog : public QuickItemDialog {
    Q_OBJECT
public:
    explicit PurchaseQuickItemDialog(ItemAddController* form, QWidget* parent = nullptr);

private:
    void placeSections(ItemFormController* form, QWidget* categoryPicker);
};
