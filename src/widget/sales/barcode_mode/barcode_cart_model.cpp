#include "widget/sales/barcode_mode/barcode_cart_model.h"

#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "widget/sales/barcode_mode/barcode_cart_state.h"

#include <QPointer>

BarcodeCartModel::BarcodeCartModel(LocalSalesCartController* cart, const BarcodeCartState* state, QObject* parent)
    : BarcodeLinesModel(
          [guard = QPointer<LocalSalesCartController>(cart)]() -> const QList<CartItemsModel>* {
              return guard ? &guard->cartItems : nullptr;
          },
          state, parent) {}
