/*
 * Draws a text line with Qt's text layout, reduces it to black and white dots and packs these into
 * printer commands. renderLine() chooses font size, direction and alignment and returns the 1-bit
 * image; encode() cuts such an image into bands, each with its own header. The functions are
 * static and share only the font family, which is looked up once.
 */
#include "core/services/bluetooth/escpos_raster.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRasterNormalPx = 22;
constexpr int kRasterMediumPx = 30;
// A line up to this much wider than the paper is drawn smaller instead of
// wrapped.
constexpr double kRasterShrinkLimit = 0.7;

// The first strong letter decides. Digits, spaces and punctuation are passed over, so "12 kg" runs
// left to right while "12.50" alone falls through to right to left.
Qt::LayoutDirection rasterDirectionOf(const QString& text) {
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL: return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL: return Qt::RightToLeft;
        default: break;
        }
    }
    return Qt::RightToLeft;
}

// AlignAbsolute keeps left and right physical; without it Qt swaps the two in right-to-left text.
// Unknown codes print on the left.
Qt::Alignment rasterAlignmentOf(int alignCode) {
    switch (alignCode) {
    case EscPosRaster::Center: return Qt::AlignHCenter;
    case EscPosRaster::Right: return Qt::AlignRight | Qt::AlignAbsolute;
    default: return Qt::AlignLeft | Qt::AlignAbsolute;
    }
}

}  // namespace

int EscPosRaster::widthForPaper(const QString& thermalPaperSize) {
    return thermalPaperSize == QLatin1String("80mm") ? 576 : 384;
}

QString EscPosRaster::fontFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/NotoNaskhArabic-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // If the font could not be registered the list is empty, and the family name is used in
        // the hope that the system has it.
        return families.isEmpty() ? QStringLiteral("Noto Naskh Arabic") : families.first();
    }();
    return family;
}

QImage EscPosRaster::renderLine(const QString& text, int widthDots, int sizeCode, int alignCode) {
    QFont font(fontFamily());
    font.setPixelSize(sizeCode == MediumBold ? kRasterMediumPx : kRasterNormalPx);
    font.setBold(sizeCode == Bold || sizeCode == MediumBold);
    font.setStyleStrategy(QFont::NoAntialias);

    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    // On 384 dots a line of 480 shrinks from 22 px to floor(22 * 384 / 480) = 17 px. The limit
    // lies near 548 dots, as 548 * 0.7 is just under 384; longer lines keep their size and wrap.
    if (natural > widthDots && natural * kRasterShrinkLimit <= widthDots)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * widthDots / natural))));

    QTextOption option;
    option.setTextDirection(rasterDirectionOf(text));
    option.setAlignment(rasterAlignmentOf(alignCode));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthDots);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    // At least one row, because a QImage of height 0 is a null image that cannot be painted on.
    const int height = std::max(1, int(std::ceil(y)));

    // Drawn in 32-bit colour first, so that each pixel can be read as a QRgb below and compared
    // with mid-grey.
    QImage canvas(widthDots, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setPen(Qt::black);
        layout.draw(&painter, QPointF(0, 0));
    }

    QImage mono(widthDots, height, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    for (int row = 0; row < height; ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(canvas.constScanLine(row));
        for (int x = 0; x < widthDots; ++x)
            if (qGray(pixels[x]) < 128) mono.setPixel(x, row, 1);
    }
    return mono;
}

QByteArray EscPosRaster::encode(const QImage& mono, int bandRows) {
    // Rounded up to whole bytes: 384 dots give 48, and 385 would give 49 with the spare bits left
    // 0.
    const int widthBytes = (mono.width() + 7) / 8;
    QByteArray out;
    // 600 rows go out as bands of 256, 256 and 88. bandRows must be above 0, since it is the step
    // of this loop.
    for (int top = 0; top < mono.height(); top += bandRows) {
        const int rows = std::min(bandRows, mono.height() - top);
        // The length is given because the command ends in a zero byte, which a plain C string
        // would lose. Width and row count follow low byte first, so 256 rows are sent as 0 and 1.
        out.append("\x1d\x76\x30\x00", 4);
        out.append(char(widthBytes & 0xff)).append(char(widthBytes >> 8));
        out.append(char(rows & 0xff)).append(char(rows >> 8));
        for (int row = top; row < top + rows; ++row) {
            for (int b = 0; b < widthBytes; ++b) {
                uchar byte = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int x = b * 8 + bit;
                    // The leftmost dot is the highest bit: x = 10 lies in byte 1 at bit 2 and sets
                    // 0x20.
                    if (x < mono.width() && mono.pixelIndex(x, row) == 1) byte |= uchar(0x80 >> bit);
                }
                out.append(char(byte));
            }
        }
    }
    return out;
}

QByteArray EscPosRaster::initialize() { return QByteArray("\x1b\x40", 2); }

QByteArray EscPosRaster::lineFeed() { return QByteArray("\n", 1); }

QByteArray EscPosRaster::cut() { return QByteArray("\x1d\x56\x42\x00", 4); }
