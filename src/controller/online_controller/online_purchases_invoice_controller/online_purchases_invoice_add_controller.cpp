/*
 * Joins the shared purchase entry rules to the server's item lists and runs the step between
 * picking an item and its add-to-cart dialog. Initialisation watches the search field and asks for
 * categories and items once startBrowse calls back. A picked item goes through the registered item
 * form controller, which fetches the units and holds the chosen one. m_loadingUnits spans that
 * request and turns away a second pick until the answer arrives.
 */
#include "controller/online_controller/online_purchases_invoice_controller/online_purchases_invoice_add_controller.h"

#include "controller/items/item_add_controller.h"
#include "controller/parties/party_list_controller.h"
#include "controller/purchases/purchases_cart_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"

#include <QPointer>

OnlinePurchasesInvoiceAddControllerImp::OnlinePurchasesInvoiceAddControllerImp(QObject* parent)
    : OnlinePurchasesEntry(std::make_unique<OnlinePurchaseItems>(), parent) {}

OnlinePurchasesInvoiceAddControllerImp::~OnlinePurchasesInvoiceAddControllerImp() = default;

void OnlinePurchasesInvoiceAddControllerImp::onInit() {
    watchFocus(&searchFocusNode);
    QPointer<OnlinePurchasesInvoiceAddControllerImp> self(this);
    startBrowse([self] {
        if (!self) return;
        self->getCategories();
        self->showAllItems();
    });
}

Crud::FormFields OnlinePurchasesInvoiceAddControllerImp::requestFields() const { return items().requestFields(); }

void OnlinePurchasesInvoiceAddControllerImp::takeAllItemsReply(const CrudResult& r) { items().takeAllItemsReply(r); }

// ---- the line dialogs ----

void OnlinePurchasesInvoiceAddControllerImp::showAddToCartDialog(const ItemsModel& item) {
    // One item at a time: the loader takes every input until its units came.
    if (m_loadingUnits) return;
    // The purchase's route registers the item form the units come from.
    ItemAddController* form = Services::find<ItemAddController>();
    // Leaving here is harmless to the page state: the barcode listener still runs and the loading
    // flag is still down.
    if (!form) return;
    pauseBarcodeListener();
    m_loadingUnits = true;
    if (m_loader) m_loader(true);
    QPointer<OnlinePurchasesInvoiceAddControllerImp> self(this);
    QPointer<ItemAddController> formGuard(form);
    // The item is captured by value, because the caller's reference may be gone when the units
    // arrive.
    form->getUnitsForItem(item.itemsId.value_or(QString()), [self, formGuard, item] {
        if (!self) return;
        self->m_loadingUnits = false;
        if (self->m_loader) self->m_loader(false);
        if (formGuard) {
            const QList<ItemUnit>& units = formGuard->itemUnits();
            // Named as the chooser names its entries, so the first one shows chosen.
            formGuard->setSelectedUnit(units.isEmpty() ? std::nullopt
                                                       : std::optional<QString>(translateDatabase(
                                                             units.first().unitNameAr, units.first().unitNameEn)));
        }
        // An item without units still gets its dialog, with no unit preselected.
        self->opensAddToCart(item);
    });
}
