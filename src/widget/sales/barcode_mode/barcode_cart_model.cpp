/*
 * Feeds the base line model through a guarded cart pointer, so once the cart is destroyed the
 * getter yields null, not a dangling list.
 */
#include "widget/sales/barcode_mode/barcode_cart_model.h"

#include "controller/sales/sales_cart_base.h"
#include "widget/sales/barcode_mode/barcode_cart_state.h"

#include <QPointer>

BarcodeCartModel::BarcodeCartModel(SalesCartBase* cart, const BarcodeCartState* state, QObject* parent)
    : BarcodeLinesModel(
          [guard = QPointer<SalesCartBase>(cart)]() -> const QList<CartItemsModel>* {
              return guard ? &guard->cartItems : nullptr;
          },
          state, parent) {}
