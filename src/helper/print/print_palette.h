#pragma once

#include <QColor>

// The house colours of the printed invoices, vouchers, quotations and
// purchase orders: navy bands and headings, dark navy text, cream fills.
// A print helper derives from it, so its own pieces name them plainly.
struct PrintPalette {
    static inline const QColor _navy{0x1F, 0x3A, 0x6E};
    static inline const QColor _navyDark{0x16, 0x24, 0x47};
    static inline const QColor _bgLight{0xF8, 0xF6, 0xF0};
};
