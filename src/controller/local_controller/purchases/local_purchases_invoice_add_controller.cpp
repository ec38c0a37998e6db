/*
 * Runs the item side of the local purchase page: it loads the catalogue at the start and prepares
 * an item's units before the add dialog opens. The units live in a separately registered
 * ItemAddController.
 */
#include "controller/local_controller/purchases/local_purchases_invoice_add_controller.h"

#include "controller/items/item_add_controller.h"
#include "controller/parties/party_list_controller.h"
#include "controller/purchases/purchases_cart_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"

#include <QVariant>

LocalPurchasesInvoiceAddControllerImp::LocalPurchasesInvoiceAddControllerImp(QObject* parent)
    : LocalPurchasesEntry(std::make_unique<LocalItemPages>(), parent) {}

LocalPurchasesInvoiceAddControllerImp::~LocalPurchasesInvoiceAddControllerImp() = default;

void LocalPurchasesInvoiceAddControllerImp::onInit() {
    watchFocus(&searchFocusNode);
    getCategories();
    showAllItems();
}

// ---- the line dialogs ----

void LocalPurchasesInvoiceAddControllerImp::setDialogOpeners(AddToCartOpener addToCart, EditLineOpener editLine) {
    // The shared code passes a PurchaseCartBase, while the page's opener expects the derived cart;
    // qobject_cast gives null for any other type. An unset opener is skipped, as calling an empty
    // std::function would throw.
    setLineDialogOpeners(std::move(addToCart), [editLine = std::move(editLine)](PurchaseCartBase* cart, int index) {
        if (editLine) editLine(qobject_cast<PurchasesCartController*>(cart), index);
    });
}

void LocalPurchasesInvoiceAddControllerImp::showAddToCartDialog(const ItemsModel& item) {
    // The purchase's route registers the item form the units come from.
    ItemAddController* form = Services::find<ItemAddController>();
    // Checked before the barcode listener is paused, so leaving here does not keep scanning
    // switched off.
    if (!form) return;
    pauseBarcodeListener();
    form->getUnitsForItem(item.itemsId.value_or(QString()));
    const QList<ItemUnit>& units = form->itemUnits();
    if (!units.isEmpty()) {
        // Named as the chooser names its entries, so the first one shows chosen.
        form->setSelectedUnit(translateDatabase(units.first().unitNameAr, units.first().unitNameEn));
    } else {
        // Clears the unit chosen for an earlier item.
        form->setSelectedUnit(std::nullopt);
    }
    opensAddToCart(item);
}
