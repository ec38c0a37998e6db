#include "routes/online_purchases_routes.h"

#include "data/data_source/remote/items_data/online_items_store.h"
#include "controller/items/item_add_controller.h"
#include "controller/purchases/purchases_cart_controller.h"
#include "controller/purchases/purchases_invoice_view_controller.h"
#include "data/data_source/remote/purchases_register/online_purchases_register_store.h"
#include "controller/purchases/online_purchase_items.h"
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "routes/parties_routes.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_store.h"
#include "documents/purchases_print/online_purchase_print.h"
#include "screen/online_screen/online_purchases_invoice/online_purchases_invoice_add.h"
#include "screen/online_screen/online_purchases_invoice/online_purchases_invoice_view.h"

namespace OnlinePurchasesRoutes {

namespace {

// The cart prints what it saves through the online purchase print.
ControllerSpec printingCart() {
    return controllerOf<PurchasesCartController>(std::function<PurchasesCartController*()>([] {
        auto* cart = new PurchasesCartController(std::make_unique<OnlinePurchasesStore>());
        cart->setPrintStep(cart->printedCopyStep());
        return cart;
    }));
}

}  // namespace

// Created at first lookup; the cart restores its stored lines then, the
// supplier list loads when the picker first asks for it.
AppRoute onlinePurchasesInvoiceAdd() {
    return {QStringLiteral("/onlinePurchasesInvoiceAdd"), QStringLiteral("OnlinePurchasesInvoiceAdd"), BindingKind::Lazy,
            {controllerOver<ItemAddController, OnlineItemsStore>(), controllerOver<PurchasesInvoiceAddControllerImp, OnlinePurchaseItems>(),
             printingCart(), PartiesRoutes::onlineSuppliersList()},
            pageOf<OnlinePurchasesInvoiceAdd>(), {}};
}

// The register; opened again from the menu it reloads its list.
AppRoute onlinePurchasesInvoiceView() {
    return {QStringLiteral("/onlinePurchasesInvoiceView"), QStringLiteral("OnlinePurchasesInvoiceView"), BindingKind::Single,
            {controllerOver<PurchasesInvoiceViewControllerImp, OnlinePurchasesRegisterStore>()}, pageOf<OnlinePurchasesInvoiceView>(), {}};
}

}  // namespace OnlinePurchasesRoutes
