#include "helper/print/shaped_text.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace Print {

namespace {
constexpr qsizetype kMaxShapedLines = 4096;
}

std::shared_ptr<const ShapedLine> ShapedTexts::shape(const QFont& font, QPaintDevice* device, const QString& text,
                                                     Qt::LayoutDirection direction) {
    auto out = std::make_shared<ShapedLine>();
    if (text.isEmpty()) return out;
    QTextLayout layout(text, font, device);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(1e9);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    if (!line.isValid()) return out;
    out->width = line.naturalTextWidth();
    out->runs = line.glyphRuns();
    return out;
}

std::shared_ptr<const ShapedLine> ShapedTexts::line(const void* faceKey, const QFont& font, QPaintDevice* device,
                                                    const QString& text, Qt::LayoutDirection direction) {
    Key key{faceKey, text, direction == Qt::RightToLeft};
    const auto it = m_lines.constFind(key);
    if (it != m_lines.cend()) return *it;
    std::shared_ptr<const ShapedLine> shaped = shape(font, device, text, direction);
    if (m_lines.size() >= kMaxShapedLines) m_lines.clear();
    m_lines.insert(std::move(key), shaped);
    return shaped;
}

void ShapedTexts::draw(QPainter& painter, const QPointF& topLeft, const ShapedLine& line) {
    for (const QGlyphRun& run : line.runs) painter.drawGlyphRun(topLeft, run);
}

}  // namespace Print
