/*
 * Shapes single lines of text, keeps them for reuse and draws them. ShapedTexts::line looks in its
 * cache first, then tries figures() for plain numbers and falls back to shape(), which lays the
 * text out through readableLayout. The result carries either a layout or ready glyph runs, and
 * draw() handles both. Cached lines and raw faces are found by the face's address, so line() must
 * hold the face alive before anything is stored under it.
 */
#include "documents/print/shaped_text.h"

#include "documents/print/text_layer.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextCharFormat>
#include <QTextOption>

#include <algorithm>

namespace Print {

namespace {

// Reaching this count empties the whole line cache at the next insert. Lines a caller still holds
// live on through their shared_ptr.
constexpr qsizetype kMaxShapedLines = 4096;

// Digits with single separators between them ("1,250.00"): one left to
// right run in either paragraph direction, no joining, no mirroring.
bool onlyFigures(const QString& text) {
    // Empty or long texts go to the shaper.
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
    // Still true here when the text ends in a separator: "1,250.00" passes, while "5.", ".5",
    // "1,,2" and "-5" are left to the shaper.
    return !afterSeparator;
}

// True for letters that connect to the one after them, and for join-causing characters such as the
// tatweel. Alef or dal joins only to the letter before it, so a lam-alef after one of them stays
// isolated.
bool joinsOnward(QChar c) {
    const QChar::JoiningType t = c.joiningType();
    return t == QChar::Joining_Dual || t == QChar::Joining_Causing || t == QChar::Joining_Left;
}

}  // namespace

// Works in place on UTF-16 units and looks only at a lam directly followed by one of four alefs.
// The result can be shorter than the input, so positions in the original text do not carry over to
// it.
QString withNamedLamAlef(QString text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i).unicode() != 0x0644) continue;
        char16_t isolated = 0;
        switch (text.at(i + 1).unicode()) {
        case 0x0622: isolated = 0xFEF5; break;
        case 0x0623: isolated = 0xFEF7; break;
        case 0x0625: isolated = 0xFEF9; break;
        case 0x0627: isolated = 0xFEFB; break;
        default: continue;
        }
        // Vowel marks are transparent to joining, so the search steps back over them to the letter
        // that decides the shape.
        qsizetype j = i - 1;
        while (j >= 0 && text.at(j).joiningType() == QChar::Joining_Transparent) --j;
        if (j >= 0 && joinsOnward(text.at(j))) {
            // The presentation form joins nothing by itself: the joiner keeps
            // the letter before in its joining shape and draws nothing.
            const QChar final[] = {QChar(0x200D), QChar(char16_t(isolated + 1))};
            // Each final form follows its isolated one by one code: seen, lam, alef becomes seen,
            // U+200D, U+FEFC, since 0xFEFB + 1 is 0xFEFC. Two units replace two, so i steps past
            // the second.
            text.replace(i, 2, final, 2);
            ++i;
        } else {
            // Two units become one here, and the loop's own step moves past it.
            text.replace(i, 2, QChar(isolated));
        }
    }
    return text;
}

QString withPlainLamAlef(const QString& text) {
    QString out;
    out.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // Only a joiner standing right before a lam-alef form is dropped; one elsewhere in the
        // text is kept.
        if (u == 0x200D && i + 1 < text.size() && text.at(i + 1).unicode() >= 0xFEF5 &&
            text.at(i + 1).unicode() <= 0xFEFC)
            continue;
        if (u >= 0xFEF5 && u <= 0xFEFC) {
            static constexpr char16_t alef[] = {0x0622, 0x0623, 0x0625, 0x0627};
            out.append(QChar(0x0644));
            // The eight codes come in isolated and final pairs, so halving the offset gives the
            // alef: U+FEFC is offset 7, 7 / 2 is 3, the plain alef 0x0627.
            out.append(QChar(alef[(u - 0xFEF5) / 2]));
            continue;
        }
        out.append(text.at(i));
    }
    return out;
}

std::unique_ptr<QTextLayout> readableLayout(const QString& text, const QFont& font, QPaintDevice* device) {
    auto layout = std::make_unique<QTextLayout>(withNamedLamAlef(text), font, device);
    // The families after the first. With a single family there is nothing to switch to, and the
    // layout goes back without formats.
    const QStringList latin = font.families().mid(1);
    if (latin.isEmpty()) return layout;
    // Format ranges count in the layout's own text, which the lam-alef step may have shortened: in
    // "لا." the full stop moves from index 2 to 1. Scanning the original text would format the
    // wrong characters.
    const QString& shown = layout->text();
    const bool hasLatin = std::any_of(shown.cbegin(), shown.cend(), [](QChar c) {
        return c.script() == QChar::Script_Latin && c.isLetter();
    });
    if (!hasLatin) return layout;
    QList<QTextLayout::FormatRange> ranges;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i) != QLatin1Char('.') && shown.at(i) != QLatin1Char('!')) continue;
        QTextLayout::FormatRange r;
        r.start = int(i);
        r.length = 1;
        r.format.setFontFamilies(latin);
        ranges.append(r);
    }
    if (!ranges.isEmpty()) layout->setFormats(ranges);
    return layout;
}

