#pragma once

#include "widget/barcode_cart/barcode_lines_model.h"

class BarcodeCartState;
class SalesCartBase;

// The barcode cart's lines as table rows: name, quantity, unit (while units
// are in use), price, total and, outside fixed-price mode, the operations.
// The selected row is highlighted and the value being typed shows in its
// quantity or price cell.
class BarcodeCartModel : public BarcodeLinesModel {
    Q_OBJECT
public:
    BarcodeCartModel(SalesCartBase* cart, const BarcodeCartState* state, QObject* parent = nullptr);
};
