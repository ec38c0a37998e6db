/*
 * Turns a stock figure into the pill's text and colour, each worked out from the figure
 * separately.
 */
#include "controller/warehouse_vouchers/warehouse_stock_badge.h"

#include <cmath>
#include "core/constant/kit_palette.h"

WarehouseStockBadge WarehouseStockBadge::of(double stock) {
    // Truncated toward zero, so -2.5 reads -2 and never "-0".
    const qlonglong whole = std::isfinite(stock) ? static_cast<qlonglong>(std::trunc(stock)) : 0;
    // Judged on the uncut stock: 0.5 reads "0" yet is gold, 10.4 reads "10" yet is green.
    QColor colour = stock > 10 ? KitPalette::green : stock > 0 ? KitPalette::gold : KitPalette::red;
    return {QString::number(whole), colour};
}