// The raw face is built once for each faceKey, so later calls with that key do not look at font or
// device. Every null return sends line() to the shaper.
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
    // Glyph 0 is the font's missing glyph. The size check keeps one glyph for each character,
    // which the side by side placing relies on.
    if (glyphs.size() != text.size() || glyphs.contains(0u)) return nullptr;
    const QList<QPointF> advances = face->raw.advancesForGlyphIndexes(glyphs);
    if (advances.size() != glyphs.size()) return nullptr;
    QList<QPointF> positions;
    positions.reserve(glyphs.size() + 1);
    double x = 0;
    for (const QPointF& a : advances) {
        positions.append(QPointF(x, face->ascent));
        x += a.x();
    }
    // A blank after the figures, which draws nothing: a reader that takes
    // the glyphs in drawn order without the gaps' blanks (MuPDF after right
    // to left text) would run the figures into the next cell ("45.0090.00").
    QList<quint32> drawn = glyphs;
    const QList<quint32> blank = face->raw.glyphIndexesForString(QStringLiteral(" "));
    if (blank.size() == 1 && blank.first() != 0) {
        // Inside the figures' box, over the last: a reader's box of the
        // cell stays the cell's.
        const QList<QPointF> blankAdvance = face->raw.advancesForGlyphIndexes(blank);
        // With figures 15 wide and a blank of 3, the blank starts at 12 and ends at 15. It is
        // never taken wider than the figures, so it cannot start left of them, and x stays the
        // line's width.
        const double width = blankAdvance.isEmpty() ? 0.0 : std::min(blankAdvance.first().x(), x);
        drawn.append(blank.first());
        positions.append(QPointF(x - width, face->ascent));
    }
    QGlyphRun run;
    run.setRawFont(face->raw);
    run.setGlyphIndexes(drawn);
    run.setPositions(positions);
    auto out = std::make_shared<ShapedLine>();
    out->text = text;
    out->runs.append(run);
    out->width = x;
    return out;
}

// Empty text, or a layout that yields no line, gives a result whose isEmpty() is true and whose
// width is 0, not a null pointer.
std::shared_ptr<const ShapedLine> ShapedTexts::shape(const QFont& font, QPaintDevice* device, const QString& text,
                                                     Qt::LayoutDirection direction) {
    auto out = std::make_shared<ShapedLine>();
    out->text = text;
    if (text.isEmpty()) return out;
    auto layout = readableLayout(text, font, device);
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
                                                    Qt::LayoutDirection direction, Keep keep) {
    Key key{face.get(), text, direction == Qt::RightToLeft};
    const auto it = m_lines.constFind(key);
    if (it != m_lines.cend()) return *it;
    // Holding the face keeps its address from being reused by another one, whose lookups would
    // then find this face's lines and glyphs.
    if (!m_faces.contains(face.get())) m_faces.insert(face.get(), face);
    std::shared_ptr<const ShapedLine> shaped = onlyFigures(text) ? figures(face.get(), font, device, text) : nullptr;
    if (!shaped) shaped = shape(font, device, text, direction);
    if (keep == Keep::WhenAskedAgain) {
        // The first request only records the hash, the second shapes again and stores the line,
        // the third finds it. Two keys with an equal hash only cause a line to be stored one
        // request early.
        const size_t hash = qHash(key, 0);
        if (m_askedOnce.size() >= 4 * kMaxShapedLines) m_askedOnce.clear();
        if (!m_askedOnce.contains(hash)) {
            m_askedOnce.insert(hash);
            return shaped;
        }
    }
    if (m_lines.size() >= kMaxShapedLines) m_lines.clear();
    m_lines.insert(std::move(key), shaped);
    return shaped;
}

void ShapedTexts::draw(LayoutContext& ctx, QPainter& painter, const QPointF& topLeft, const ShapedLine& line) {
    // Each glyph run drawn is one text object of the page.
    int textObjects = -1;
    if (!line.layout) {
        // Counts the same non-empty runs that drawLine paints below, so the two conditions must
        // stay alike. A line with a layout passes -1 instead.
        textObjects = 0;
        for (const QGlyphRun& run : line.runs) textObjects += run.glyphIndexes().isEmpty() ? 0 : 1;
    }
    const auto drawLine = [&] {
        if (line.layout) {
            for (int i = 0; i < line.layout->lineCount(); ++i)
                drawLineInReadingOrder(painter, *line.layout, i, topLeft);
            return;
        }
        for (const QGlyphRun& run : line.runs)
            if (!run.glyphIndexes().isEmpty()) painter.drawGlyphRun(topLeft, run);
    };
    paintTextRun(ctx, painter, line.text, drawLine, textObjects);
}

}  // namespace Print
