#pragma once

#include <QColor>
#include "core/constant/kit_palette.h"

// The colours of the printed documents, the screens' navy, dark navy and
// cream: a document's helper derives from one of these so that its blocks
// and its callers name them as its own (VoucherPrintHelper::_navy).
struct PrintPalette {
    static inline const QColor _navy = KitPalette::navy;
    static inline const QColor _navyDark = KitPalette::darkNavy;
    static inline const QColor _bgLight = KitPalette::cream;
};

// The sale's documents (the till's and the register's) under their own
// names, the same three colours with the gold accent and the muted text
// besides.
struct SalePdfPalette {
    static inline const QColor& _pdfNavy = PrintPalette::_navy;
    static inline const QColor& _pdfNavyDark = PrintPalette::_navyDark;
    static inline const QColor& _pdfBgLight = PrintPalette::_bgLight;
    static inline const QColor _pdfGold = KitPalette::gold;
    static inline const QColor _pdfTextMuted = KitPalette::Tailwind::gray500;
};
