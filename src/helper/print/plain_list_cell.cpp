#include "helper/print/plain_list_cell.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kPlainCellImageGap = 3;

// The face and its metrics for one style on one kind of device, shared by
// every cell of this thread (a long list has thousands of cells of a few
// styles): metrics depend on the device's resolution only.
struct PlainFace {
    QFont font;
    QFontMetricsF metrics{QFont()};
    // Widths of texts already measured in this face: a long list repeats
    // its prices, quantities and units row after row, and shaping a text
    // to measure it costs as much as painting it.
    mutable QHash<QString, double> widths;

    double widthOf(const QString& text) const {
        const auto it = widths.constFind(text);
        if (it != widths.cend()) return *it;
        const double w = metrics.horizontalAdvance(text);
        if (widths.size() >= 4096) widths.clear();
        widths.insert(text, w);
        return w;
    }
};

struct FaceKey {
    QString family;
    double size;
    bool bold;
    int dpi;
    bool operator==(const FaceKey& o) const { return size == o.size && bold == o.bold && dpi == o.dpi && family == o.family; }
};
using FaceList = std::vector<std::pair<FaceKey, std::shared_ptr<const PlainFace>>>;

FaceList& threadFaces() {
    thread_local FaceList faces;
    return faces;
}

thread_local bool t_dropOnQuit = false;

// Fonts must go before the application object does: the interface
// thread's faces are dropped by its destructor, not at the program's exit.
void dropInterfaceFaces() {
    threadFaces().clear();
    t_dropOnQuit = false;
}

std::shared_ptr<const PlainFace> plainFace(const QString& family, double pointSize, bool bold, QPaintDevice* device) {
    FaceList& faces = threadFaces();
    const FaceKey key{family, pointSize, bold, device ? device->logicalDpiY() : 0};
    for (const auto& [k, face] : faces)
        if (k == key) return face;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!t_dropOnQuit && app && QThread::currentThread() == app->thread()) {
        qAddPostRoutine(dropInterfaceFaces);
        t_dropOnQuit = true;
    }
    auto face = std::make_shared<PlainFace>();
    face->font = QFont(family);
    face->font.setPointSizeF(pointSize);
    face->font.setBold(bold);
    face->font.setStyleStrategy(QFont::PreferOutline);
    face->metrics = QFontMetricsF(face->font, device);
    // A handful of styles per document; a long-lived thread keeps the newest.
    if (faces.size() >= 32) faces.erase(faces.begin());
    faces.emplace_back(key, face);
    return face;
}

class PlainListCell : public Print::Block {
public:
    PlainListCell(QString text, Print::TextStyle style, double padding, QImage image, double imageSize, Qt::Alignment align)
        : m_text(std::move(text)), m_style(style), m_pad(padding), m_image(std::move(image)),
          m_imageSize(m_image.isNull() ? 0 : imageSize), m_align(align) {}

    double naturalWidth(Print::LayoutContext& ctx) override {
        measure(ctx);
        return m_textWidth + 2 * m_pad + imageWidth();
    }
    double heightFor(Print::LayoutContext& ctx, double) override {
        measure(ctx);
        return std::max(m_lineHeight, m_imageSize) + 2 * m_pad;
    }
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        measure(ctx);
        const double room = std::max(0.0, rect.width() - 2 * m_pad - imageWidth());
        QString shown = m_text;
        double textWidth = m_textWidth;
        if (textWidth > room) {
            shown = m_face->metrics.elidedText(m_text, Qt::ElideRight, room);
            textWidth = m_face->metrics.horizontalAdvance(shown);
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
        painter.setFont(m_face->font);
        painter.setPen(m_style.color);
        painter.drawText(QRectF(textLeft, rect.top(), textWidth + 1, rect.height()), Qt::AlignCenter | Qt::TextSingleLine,
                         shown);
    }

private:
    double imageWidth() const { return m_image.isNull() ? 0 : m_imageSize + kPlainCellImageGap; }
    // The face at the size that the painter's points give the document's
    // size, and this cell's text measured in it, once per face.
    void measure(Print::LayoutContext& ctx) {
        const double scale = ctx.deviceScale();
        const int dpi = ctx.device() ? ctx.device()->logicalDpiY() : 0;
        if (m_face && m_family == ctx.font().family && m_scale == scale && m_dpi == dpi) return;
        m_family = ctx.font().family;
        m_scale = scale;
        m_dpi = dpi;
        m_face = plainFace(m_family, m_style.size / scale, m_style.bold, ctx.device());
        m_lineHeight = m_face->metrics.height();
        m_textWidth = m_face->widthOf(m_text);
    }

    QString m_text;
    Print::TextStyle m_style;
    double m_pad;
    QImage m_image;
    double m_imageSize;
    Qt::Alignment m_align;
    QString m_family;
    double m_scale = 0;
    int m_dpi = 0;
    // Shared with the thread's faces; kept alive here should those drop it.
    std::shared_ptr<const PlainFace> m_face;
    double m_lineHeight = 0;
    double m_textWidth = 0;
};

}  // namespace

namespace Print {

BlockPtr plainCell(const QString& text, TextStyle style, double padding, const QImage& image, double imageSize,
                   Qt::Alignment horizontal) {
    return std::make_shared<PlainListCell>(text, style, padding, image, imageSize, horizontal);
}

}  // namespace Print
