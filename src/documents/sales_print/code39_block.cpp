/*
 * Supplies the Code 39 symbology settings to the shared zint bar block, which takes the data and
 * sizes; make wraps the result for page layouts.
 */
#include "documents/sales_print/code39_block.h"

#include <zint.h>

#include <memory>

Code39Block::Code39Block(const QString& data, double width, double barHeight, double textSize)
    : ZintBarBlock({BARCODE_CODE39, false, 1}, data, width, barHeight, textSize) {}

Print::BlockPtr Code39Block::make(const QString& data, double width, double barHeight, double textSize) {
    return std::make_shared<Code39Block>(data, width, barHeight, textSize);
}
