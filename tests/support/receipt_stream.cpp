/*
 * Walks the byte stream once from the front, matching one command at each position and moving past
 * it, then offers two measures of the dots in a decoded raster. Unknown can only be the last
 * entry: it marks where reading stopped, at unrecognised bytes or a raster cut short.
 */
#include "support/receipt_stream.h"

#include <algorithm>
#include <utility>

QList<ReceiptCommand> parseReceiptStream(const QByteArray& bytes) {
    QList<ReceiptCommand> out;
    const auto at = [&bytes](qsizetype i) { return uchar(bytes.at(i)); };
    qsizetype i = 0;
    while (i < bytes.size()) {
        ReceiptCommand c;
        if (bytes.mid(i, 2) == QByteArray("\x1b\x40", 2)) {
            c.kind = ReceiptCommand::Init;
            i += 2;
        } else if (at(i) == '\n') {
            c.kind = ReceiptCommand::LineFeed;
            i += 1;
        } else if (bytes.mid(i, 4) == QByteArray("\x1d\x56\x42\x00", 4)) {
            c.kind = ReceiptCommand::Cut;
            i += 4;
        } else if (bytes.mid(i, 4) == QByteArray("\x1d\x76\x30\x00", 4) && i + 8 <= bytes.size()) {
            // Both sizes come low byte first: 48, 0 means 48 bytes, or 384 dots across; 44, 1
            // means 300 rows.
            const int xb = at(i + 4) | (at(i + 5) << 8);
            const int rows = at(i + 6) | (at(i + 7) << 8);
            i += 8;
            // Widened before multiplying, since two 16-bit sizes can overflow an int.
            if (i + qsizetype(xb) * rows > bytes.size()) {
                out.append(ReceiptCommand{});
                return out;
            }
            c.kind = ReceiptCommand::Raster;
            c.widthBytes = xb;
            c.image = QImage(xb * 8, rows, QImage::Format_Mono);
            c.image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < xb * 8; ++x)
                    c.image.setPixel(x, y, (at(i + y * xb + x / 8) >> (7 - x % 8)) & 1);
            i += qsizetype(xb) * rows;
        } else {
            out.append(c);  // Unknown: stop reading
            return out;
        }
        out.append(c);
    }
    return out;
}

// The pixel index is 1 for a dot and 0 for blank, so the sum is the count.
int inkInColumns(const QImage& image, int from, int to) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(0, from); x < std::min(to, image.width()); ++x) n += image.pixelIndex(x, y);
    return n;
}

// The last column is inclusive: dots in columns 3 and 7 give {3, 7}, whatever lies between.
std::pair<int, int> inkSpan(const QImage& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (inkInColumns(image, x, x + 1) == 0) continue;
        if (first < 0) first = x;
        last = x;
    }
    return {first, last};
}
