#pragma once

#include "controller/items/item_add_controller.h"
#include "controller/parties/party_list_controller.h"
#include "controller/purchases/purchases_cart_controller.h"
#include "controller/purchases/online_purchase_items.h"
#include "controller/purchases/purchase_entry_of.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"

// The item side of the online purchase entry page: the shared entry rules
// over the company server's item lists of the user's scope. The server
// answers every item at once: they are held here, a typed search passes
// over them on a worker once typing pauses, and a scan is one look-up of
// their barcodes. The units of an item come from the online item form
// controller.
using OnlinePurchasesEntry =
    PurchaseEntryOf<PurchasesCartController, ItemAddController, SupplierViewController>;

class OnlinePurchasesInvoiceAddControllerImp : public OnlinePurchasesEntry {
    Q_OBJECT
public:
    explicit OnlinePurchasesInvoiceAddControllerImp(QObject* parent = nullptr);
    ~OnlinePurchasesInvoiceAddControllerImp() override;

    // Once the branch state is known: the categories and every item; the
    // search field is watched.
    void onInit() override;

    // An "All" reply (bytes in CrudResult::body) read into the grid.
    void takeAllItemsReply(const CrudResult& reply);

    // Shows the loader while the item's units come from the server, chooses
    // the first one (in the interface language) and opens the dialog.
    void showAddToCartDialog(const ItemsModel& item) override;

    QString supplierAddRoute() const override { return QStringLiteral("/onlineSupplierAdd"); }
    bool zeroBalanceInOrange() const override { return true; }

    // The loader shown while an item's units load (the page shows it).
    void setQuickLoader(std::function<void(bool shown)> loader) { m_loader = std::move(loader); }
    bool isLoadingUnits() const { return m_loadingUnits; }

    Crud::FormFields requestFields() const;
    OnlinePurchasesInvoiceData& data() { return items().data(); }

private:
    OnlinePurchaseItems& items() const { return *browse<OnlinePurchaseItems>(); }

    bool m_loadingUnits = false;
    std::function<void(bool)> m_loader;
};

using OnlinePurchasesInvoiceAddController = OnlinePurchasesInvoiceAddControllerImp;
