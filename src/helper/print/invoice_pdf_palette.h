#pragma once

#include <QColor>

// The colours of a printed sales invoice, its receipt and the registers'
// lists of invoices: navy headings and borders, dark navy text, gold rules,
// the light cream fills and the muted grey of secondary text.
struct InvoicePdfPalette {
    static inline const QColor _pdfNavy{0x1F, 0x3A, 0x6E};
    static inline const QColor _pdfNavyDark{0x16, 0x24, 0x47};
    static inline const QColor _pdfGold{0xC9, 0xA8, 0x4C};
    static inline const QColor _pdfBgLight{0xF8, 0xF6, 0xF0};
    static inline const QColor _pdfTextMuted{0x6B, 0x72, 0x80};
};
