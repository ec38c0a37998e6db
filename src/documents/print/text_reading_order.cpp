#include "documents/print/text_reading_order.h"

#include "documents/print/text_layer.h"

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>

namespace Print {

namespace {

constexpr char16_t kLrm = 0x200E;
constexpr char16_t kRlm = 0x200F;

enum class Side { RightToLeft, LeftToRight, Either };

// How the reader takes a character: a right to left letter; a letter, figure
// or sign of a number ("+", "%", ":", "#": the reader counts these with the
// figures); or a blank or bracket, which goes with the stretch it stands in.
Side sideOf(char32_t c) {
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
        return Side::RightToLeft;
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirAN:
        return Side::LeftToRight;
    default:
        return Side::Either;
    }
}

// The character at i and how many UTF-16 units it takes.
char32_t codePointAt(const QString& text, qsizetype i, qsizetype* units) {
    const char16_t u = text.at(i).unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
        *units = 2;
        return QChar::surrogateToUcs4(u, text.at(i + 1).unicode());
    }
    *units = 1;
    return u;
}

// A stretch of one direction: text[from, to), its blanks and brackets included.
struct Stretch {
    qsizetype from = 0;
    qsizetype to = 0;
    Side side = Side::Either;
};

QVarLengthArray<Stretch, 8> stretchesOf(const QString& text) {
    QVarLengthArray<Stretch, 8> out;
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units) {
        const Side s = sideOf(codePointAt(text, i, &units));
        if (out.isEmpty()) {
            out.append({i, i + units, s});
        } else if (s == Side::Either || s == out.last().side) {
            out.last().to = i + units;
        } else if (out.last().side == Side::Either) {
            // Blanks before the first letter go with it.
            out.last().side = s;
            out.last().to = i + units;
        } else {
            out.append({i, i + units, s});
        }
    }
    return out;
}

}  // namespace

bool readsAsDrawn(const QString& text) {
    bool digitBefore = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x2066 || u == 0x2067 || u == 0x2068 || u == 0x2069 || u == kLrm || u == kRlm) continue;
        if (u >= '0' && u <= '9') {
            digitBefore = true;
        } else if (digitBefore && (u == '.' || u == ',' || u == ':' || u == '/' || u == '-')) {
            digitBefore = false;
        } else {
            return false;
        }
    }
    return digitBefore;
}

QString TextLayer::readerOrder(const QString& text, bool rightToLeftPage) {
    const QVarLengthArray<Stretch, 8> stretches = stretchesOf(text);
    const QChar page(rightToLeftPage ? kRlm : kLrm);
    QString out;
    out.reserve(text.size() + 2 * stretches.size() + 2);
    out.append(page);
    // The reader takes a right to left page's stretches from the right.
    for (qsizetype k = 0; k < stretches.size(); ++k) {
        const Stretch& s = stretches.at(rightToLeftPage ? stretches.size() - 1 - k : k);
        const bool rtl = s.side == Side::RightToLeft || (s.side == Side::Either && rightToLeftPage);
        if (!rtl) {
            out.append(QChar(kLrm));
            out.append(QStringView(text).sliced(s.from, s.to - s.from));
            out.append(QChar(kLrm));
            continue;
        }
        // Its characters from the last, each pair of surrogates kept in order.
        out.append(QChar(kRlm));
        for (qsizetype i = s.to; i > s.from;) {
            --i;
            if (i > s.from && QChar::isLowSurrogate(text.at(i).unicode()) &&
                QChar::isHighSurrogate(text.at(i - 1).unicode())) {
                out.append(text.at(i - 1));
                out.append(text.at(i));
                --i;
            } else {
                out.append(text.at(i));
            }
        }
        out.append(QChar(kRlm));
    }
    out.append(page);
    return out;
}

