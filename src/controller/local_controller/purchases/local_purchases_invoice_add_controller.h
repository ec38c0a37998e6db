#pragma once

#include "controller/items/item_add_controller.h"
#include "controller/items/local_item_pages.h"
#include "controller/parties/party_list_controller.h"
#include "controller/purchases/purchases_cart_controller.h"
#include "controller/purchases/purchase_entry_of.h"

// The item side of the local purchase entry page: the shared entry rules
// over the local catalogue, read as the till reads it (LocalItemPages: a
// count and the page on screen, a typed search's first page on a worker, a
// scan one indexed read); the units come from the local item form controller.
using LocalPurchasesEntry = PurchaseEntryOf<PurchasesCartController, ItemAddController, SupplierViewController>;

class LocalPurchasesInvoiceAddControllerImp : public LocalPurchasesEntry {
    Q_OBJECT
public:
    // Opens the edit dialog for line `index` of the cart.
    using EditLineOpener = std::function<void(PurchasesCartController* cart, int index)>;

    explicit LocalPurchasesInvoiceAddControllerImp(QObject* parent = nullptr);
    ~LocalPurchasesInvoiceAddControllerImp() override;

    // Loads the categories, then every item; watches the search field.
    void onInit() override;

    void setDialogOpeners(AddToCartOpener addToCart, EditLineOpener editLine);
    // Loads the item's units into the item-form controller with the first
    // one chosen, and opens the dialog.
    void showAddToCartDialog(const ItemsModel& item) override;

    QString supplierAddRoute() const override { return QStringLiteral("/localSupplierAdd"); }
};

using LocalPurchasesInvoiceAddController = LocalPurchasesInvoiceAddControllerImp;
