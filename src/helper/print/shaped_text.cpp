#include "helper/print/shaped_text.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace Print {

namespace {

constexpr qsizetype kMaxShapedLines = 4096;

// Digits with single separators between them ("1,250.00"): one left to
// right run in either paragraph direction, no joining, no mirroring.
bool onlyFigures(const QString& text) {
    if (text.isEmpty() || text.size() > 64) return false;
    bool afterSeparator = true;  // a leading separator does not pass
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            afterSeparator = false;
        } else if ((u == u'.' || u == u',') && !afterSeparator) {
            afterSeparator = true;
        } else {
            return false;
        }
    }
    return !afterSeparator;
}

}  // namespace

std::shared_ptr<const ShapedLine> ShapedTexts::figures(const void* faceKey, const QFont& font, QPaintDevice* device,
                                                       const QString& text) {
    auto face = m_raw.find(faceKey);
    if (face == m_raw.end()) {
        RawFace f;
        // The face at the device's resolution, as the layout would set it.
        f.raw = QRawFont::fromFont(device ? QFont(font, device) : font);
        f.ascent = f.raw.isValid() ? f.raw.ascent() : 0;
        face = m_raw.insert(faceKey, f);
    }
    if (!face->raw.isValid()) return nullptr;
    const QList<quint32> glyphs = face->raw.glyphIndexesForString(text);
    if (glyphs.size() != text.size() || glyphs.contains(0u)) return nullptr;
    const QList<QPointF> advances = face->raw.advancesForGlyphIndexes(glyphs);
    if (advances.size() != glyphs.size()) return nullptr;
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double x = 0;
    for (const QPointF& a : advances) {
        positions.append(QPointF(x, face->ascent));
        x += a.x();
    }
    QGlyphRun run;
    run.setRawFont(face->raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    auto out = std::make_shared<ShapedLine>();
    out->runs.append(run);
    out->width = x;
    return out;
}

std::shared_ptr<const ShapedLine> ShapedTexts::shape(const QFont& font, QPaintDevice* device, const QString& text,
                                                     Qt::LayoutDirection direction) {
    auto out = std::make_shared<ShapedLine>();
    if (text.isEmpty()) return out;
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    layout->setCacheEnabled(true);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(1e9);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    if (!line.isValid()) return out;
    out->width = line.naturalTextWidth();
    out->layout = std::move(layout);
    return out;
}

std::shared_ptr<const ShapedLine> ShapedTexts::line(const std::shared_ptr<const void>& face, const QFont& font,
                                                    QPaintDevice* device, const QString& text,
                                                    Qt::LayoutDirection direction) {
    Key key{face.get(), text, direction == Qt::RightToLeft};
    const auto it = m_lines.constFind(key);
    if (it != m_lines.cend()) return *it;
    if (!m_faces.contains(face.get())) m_faces.insert(face.get(), face);
    std::shared_ptr<const ShapedLine> shaped = onlyFigures(text) ? figures(face.get(), font, device, text) : nullptr;
    if (!shaped) shaped = shape(font, device, text, direction);
    if (m_lines.size() >= kMaxShapedLines) m_lines.clear();
    m_lines.insert(std::move(key), shaped);
    return shaped;
}

void ShapedTexts::draw(QPainter& painter, const QPointF& topLeft, const ShapedLine& line) {
    if (line.layout) {
        line.layout->draw(&painter, topLeft);
        return;
    }
    for (const QGlyphRun& run : line.runs) painter.drawGlyphRun(topLeft, run);
}

}  // namespace Print