int TextLayer::directionWeight(const QString& text) {
    int weight = 0;
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units) {
        const QChar::Direction d = QChar::direction(codePointAt(text, i, &units));
        if (d == QChar::DirL) ++weight;
        else if (d == QChar::DirR || d == QChar::DirAL) --weight;
    }
    return weight;
}

namespace {

// The stretches of one direction a line is read in, by the bidi rules a
// shaper follows closely enough to order its glyph runs: letters keep their
// side; a figure reads left to right, and a sign between or after figures
// ("1,250.00", "15%") with them; a blank, bracket or mark takes the side of
// the letters on both its sides, else the line's own.
QVarLengthArray<Stretch, 8> drawnStretches(const QString& text, qsizetype from, qsizetype length, bool rightToLeftLine) {
    enum Kind : unsigned char { R, L, Figure, Neutral };
    struct Char {
        Kind kind;
        QChar::Direction direction;
        qsizetype units;
        bool rtl;
    };
    QVarLengthArray<Char, 64> chars;
    for (qsizetype i = from; i < from + length;) {
        qsizetype u = 1;
        const QChar::Direction d = QChar::direction(codePointAt(text, i, &u));
        const Kind k = d == QChar::DirR || d == QChar::DirAL ? R
                       : d == QChar::DirL                    ? L
                       : d == QChar::DirEN || d == QChar::DirAN ? Figure
                                                             : Neutral;
        chars.append({k, d, u, false});
        i += u;
    }
    const qsizetype n = chars.size();
    // A separator between figures and a sign beside them join the figures.
    for (qsizetype i = 0; i < n; ++i) {
        Char& c = chars[i];
        if (c.kind != Neutral) continue;
        const bool before = i > 0 && chars[i - 1].kind == Figure;
        const bool after = i + 1 < n && chars[i + 1].kind == Figure;
        if (((c.direction == QChar::DirES || c.direction == QChar::DirCS) && before && after) ||
            (c.direction == QChar::DirET && (before || after)))
            c.kind = Figure;
    }
    // A figure reads left to right; beside a blank it counts as a right to
    // left letter unless left to right letters come before it.
    bool strongRtl = rightToLeftLine;
    QVarLengthArray<bool, 64> figureCountsRtl(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (chars[i].kind == R) strongRtl = true;
        else if (chars[i].kind == L) strongRtl = false;
        figureCountsRtl[i] = strongRtl;
    }
    const auto countsRtl = [&](qsizetype i) { return chars[i].kind == Figure ? figureCountsRtl[i] : chars[i].kind == R; };
    for (qsizetype i = 0; i < n;) {
        if (chars[i].kind != Neutral) {
            chars[i].rtl = chars[i].kind == R;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && chars[j].kind == Neutral) ++j;
        const bool before = i == 0 ? rightToLeftLine : countsRtl(i - 1);
        const bool after = j == n ? rightToLeftLine : countsRtl(j);
        for (qsizetype k = i; k < j; ++k) chars[k].rtl = before == after ? before : rightToLeftLine;
        i = j;
    }
    QVarLengthArray<Stretch, 8> out;
    qsizetype at = 0;
    for (const Char& c : chars) {
        const Side s = c.rtl ? Side::RightToLeft : Side::LeftToRight;
        if (out.isEmpty() || out.last().side != s) out.append({at, at + c.units, s});
        else out.last().to = at + c.units;
        at += c.units;
    }
    return out;
}

}  // namespace

