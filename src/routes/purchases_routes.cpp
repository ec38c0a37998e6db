#include "routes/purchases_routes.h"

#include "data/data_source/local/items/local_items_store.h"
#include "controller/items/item_add_controller.h"
#include "routes/parties_routes.h"
#include "controller/purchases/purchases_cart_controller.h"
#include "controller/items/local_item_pages.h"
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "data/data_source/local/purchases/local_purchases_store.h"
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"

namespace PurchasesRoutes {

// Created at first lookup; the cart restores its stored lines then, the
// supplier list loads when the picker first asks for it.
AppRoute localPurchasesInvoiceAdd() {
    return {QStringLiteral("/localPurchasesInvoiceAdd"), QStringLiteral("LocalPurchasesInvoiceAdd"), BindingKind::Lazy,
            {controllerOver<ItemAddController, LocalItemsStore>(), controllerOver<PurchasesInvoiceAddControllerImp, LocalItemPages>(),
             controllerOver<PurchasesCartController, LocalPurchasesStore>(), PartiesRoutes::localSuppliersList()},
            pageOf<LocalPurchasesInvoiceAdd>(), {}};
}

}  // namespace PurchasesRoutes
