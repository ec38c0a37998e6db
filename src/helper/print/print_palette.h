#pragma once

#include <QColor>

// The colours of the printed documents, the screens' navy, dark navy and
// cream: a document's helper derives from one of these so that its blocks
// and its callers name them as its own (VoucherPrintHelper::_navy).
struct PrintPalette {
    static inline const QColor _navy{0x1F, 0x3A, 0x6E};
    static inline const QColor _navyDark{0x16, 0x24, 0x47};
    static inline const QColor _bgLight{0xF8, 0xF6, 0xF0};
};

// The sale's documents (the till's and the register's) under their own
// names, the same three colours with the gold accent and the muted text
// besides.
struct SalePdfPalette {
    static inline const QColor& _pdfNavy = PrintPalette::_navy;
    static inline const QColor& _pdfNavyDark = PrintPalette::_navyDark;
    static inline const QColor& _pdfBgLight = PrintPalette::_bgLight;
    static inline const QColor _pdfGold{0xC9, 0xA8, 0x4C};
    static inline const QColor _pdfTextMuted{0x6B, 0x72, 0x80};
};
