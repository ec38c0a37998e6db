#include "helper/print/plain_list_cell.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double kPlainCellImageGap = 3;

class PlainListCell : public Print::Block {
public:
    PlainListCell(QString text, Print::TextStyle style, double padding, QImage image, double imageSize, Qt::Alignment align)
        : m_text(std::move(text)), m_style(style), m_pad(padding), m_image(std::move(image)),
          m_imageSize(m_image.isNull() ? 0 : imageSize), m_align(align) {}

    double naturalWidth(Print::LayoutContext& ctx) override {
        return QFontMetricsF(font(ctx), ctx.device()).horizontalAdvance(m_text) + 2 * m_pad + imageWidth();
    }
    double heightFor(Print::LayoutContext& ctx, double) override {
        return std::max(QFontMetricsF(font(ctx), ctx.device()).height(), m_imageSize) + 2 * m_pad;
    }
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        const QFont& f = font(ctx);
        const QFontMetricsF metrics(f, ctx.device());
        const double room = std::max(0.0, rect.width() - 2 * m_pad - imageWidth());
        QString shown = m_text;
        double textWidth = metrics.horizontalAdvance(shown);
        if (textWidth > room) {
            shown = metrics.elidedText(m_text, Qt::ElideRight, room);
            textWidth = metrics.horizontalAdvance(shown);
        }
        const double used = textWidth + imageWidth();
        const double start = m_align & Qt::AlignRight  ? rect.right() - m_pad - used
                             : m_align & Qt::AlignLeft ? rect.left() + m_pad
                                                       : rect.left() + (rect.width() - used) / 2;
        // Right to left the image stands on the text's left, as a row of the kit would put it.
        const bool rtl = ctx.direction() == Qt::RightToLeft;
        const double textLeft = rtl ? start + imageWidth() : start;
        if (!m_image.isNull()) {
            const double imageLeft = rtl ? start : start + textWidth + kPlainCellImageGap;
            painter.drawImage(QRectF(imageLeft, rect.center().y() - m_imageSize / 2, m_imageSize, m_imageSize), m_image);
        }
        painter.setFont(f);
        painter.setPen(m_style.color);
        painter.drawText(QRectF(textLeft, rect.top(), textWidth + 1, rect.height()), Qt::AlignCenter | Qt::TextSingleLine,
                         shown);
    }

private:
    double imageWidth() const { return m_image.isNull() ? 0 : m_imageSize + kPlainCellImageGap; }
    // The face at the size that the painter's points give the document's size.
    const QFont& font(Print::LayoutContext& ctx) {
        const double scale = ctx.deviceScale();
        if (m_family != ctx.font().family || m_scale != scale) {
            m_family = ctx.font().family;
            m_scale = scale;
            m_font = QFont(m_family);
            m_font.setPointSizeF(m_style.size / scale);
            m_font.setBold(m_style.bold);
            m_font.setStyleStrategy(QFont::PreferOutline);
        }
        return m_font;
    }

    QString m_text;
    Print::TextStyle m_style;
    double m_pad;
    QImage m_image;
    double m_imageSize;
    Qt::Alignment m_align;
    QString m_family;
    double m_scale = 0;
    QFont m_font;
};

}  // namespace

namespace Print {

BlockPtr plainCell(const QString& text, TextStyle style, double padding, const QImage& image, double imageSize,
                   Qt::Alignment horizontal) {
    return std::make_shared<PlainListCell>(text, style, padding, image, imageSize, horizontal);
}

}  // namespace Print
