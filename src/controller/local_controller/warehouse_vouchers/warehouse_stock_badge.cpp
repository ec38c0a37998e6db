/*
 * Turns a stock figure into whole-number text and a colour; a figure that is not finite reads 0.
 */
#include "controller/local_controller/warehouse_vouchers/warehouse_stock_badge.h"

#include <cmath>

WarehouseStockBadge WarehouseStockBadge::of(double stock) {
    // Truncated toward zero, so -2.5 reads -2 and never "-0".
    const qlonglong whole = std::isfinite(stock) ? static_cast<qlonglong>(std::trunc(stock)) : 0;
    // Chosen from the untruncated figure: 0.5 reads 0 but gets the middle colour.
    QColor colour = stock > 10 ? QColor(0x3D, 0x6B, 0x2A) : stock > 0 ? QColor(0xC9, 0xA8, 0x4C) : QColor(0xC0, 0x39, 0x2B);
    return {QString::number(whole), colour};
}
