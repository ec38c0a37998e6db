/*
 * Supplies the Code 128 settings, Unicode input and a 2-point text gap; the base constructor
 * encodes at once, so make can throw PrintError.
 */
#include "documents/barcode/code128_block.h"

#include <zint.h>

#include <memory>

Code128Block::Code128Block(const QString& data, double width, double barHeight, double textSize)
    : ZintBarBlock({BARCODE_CODE128, true, 2}, data, width, barHeight, textSize) {}

Print::BlockPtr Code128Block::make(const QString& data, double width, double barHeight, double textSize) {
    return std::make_shared<Code128Block>(data, width, barHeight, textSize);
}
