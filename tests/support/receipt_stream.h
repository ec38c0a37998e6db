#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <utility>

// The printer's side of the wire: the ESC/POS commands in the order they
// came, each raster turned back into a picture.
struct ReceiptCommand {
    enum Kind { Init, LineFeed, Raster, Cut, Unknown } kind = Unknown;
    int widthBytes = 0;
    QImage image;  // Raster: Format_Mono, index 1 = a printed dot
};

QList<ReceiptCommand> parseReceiptStream(const QByteArray& bytes);
// Printed dots of a raster image in the column range [from, to).
int inkInColumns(const QImage& image, int from, int to);
// First and last column holding a printed dot; {-1, -1} for a blank image.
std::pair<int, int> inkSpan(const QImage& image);
