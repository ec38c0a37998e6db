#pragma once

#include "controller/local_controller/items/local_add_items_controller.h"
#include "controller/local_controller/parties/local_view_supplier_controller.h"
#include "controller/local_controller/purchases/local_purchases_cart_controller.h"
#include "controller/purchases/purchase_entry_of.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"

// The item side of the local purchase entry page: the shared entry rules
// over the local store. The loads are synchronous on the interface thread,
// so the grid always shows the answer of the last request; the units come
// from the local item form controller.
using LocalPurchasesEntry = PurchaseEntryOf<LocalPurchasesCartController, LocalAddItemsControllerImp, LocalViewSupplierControllerImp>;

class LocalPurchasesInvoiceAddControllerImp : public LocalPurchasesEntry {
    Q_OBJECT
public:
    // Opens the edit dialog for line `index` of the cart.
    using EditLineOpener = std::function<void(LocalPurchasesCartController* cart, int index)>;

    explicit LocalPurchasesInvoiceAddControllerImp(QObject* parent = nullptr);
    ~LocalPurchasesInvoiceAddControllerImp() override;

    // Loads the categories, then every item; watches the search field.
    void onInit() override;

    void getCategories() override;
    void showAllItems() override;
    void getItems(const QString& categoryId) override;

    void setDialogOpeners(AddToCartOpener addToCart, EditLineOpener editLine);
    // Loads the item's units into the item-form controller with the first
    // one chosen, and opens the dialog.
    void showAddToCartDialog(const ItemsModel& item) override;

    QString supplierAddRoute() const override { return QStringLiteral("/localSupplierAdd"); }

private:
    static QList<ItemsModel> itemsOf(const QVariant& rows);

    LocalPurchasesInvoiceData m_data;
};

using LocalPurchasesInvoiceAddController = LocalPurchasesInvoiceAddControllerImp;
