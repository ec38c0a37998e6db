#include "helper/print/text_layer.h"

#include "helper/print/print_blocks.h"

#include <QByteArrayMatcher>
#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <zlib.h>

#include <algorithm>
#include <optional>

namespace Print {

namespace {

constexpr char16_t kLrm = 0x200E;
constexpr char16_t kRlm = 0x200F;

// The marks: a square too small to see, at the lowest opacity there is; the
// colour names the run (its low 22 bits) and whether the run ends there.
constexpr double kMarkSide = 0.01;
constexpr int kMarkAlpha = 1;
constexpr int kEndBit = 0x40;
constexpr int kMarkBit = 0x80;
constexpr int kMaxRuns = 1 << 22;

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

struct Stretch {
    Side side = Side::Either;
    QList<char32_t> chars;
};

QList<Stretch> stretchesOf(const QString& text) {
    QList<Stretch> out;
    for (const char32_t c : text.toUcs4()) {
        const Side s = sideOf(c);
        if (out.isEmpty()) {
            out.append({s, {c}});
        } else if (s == Side::Either || s == out.last().side) {
            out.last().chars.append(c);
        } else if (out.last().side == Side::Either) {
            // Blanks before the first letter go with it.
            out.last().side = s;
            out.last().chars.append(c);
        } else {
            out.append({s, {c}});
        }
    }
    return out;
}

QString fromUcs4(const QList<char32_t>& chars) { return QString::fromUcs4(chars.constData(), chars.size()); }

QByteArray hexUtf16(const QString& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QByteArray out("FEFF");
    out.reserve(4 + text.size() * 4);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char four[4] = {kDigits[(u >> 12) & 0xF], kDigits[(u >> 8) & 0xF], kDigits[(u >> 4) & 0xF], kDigits[u & 0xF]};
        out.append(four, 4);
    }
    return out;
}

std::optional<QByteArray> inflate(const QByteArray& data) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    QByteArray out;
    char buffer[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        r = ::inflate(&z, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END) break;
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    if (r != Z_STREAM_END) return std::nullopt;
    return out;
}

// The page written again is packed at the fastest level: it is packed once
// more for every document printed, and the stronger level saved a few per
// cent of a page's bytes for four times the time.
QByteArray deflate(const QByteArray& data) {
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

struct PdfObject {
    int number = 0;
    QByteArray bytes;  // "N 0 obj" up to the next object or the cross-reference table
};

struct Mark {
    qsizetype start = 0;
    qsizetype length = 0;
    int run = 0;
    bool end = false;
};

// The line of content that starts at from (without its "\n"), and where the next one starts.
QByteArrayView lineAt(const QByteArray& content, qsizetype from, qsizetype* next) {
    const qsizetype end = content.indexOf('\n', from);
    if (end < 0) {
        *next = -1;
        return {};
    }
    *next = end + 1;
    return QByteArrayView(content.constData() + from, end - from);
}

// The marks of one page's content, in paint order. A mark as the writer
// draws it: its colour ("/CS cs r g b scn"), its opacity ("/GS gs"), perhaps
// a transformation ("q" and a "cm" line), the square ("... re") and its fill
// ("f"), each on its own line. Read by hand rather than by a pattern: a
// page of a long report holds tens of thousands of them.
QList<Mark> marksIn(const QByteArray& content, const QSet<QByteArray>& markNames, qsizetype runs) {
    QList<Mark> marks;
    static const QByteArrayMatcher colour(QByteArrayLiteral(" scn\n/"));
    for (qsizetype at = colour.indexIn(content); at >= 0; at = colour.indexIn(content, at + 1)) {
        const qsizetype start = content.lastIndexOf('\n', at) + 1;
        const QList<QByteArray> fields = content.mid(start, at - start).split(' ');
        if (fields.size() != 5 || !fields.at(0).startsWith('/') || fields.at(1) != "cs") continue;
        int channel[3];
        bool read = true;
        for (int c = 0; c < 3 && read; ++c) channel[c] = qRound(fields.at(c + 2).toDouble(&read) * 255);
        if (!read || !(channel[2] & kMarkBit)) continue;
        qsizetype next = 0;
        const QByteArrayView state = lineAt(content, at + 5, &next);
        if (next < 0 || !state.endsWith(" gs") || !markNames.contains(state.sliced(1, state.size() - 4).toByteArray()))
            continue;
        QByteArrayView line = lineAt(content, next, &next);
        if (next >= 0 && line == "q") {
            if (!lineAt(content, next, &next).endsWith(" cm") || next < 0) continue;
            line = lineAt(content, next, &next);
        }
        if (next < 0 || !line.endsWith(" re") || lineAt(content, next, &next) != "f" || next < 0) continue;
        const int run = channel[0] | (channel[1] << 8) | ((channel[2] & 0x3F) << 16);
        if (run >= runs) continue;
        marks.append({start, next - start, run, bool(channel[2] & kEndBit)});
        at = next - 1;
    }
    return marks;
}

}  // namespace

void TextLayer::paintRun(QPainter& painter, const QPointF& at, const QString& text, const std::function<void()>& draw) {
    paintRow(painter, at, {{at.x(), text}}, draw);
}

void TextLayer::paintRow(QPainter& painter, const QPointF& at, const Placed& texts, const std::function<void()>& draw) {
    // Blanks read as one space between words: those at a text's ends are the
    // gap the reader sees between it and the next, two in a row one gap.
    Placed shown;
    for (auto [x, text] : texts) {
        text.replace(QChar::LineSeparator, QLatin1Char(' '));
        text = text.simplified();
        if (!text.isEmpty()) shown.append({x, text});
    }
    if (shown.isEmpty() || m_runs.size() >= kMaxRuns) {
        draw();
        return;
    }
    const int run = int(m_runs.size());
    m_runs.append(shown);
    auto mark = [&](bool end) {
        const QColor colour(run & 0xFF, (run >> 8) & 0xFF, ((run >> 16) & 0x3F) | (end ? kEndBit : 0) | kMarkBit,
                            kMarkAlpha);
        painter.fillRect(QRectF(at, QSizeF(kMarkSide, kMarkSide)), colour);
    };
    mark(false);
    draw();
    mark(true);
}

QString TextLayer::textOf(qsizetype run, bool rightToLeftPage) const {
    Placed parts = m_runs.at(run);
    if (parts.size() == 1) return parts.first().second;
    std::stable_sort(parts.begin(), parts.end(), [rightToLeftPage](const auto& a, const auto& b) {
        return rightToLeftPage ? a.first > b.first : a.first < b.first;
    });
    QStringList texts;
    for (const auto& p : parts) texts.append(p.second.trimmed());
    return texts.join(QLatin1Char(' '));
}

QString TextLayer::readerOrder(const QString& text, bool rightToLeftPage) {
    QStringList parts;
    for (Stretch& s : stretchesOf(text)) {
        const bool rtl = s.side == Side::RightToLeft || (s.side == Side::Either && rightToLeftPage);
        if (rtl) {
            std::reverse(s.chars.begin(), s.chars.end());
            parts.append(QChar(kRlm) + fromUcs4(s.chars) + QChar(kRlm));
        } else {
            parts.append(QChar(kLrm) + fromUcs4(s.chars) + QChar(kLrm));
        }
    }
    // The reader takes a right to left page's stretches from the right.
    if (rightToLeftPage) std::reverse(parts.begin(), parts.end());
    const QChar page(rightToLeftPage ? kRlm : kLrm);
    return page + parts.join(QString()) + page;
}

int TextLayer::directionWeight(const QString& text) {
    int weight = 0;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Direction d = QChar::direction(c);
        if (d == QChar::DirL) ++weight;
        else if (d == QChar::DirR || d == QChar::DirAL) --weight;
    }
    return weight;
}

