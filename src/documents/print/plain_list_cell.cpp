#include "documents/print/plain_list_cell.h"

#include "documents/print/shaped_text.h"

#include <QCoreApplication>
#include <QGuiApplication>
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
    face->font = Print::faceOf({family});
    face->font.setPointSizeF(pointSize);
    face->font.setBold(bold);
    face->font.setStyleStrategy(QFont::PreferOutline);
    face->metrics = QFontMetricsF(face->font, device);
    // A handful of styles per document; a long-lived thread keeps the newest.
    if (faces.size() >= 32) faces.erase(faces.begin());
    faces.emplace_back(key, face);
    return face;
}

// Line breaks in a one-line cell read as blanks, as the painter's own
// one-line text shows them.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
    return text;
}

class PlainListCell : public Print::Block {
public:
    PlainListCell(QString text, Print::TextStyle style, double padding, QImage image, double imageSize, Qt::Alignment align)
        : m_text(oneLine(std::move(text))), m_style(style), m_pad(padding), m_image(std::move(image)),
          m_imageSize(m_image.isNull() ? 0 : imageSize), m_align(align) {}

    double naturalWidth(Print::LayoutContext& ctx) override {
        measure(ctx);
        return shaped(ctx, QGuiApplication::layoutDirection())->width + 2 * m_pad + imageWidth();
    }
    double heightFor(Print::LayoutContext& ctx, double) override {
        measure(ctx);
        return std::max(m_lineHeight, m_imageSize) + 2 * m_pad;
    }
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        measure(ctx);
        if (m_text.isEmpty() && m_image.isNull()) return;
        const double room = std::max(0.0, rect.width() - 2 * m_pad - imageWidth());
        // The text is shaped here, once, in the painter's direction (what
        // its own text drawing would use) and drawn as shaped.
        std::shared_ptr<const Print::ShapedLine> line =
            shaped(ctx, painter.layoutDirection(), Print::ShapedTexts::Keep::WhenAskedAgain);
        if (line->width > room) {
            const QString shown = m_face->metrics.elidedText(m_text, Qt::ElideRight, room);
            line = ctx.shapedTexts().line(m_face, m_face->font, ctx.device(), shown, painter.layoutDirection(),
                                          Print::ShapedTexts::Keep::WhenAskedAgain);
        }
        const double textWidth = line->width;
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
        if (line->isEmpty()) return;
        painter.setPen(m_style.color);
        Print::ShapedTexts::draw(ctx, painter, QPointF(textLeft, rect.top() + (rect.height() - m_lineHeight) / 2), *line);
    }

private:
    double imageWidth() const { return m_image.isNull() ? 0 : m_imageSize + kPlainCellImageGap; }
    // The face at the size that the painter's points give the document's
    // size, once per face.
    void measure(Print::LayoutContext& ctx) {
        const double scale = ctx.deviceScale();
        const int dpi = ctx.device() ? ctx.device()->logicalDpiY() : 0;
        if (m_face && m_family == ctx.font().family && m_scale == scale && m_dpi == dpi) return;
        m_family = ctx.font().family;
        m_scale = scale;
        m_dpi = dpi;
        m_face = plainFace(m_family, m_style.size / scale, m_style.bold, ctx.device());
        m_lineHeight = m_face->metrics.height();
    }
    // The text shaped in this layout; a cell holds no shaped text of its
    // own, so that a list of thousands of rows keeps only the layout's few.
    std::shared_ptr<const Print::ShapedLine> shaped(Print::LayoutContext& ctx, Qt::LayoutDirection direction,
                                                    Print::ShapedTexts::Keep keep = Print::ShapedTexts::Keep::Always) const {
        return ctx.shapedTexts().line(m_face, m_face->font, ctx.device(), m_text, direction, keep);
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
};

}  // namespace

namespace Print {

BlockPtr plainCell(const QString& text, TextStyle style, double padding, const QImage& image, double imageSize,
                   Qt::Alignment horizontal) {
    return std::make_shared<PlainListCell>(text, style, padding, image, imageSize, horizontal);
}

}  // namespace Print
