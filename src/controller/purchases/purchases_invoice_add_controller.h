#pragma once

#include "controller/purchases/purchase_entry_controller.h"

#include <functional>
#include <memory>

class PurchasesCartController;

// The item side of the purchase entry page: the shared entry rules over its
// reader's items (ItemBrowse: the shop's catalogue read as the till reads it,
// or the company server's item lists of the user's scope held), the page's
// purchase cart, the item form the units of an item come from and the
// supplier list, each the one the page's route registers. The routes and
// the zero balance's colour follow the reader's system.
class PurchasesInvoiceAddControllerImp : public PurchaseEntryController {
    Q_OBJECT
public:
    // Opens the edit dialog for line `index` of the cart.
    using EditLineOpener = std::function<void(PurchasesCartController* cart, int index)>;

    explicit PurchasesInvoiceAddControllerImp(std::unique_ptr<ItemBrowse> browse, QObject* parent = nullptr);
    ~PurchasesInvoiceAddControllerImp() override;

    // Once the reader may start: the categories and every item; the search
    // field is watched.
    void onInit() override;

    static PurchasesCartController* cart();
    PurchaseCartBase* purchaseCart() const override;
    QStringList offeredUnits() const override;
    std::optional<QString> chosenUnit() const override;
    void chooseUnit(const QString& unit) override;
    SupplierViewController* supplierList() const override;
    QString supplierAddRoute() const override;
    bool zeroBalanceInOrange() const override;

    void setDialogOpeners(AddToCartOpener addToCart, EditLineOpener editLine);
    // Shows the loader while the item's units load, chooses the first one
    // (in the interface language) and opens the dialog.
    void showAddToCartDialog(const ItemsModel& item) override;

    // The loader shown while an item's units load (the page shows it).
    void setQuickLoader(std::function<void(bool shown)> loader) { m_loader = std::move(loader); }
    bool isLoadingUnits() const { return m_loadingUnits; }

private:
    bool m_loadingUnits = false;
    std::function<void(bool)> m_loader;
};

using PurchasesInvoiceAddController = PurchasesInvoiceAddControllerImp;