QByteArray TextLayer::write(const QByteArray& pdf) const {
    if (m_runs.isEmpty()) return pdf;
    // The cross-reference table: where each object starts.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return pdf;
    bool ok = false;
    const qsizetype xrefAt = pdf.mid(startxref + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || xrefAt <= 0 || xrefAt >= startxref || !pdf.mid(xrefAt, 4).startsWith("xref")) return pdf;
    const qsizetype trailerAt = pdf.indexOf("trailer", xrefAt);
    if (trailerAt < 0) return pdf;
    const QList<QByteArray> table = pdf.mid(xrefAt, trailerAt - xrefAt).split('\n');
    QList<QPair<qsizetype, int>> starts;  // offset, object number
    int objectNumber = 0;
    for (qsizetype i = 1; i < table.size(); ++i) {
        const QList<QByteArray> f = table.at(i).trimmed().split(' ');
        if (f.size() == 2) {
            objectNumber = f.at(0).toInt();
        } else if (f.size() == 3) {
            if (f.at(2) == "n") starts.append({f.at(0).toLongLong(), objectNumber});
            ++objectNumber;
        }
    }
    std::sort(starts.begin(), starts.end());
    if (starts.isEmpty() || starts.first().first <= 0) return pdf;
    const QByteArray head = pdf.left(starts.first().first);
    QList<PdfObject> objects;
    QHash<int, qsizetype> index;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype from = starts.at(i).first;
        const qsizetype to = i + 1 < starts.size() ? starts.at(i + 1).first : xrefAt;
        if (to <= from) return pdf;
        index.insert(starts.at(i).second, objects.size());
        objects.append({starts.at(i).second, pdf.mid(from, to - from)});
    }

    // The marks' opacity, by the names the pages' resources give it.
    QSet<int> markStates;
    for (const PdfObject& o : objects)
        if (o.bytes.contains("/ca 0.003921568")) markStates.insert(o.number);
    if (markStates.isEmpty()) return pdf;
    QSet<QByteArray> markNames;
    static const QRegularExpression named(QStringLiteral("/(\\S+) (\\d+) 0 R"));
    for (const PdfObject& o : objects) {
        const qsizetype streamAt = o.bytes.indexOf("stream");
        const QString body = QString::fromLatin1(streamAt < 0 ? o.bytes : o.bytes.left(streamAt));
        for (auto m = named.globalMatch(body); m.hasNext();) {
            const auto hit = m.next();
            if (markStates.contains(hit.captured(2).toInt())) markNames.insert(hit.captured(1).toLatin1());
        }
    }
    if (markNames.isEmpty()) return pdf;

    static const QRegularExpression directLength(QStringLiteral("/Length (\\d+)(?! \\d+ R)"));
    static const QRegularExpression indirectLength(QStringLiteral("/Length (\\d+) 0 R"));
    QMap<int, QByteArray> lengths;  // length objects to write again
    bool changed = false;
    for (PdfObject& o : objects) {
        const qsizetype streamAt = o.bytes.indexOf("stream\n");
        if (streamAt < 0 || !o.bytes.contains("/FlateDecode")) continue;
        const QString dict = QString::fromLatin1(o.bytes.left(streamAt));
        qsizetype length = -1;
        int lengthObject = 0;
        if (const auto m = indirectLength.match(dict); m.hasMatch()) {
            lengthObject = m.captured(1).toInt();
            const auto at = index.constFind(lengthObject);
            if (at == index.cend()) continue;
            const QByteArray& lb = objects.at(*at).bytes;
            const qsizetype objEnd = lb.indexOf("obj");
            length = lb.mid(objEnd + 3, lb.indexOf("endobj") - objEnd - 3).trimmed().toLongLong();
        } else if (const auto d = directLength.match(dict); d.hasMatch()) {
            length = d.captured(1).toLongLong();
        }
        const qsizetype dataAt = streamAt + 7;
        if (length <= 0 || dataAt + length > o.bytes.size()) continue;
        const std::optional<QByteArray> content = inflate(o.bytes.mid(dataAt, length));
        if (!content || !content->contains(" re\nf\n")) continue;
        const QList<Mark> marks = marksIn(*content, markNames, m_runs.size());
        if (marks.isEmpty()) continue;
        // A run counts where its two marks follow each other.
        QList<int> paired;
        for (qsizetype i = 0; i + 1 < marks.size(); ++i)
            if (!marks.at(i).end && marks.at(i + 1).end && marks.at(i + 1).run == marks.at(i).run) paired.append(int(i));
        // The page's direction as the reader will count it, with the marks the runs get.
        int weight = 0;
        for (const int i : paired) weight += directionWeight(textOf(marks.at(i).run, false));
        bool rtl = weight < 0;
        auto weighed = [&](bool rightToLeft) {
            int w = 0;
            for (const int i : paired) w += directionWeight(readerOrder(textOf(marks.at(i).run, rightToLeft), rightToLeft));
            return w;
        };
        if ((weighed(rtl) < 0) != rtl && (weighed(!rtl) < 0) == !rtl) rtl = !rtl;

        // Every mark keeps its place, unpainted; a run's marked content
        // holds its text objects only, in the graphics state they are drawn
        // in: a reader places the text where that state puts the glyphs.
        auto unpainted = [&](const Mark& m) {
            QByteArray mark = content->mid(m.start, m.length);
            mark.chop(2);
            return mark + "n\n";
        };
        QByteArray out;
        out.reserve(content->size() + paired.size() * 64);
        qsizetype from = 0;
        qsizetype next = 0;
        for (qsizetype k = 0; k < marks.size(); ++k) {
            const Mark& b = marks.at(k);
            out += content->mid(from, b.start - from);
            out += unpainted(b);
            from = b.start + b.length;
            if (next >= paired.size() || paired.at(next) != k) continue;
            ++next;
            const Mark& e = marks.at(k + 1);
            const QByteArray between = content->mid(from, e.start - from);
            const qsizetype firstText = between.startsWith("BT\n") ? 0 : between.indexOf("\nBT\n") + 1;
            const qsizetype lastText = between.lastIndexOf("\nET\n");
            if ((firstText == 0 && !between.startsWith("BT\n")) || lastText < firstText) {
                out += between;
            } else {
                out += between.left(firstText);
                out += "/Span << /ActualText <" + hexUtf16(readerOrder(textOf(b.run, rtl), rtl)) + "> >> BDC\n";
                out += between.mid(firstText, lastText + 4 - firstText);
                out += "EMC\n";
                out += between.mid(lastText + 4);
            }
            out += unpainted(e);
            from = e.start + e.length;
            ++k;
        }
        out += content->mid(from);
        const QByteArray packed = deflate(out);
        if (packed.isEmpty()) continue;
        QByteArray newDict = o.bytes.left(streamAt);
        if (lengthObject) {
            lengths.insert(lengthObject, QByteArray::number(packed.size()));
        } else {
            const auto d = directLength.match(dict);
            newDict.replace(d.capturedStart(), d.capturedLength(), "/Length " + QByteArray::number(packed.size()));
        }
        const qsizetype tail = o.bytes.indexOf("endstream", dataAt + length);
        if (tail < 0) continue;
        o.bytes = newDict + "stream\n" + packed + "\n" + o.bytes.mid(tail);
        changed = true;
    }
    if (!changed) return pdf;
    for (auto it = lengths.cbegin(); it != lengths.cend(); ++it) {
        const auto at = index.constFind(it.key());
        if (at != index.cend())
            objects[*at].bytes = QByteArray::number(it.key()) + " 0 obj\n" + it.value() + "\nendobj\n";
    }

    QByteArray result = head;
    QMap<int, qsizetype> offsets;
    for (const PdfObject& o : objects) {
        offsets.insert(o.number, result.size());
        result += o.bytes;
    }
    const qsizetype newXref = result.size();
    const int size = objectNumber;
    result += "xref\n0 " + QByteArray::number(size) + "\n";
    for (int n = 0; n < size; ++n) {
        const auto at = offsets.constFind(n);
        if (at == offsets.cend()) result += "0000000000 65535 f \n";
        else result += QByteArray::number(*at).rightJustified(10, '0') + " 00000 n \n";
    }
    result += pdf.mid(trailerAt, startxref - trailerAt);
    result += "startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
    return result;
}

void paintTextRun(LayoutContext& ctx, QPainter& painter, const QPointF& at, const QString& text,
                  const std::function<void()>& draw) {
    if (TextLayer* layer = ctx.textLayer()) layer->paintRun(painter, at, text, draw);
    else draw();
}

}  // namespace Print
