#pragma once

#include "controller/local_controller/purchases/purchase_entry_controller.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"

class LocalPurchasesCartController;

// The item side of the local purchase entry page: the shared entry rules
// over the local store. The loads are synchronous on the interface thread,
// so the grid always shows the answer of the last request; the units come
// from the local item form controller.
class LocalPurchasesInvoiceAddControllerImp : public PurchaseEntryController {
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

    PurchaseCartBase* purchaseCart() const override;
    QStringList offeredUnits() const override;
    std::optional<QString> chosenUnit() const override;
    void chooseUnit(const QString& unit) override;

    PartyListOf<SupplierModel>* supplierList() const override;
    QString supplierAddRoute() const override { return QStringLiteral("/localSupplierAdd"); }

    static LocalPurchasesCartController* cart();

private:
    static QList<ItemsModel> itemsOf(const QVariant& rows);

    LocalPurchasesInvoiceData m_data;
};

using LocalPurchasesInvoiceAddController = LocalPurchasesInvoiceAddControllerImp;
