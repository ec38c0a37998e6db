#pragma once

#include "controller/purchases/purchases_cart_controller.h"
#include "data/data_source/local/purchases/local_purchases_store.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_store.h"

#include <memory>

// The purchase cart over either system's store, as the routes make it.
namespace PurchaseCarts {

inline PurchasesCartController* newLocal() { return new PurchasesCartController(std::make_unique<LocalPurchasesStore>()); }
inline PurchasesCartController* newOnline() { return new PurchasesCartController(std::make_unique<OnlinePurchasesStore>()); }
inline std::unique_ptr<PurchasesCartController> local() { return std::unique_ptr<PurchasesCartController>(newLocal()); }
inline std::unique_ptr<PurchasesCartController> online() { return std::unique_ptr<PurchasesCartController>(newOnline()); }

// The send-once guard of an online cart's store.
inline const OnlineSaleGuard& guard(const PurchasesCartController& cart) {
    return static_cast<const OnlinePurchasesStore&>(cart.store()).guard();
}

}  // namespace PurchaseCarts
