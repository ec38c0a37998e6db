/*
 * Draws a sale as a PDF in two layouts, a narrow roll and A4 pages, and returns the bytes. Both
 * layouts create a BarePdf, place text and pictures at fixed points while moving a running y
 * downwards, and end with finish(). The QR and barcode pictures are built on first use and then
 * shared by all later calls. Each sale line must carry at least one add-on, because its first
 * add-on is printed without a check.
 */
#pragma once

// The bare baseline of the printed sale, shared by the till's and the online
// sale's print benchmarks: the same strings and images drawn at fixed places
// with a bare QPdfWriter loop. Header-only: every .cpp here is a program.

#include "documents/print/print_format.h"
#include "documents/sales_print/pos_sale_print_data.h"

#include "bench_pdf.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <qrencode.h>

// The QR symbol (of the first sale asked) and a barcode-sized picture, made
// once: the bare loop only draws them.
inline const QImage& qrPicture(const QString& qrText) {
    // The static is initialised by the first call only; later calls get the same picture whatever
    // text they pass.
    static const QImage img = [&qrText] {
        // Version 0 lets the library pick the smallest symbol that holds the text.
        QRcode* code = QRcode_encodeString8bit(qrText.toLatin1().constData(), 0, QR_ECLEVEL_M);
        QImage out(code->width, code->width, QImage::Format_Mono);
        // Index 1 is the light ground; dark modules are set to 0 below.
        out.fill(1);
        // The data holds one byte per module, row after row. Only the lowest bit tells dark from
        // light; the other bits describe the module's role and are masked off.
        for (int y = 0; y < code->width; ++y)
            for (int x = 0; x < code->width; ++x)
                if (code->data[y * code->width + x] & 1) out.setPixel(x, y, 0);
        QRcode_free(code);
        return out;
    }();
    return img;
}
inline const QImage& barcodePicture() {
    static const QImage img = [] {
        QImage out(120, 38, QImage::Format_Mono);
        out.fill(1);
        // Fixed stripes that encode nothing: one pixel wide at x = 10, 13 and so on to 109, which
        // makes 34 bars.
        for (int x = 10; x < 110; x += 3)
            for (int y = 0; y < 38; ++y) out.setPixel(x, y, 0);
        return out;
    }();
    return img;
}

// The order matters to bareRoll, which places the strings by index: name, total, quantity with
// unit price, add-on. The add-on's count and price are constant text.
inline QStringList lineStrings(const PosSalePrintData& s, const PosPrintLine& l) {
    return {l.name, Print::money(s.effectiveTotal(l)),
            Print::quantity(l.quantity) + QStringLiteral(" × ") + Print::money(s.effectiveUnitPrice(l)),
            QStringLiteral("+ ") + l.addons.first().name + QStringLiteral(" (1) = 2.50")};
}

inline QByteArray bareRoll(const PosSalePrintData& s) {
    // Each line takes 48 points and the rest has a fixed allowance of 420, so 3 lines give 564.
    // With a logo the fixed parts use 326 of it.
    const double height = 420 + s.lines.size() * 48;
    // ExactMatch keeps the custom size from being replaced by a standard page size close to it.
    BarePdf pdf{QPageSize(QSizeF(204, height), QPageSize::Point, QString(), QPageSize::ExactMatch)};
    QPainter& p = pdf.painter();
    p.setFont(pdf.font(8));
    p.drawImage(QRectF(42, 4, 120, 38), barcodePicture());
    double y = 50;
    if (!s.logo.isNull()) {
        p.drawImage(QRectF(72, y, 60, 60), s.logo);
        y += 64;
    }
    for (const QString& t : {s.companyName, s.companyPhone, QStringLiteral("فاتورة ضريبية مبسطة"),
                             QStringLiteral("#") + s.invoiceNumber, s.dateTimeText()}) {
        p.drawText(QRectF(4, y, 196, 12), Qt::AlignCenter, t);
        y += 13;
    }
    for (const PosPrintLine& l : s.lines) {
        const QStringList texts = lineStrings(s, l);
        // The box is 46 high and y moves by 48, leaving a gap of 2 points. Name and total share
        // the first row, aligned to opposite sides.
        p.drawRect(QRectF(4, y, 196, 46));
        p.drawText(QRectF(8, y + 2, 150, 12), Qt::AlignRight, texts[0]);
        p.drawText(QRectF(8, y + 2, 60, 12), Qt::AlignLeft, texts[1]);
        p.drawText(QRectF(8, y + 16, 188, 12), Qt::AlignRight, texts[2]);
        p.drawText(QRectF(8, y + 30, 180, 12), Qt::AlignRight, texts[3]);
        y += 48;
    }
    for (const QString& t : {Print::money(s.totalAmount), Print::money(s.taxAmount), Print::money(s.finalAmount)}) {
        p.drawText(QRectF(4, y, 196, 12), Qt::AlignLeft, t);
        y += 14;
    }
    p.drawImage(QRectF(72, y, 60, 60), qrPicture(s.qrText));
    y += 66;
    for (const QString& t : {QStringLiteral("شكراً لتعاملكم معنا"), s.userName, s.companyPhone}) {
        p.drawText(QRectF(4, y, 196, 12), Qt::AlignCenter, t);
        y += 13;
    }
    // finish() destroys the painter, so p must not be used after it.
    return pdf.finish();
}

