#pragma once

#include "controller/purchases/purchase_entry_controller.h"
#include "core/services/service_registry.h"

// A purchase entry page's item side over its system's parts: Cart, the
// page's cart controller; ItemForm, the item form controller that holds the
// units of the item in the dialog; Suppliers, the supplier list the picker
// shows. Each is the one the page's route registers.
template <class Cart, class ItemForm, class Suppliers>
class PurchaseEntryOf : public PurchaseEntryController {
public:
    static Cart* cart() { return Services::find<Cart>(); }
    PurchaseCartBase* purchaseCart() const override { return cart(); }

    QStringList offeredUnits() const override {
        auto* form = Services::find<ItemForm>();
        return form ? unitNames(form->itemUnits()) : QStringList();
    }
    std::optional<QString> chosenUnit() const override {
        auto* form = Services::find<ItemForm>();
        return form ? form->selectedUnit() : std::nullopt;
    }
    void chooseUnit(const QString& unit) override {
        if (auto* form = Services::find<ItemForm>()) form->setSelectedUnit(unit);
    }

    SupplierViewController* supplierList() const override { return Services::find<Suppliers>(); }

protected:
    using PurchaseEntryController::PurchaseEntryController;
};