namespace {

// A blank glyph at the line's reading end, which draws nothing, added to
// a run of the line drawn last. A reader that takes right to left text in
// the order it is drawn and leaves out the gaps' blanks there (MuPDF) would
// run this line into the next text drawn ("الصنفالوحدة", "ضريبة90.00"); the
// blank parts them. It stands inside the line's box at its reading end, so
// a reader that goes by the text layer or by position reads as before.
QGlyphRun withReadingGap(QGlyphRun run, const QTextLine& line, bool rightToLeft) {
    const QRawFont font = run.rawFont();
    const QList<quint32> blank = font.glyphIndexesForString(QStringLiteral(" "));
    if (blank.size() != 1 || blank.first() == 0) return run;
    const QList<QPointF> advance = font.advancesForGlyphIndexes(blank);
    const QRectF drawn = line.naturalTextRect();
    const double width = std::min(advance.isEmpty() ? 0.0 : advance.first().x(), drawn.width());
    QList<quint32> glyphs = run.glyphIndexes();
    QList<QPointF> positions = run.positions();
    glyphs.append(blank.first());
    positions.append(QPointF(rightToLeft ? drawn.left() : drawn.right() - width, line.y() + line.ascent()));
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

// The gap on its own, after a line Qt drew, in the layout's face: a long
// document draws thousands of such lines, so the face is looked up once.
void drawReadingGap(QPainter& painter, const QTextLayout& layout, const QTextLine& line, const QPointF& origin,
                    bool rightToLeft) {
    thread_local QHash<QString, QRawFont> faces;
    const QFont font = layout.font();
    const QString key = font.key();
    auto face = faces.constFind(key);
    if (face == faces.cend()) {
        if (faces.size() >= 64) faces.clear();
        face = faces.insert(key, QRawFont::fromFont(font));
    }
    if (!face->isValid()) return;
    QGlyphRun gap;
    gap.setRawFont(*face);
    gap = withReadingGap(gap, line, rightToLeft);
    if (!gap.glyphIndexes().isEmpty()) painter.drawGlyphRun(origin, gap);
}

}  // namespace

void drawLineInReadingOrder(QPainter& painter, const QTextLayout& layout, int lineIndex, const QPointF& origin) {
    const QTextLine line = layout.lineAt(lineIndex);
    const QString text = layout.text();
    const qsizetype from = line.textStart();
    const qsizetype length = std::min<qsizetype>(line.textLength(), text.size() - from);
    // A line of one direction, its blanks and signs included, is drawn as
    // Qt draws it: most lines of a document are.
    bool rightToLeft = false, leftToRight = false;
    qsizetype units = 1;
    for (qsizetype i = from; i < from + length && !(rightToLeft && leftToRight); i += units) {
        switch (QChar::direction(codePointAt(text, i, &units))) {
        case QChar::DirR:
        case QChar::DirAL: rightToLeft = true; break;
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirAN: leftToRight = true; break;
        default: break;
        }
    }
    const Qt::LayoutDirection d = layout.textOption().textDirection();
    const bool rtlLine = d == Qt::LayoutDirectionAuto ? text.isRightToLeft() : d == Qt::RightToLeft;
    if (!rightToLeft || !leftToRight) {
        line.draw(&painter, origin);
        drawReadingGap(painter, layout, line, origin, rightToLeft || (!leftToRight && rtlLine));
        return;
    }
    // Each stretch in the order it is read, its own glyph runs from where
    // its reading starts: a right to left stretch from its right end.
    QList<QGlyphRun> drawn;
    for (const Stretch& s : drawnStretches(text, from, length, rtlLine)) {
        QList<QGlyphRun> runs = line.glyphRuns(int(from + s.from), int(s.to - s.from));
        const auto leftOf = [](const QGlyphRun& r) { return r.boundingRect().left(); };
        std::stable_sort(runs.begin(), runs.end(), [&](const QGlyphRun& a, const QGlyphRun& b) {
            return s.side == Side::RightToLeft ? leftOf(a) > leftOf(b) : leftOf(a) < leftOf(b);
        });
        for (const QGlyphRun& run : runs)
            if (!run.glyphIndexes().isEmpty()) drawn.append(run);
    }
    if (!drawn.isEmpty()) drawn.last() = withReadingGap(drawn.last(), line, rtlLine);
    for (const QGlyphRun& run : drawn) painter.drawGlyphRun(origin, run);
}

}  // namespace Print
