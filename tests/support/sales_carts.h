#pragma once

#include "controller/sales/sales_cart_controller.h"
#include "data/data_source/local/sales/local_sales_cart_store.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_cart_store.h"

#include <memory>

// The till's cart over either system's store, as the routes make it.
namespace SalesCarts {

inline SalesCartController* newLocal(QObject* parent = nullptr) {
    return new SalesCartController(std::make_unique<LocalSalesCartStore>(), parent);
}
inline SalesCartController* newOnline(QObject* parent = nullptr) {
    return new SalesCartController(std::make_unique<OnlineSalesCartStore>(), parent);
}
inline std::unique_ptr<SalesCartController> local() { return std::unique_ptr<SalesCartController>(newLocal()); }
inline std::unique_ptr<SalesCartController> online() { return std::unique_ptr<SalesCartController>(newOnline()); }

// The company server's store of an online cart.
inline OnlineSalesCartStore& onlineStore(const SalesCartController& cart) {
    return static_cast<OnlineSalesCartStore&>(cart.store());
}
// Its send-once guard, and the requests it sends.
inline const OnlineSaleGuard& guard(const SalesCartController& cart) { return onlineStore(cart).guard(); }
inline OnlineSalesInvoiceData& data(const SalesCartController& cart) { return onlineStore(cart).data(); }
// The sale as the request takes it, from the cart's values now.
inline OnlineSaleInput saleInput(const SalesCartController& cart) { return OnlineSalesCartStore::inputOf(cart.draft()); }

}  // namespace SalesCarts
