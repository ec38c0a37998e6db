#pragma once

#include "documents/barcode/zint_bar_block.h"

// A Code 39 symbol for invoice numbers on receipts and invoices.
class Code39Block : public ZintBarBlock {
public:
    Code39Block(const QString& data, double width, double barHeight, double textSize);

    static Print::BlockPtr make(const QString& data, double width = 120, double barHeight = 38, double textSize = 8);
};