inline QByteArray bareA4(const PosSalePrintData& s) {
    BarePdf pdf{QPageSize(QPageSize::A4)};
    QPainter& p = pdf.painter();
    const QFont f = pdf.font(9);
    // Column widths in points, left to right, in the order of the cells and addon arrays; together
    // they take 435.
    const double widths[] = {75, 55, 55, 55, 165, 30};
    constexpr int rowsPerPage = 24;  // a line and its add-on row each
    // Rounds up: 24 lines fit one page, 25 need two and 50 need three. A sale without lines gives
    // 0 and skips the loop.
    const int pages = int((s.lines.size() + rowsPerPage - 1) / rowsPerPage);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) pdf.newPage();
        p.setFont(f);
        p.drawImage(QRectF(237, 50, 120, 38), barcodePicture());
        if (!s.logo.isNull()) p.drawImage(QRectF(50, 40, 60, 60), s.logo);
        p.drawText(QRectF(300, 95, 245, 20), Qt::AlignRight, s.companyName);
        p.drawText(QRectF(50, 95, 150, 14), Qt::AlignLeft, QStringLiteral("#") + s.invoiceNumber);
        p.drawText(QRectF(50, 110, 150, 14), Qt::AlignLeft, s.dateTimeText());
        double y = 160;
        // The last page stops at the end of the list: with 50 lines, page 2 covers only indexes 48
        // and 49.
        for (int i = page * rowsPerPage; i < qMin(int(s.lines.size()), (page + 1) * rowsPerPage); ++i) {
            const PosPrintLine& l = s.lines.at(i);
            const QString cells[] = {Print::money(s.effectiveTotal(l)),
                                     Print::money(s.effectiveUnitPrice(l)),
                                     Print::quantity(l.quantity),
                                     l.unit,
                                     l.name,
                                     QString::number(i + 1)};
            // Needs all six entries, because the loop below reads both rows by the same column
            // index; unit and number stay empty.
            const QString addon[] = {QStringLiteral("2.50"),
                                     QStringLiteral("2.50"),
                                     QStringLiteral("1"),
                                     {},
                                     QStringLiteral("  + ") + l.addons.first().name,
                                     {}};
            for (const auto* row : {cells, addon}) {
                double x = 50;
                for (int c = 0; c < 6; ++c) {
                    p.drawRect(QRectF(x, y, widths[c], 25));
                    p.drawText(QRectF(x, y, widths[c], 25), Qt::AlignCenter, row[c]);
                    x += widths[c];
                }
                y += 25;
            }
        }
        // The QR symbol and the totals follow the last table row, so they depend on the y left by
        // the loop. The picture is drawn first because the totals move y on.
        if (page == pages - 1) {
            p.drawImage(QRectF(50, y + 10, 85, 85), qrPicture(s.qrText));
            for (const QString& t :
                 {Print::money(s.totalAmount), Print::money(s.taxAmount), Print::money(s.finalAmount)}) {
                p.drawText(QRectF(325, y + 10, 220, 14), Qt::AlignLeft, t);
                y += 16;
            }
        }
    }
    return pdf.finish();
}

