#pragma once

#include "documents/barcode/zint_bar_block.h"

// A Code 128 symbol (libzint picks code sets A, B and C) for the print kit's
// documents, e.g. item labels.
class Code128Block : public ZintBarBlock {
public:
    Code128Block(const QString& data, double width, double barHeight, double textSize);

    static Print::BlockPtr make(const QString& data, double width = 150, double barHeight = 50, double textSize = 9);
};
