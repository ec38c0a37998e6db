#include "documents/print/text_layer.h"

#include "documents/print/text_layer_marks.h"
#include "core/services/worker_threads.h"

#include <QByteArrayMatcher>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <optional>
#include <vector>

namespace Print {

namespace {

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

std::optional<QByteArray> inflate(QByteArrayView data) {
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
    QByteArrayView bytes;  // "N 0 obj" up to the next object or the cross-reference table, in the file as written
    QByteArray written;    // the object written again, where it is
    QByteArrayView shown() const { return written.isNull() ? bytes : QByteArrayView(written); }
};

struct Mark {
    qsizetype start = 0;
    qsizetype length = 0;
    int run = 0;
    bool end = false;
};

// A whole number written at from, as the writer writes one; where it ends in *end.
std::optional<qint64> numberAt(QByteArrayView line, qsizetype from, qsizetype* end) {
    qsizetype at = from;
    qint64 value = 0;
    while (at < line.size() && at - from < 10 && line.at(at) >= '0' && line.at(at) <= '9')
        value = value * 10 + (line.at(at++) - '0');
    if (at == from) return std::nullopt;
    *end = at;
    return value;
}

// A number as the writer writes one ("-12.0625", "0.000976562"): at most
// nine figures after the point, cut rather than rounded.
std::optional<double> realAt(QByteArrayView line, qsizetype from, qsizetype* end) {
    qsizetype at = from;
    const bool negative = at < line.size() && line.at(at) == '-';
    if (negative) ++at;
    const qsizetype whole = at;
    double value = 0;
    for (; at < line.size() && at - whole < 12 && line.at(at) >= '0' && line.at(at) <= '9'; ++at)
        value = value * 10 + (line.at(at) - '0');
    if (at == whole) return std::nullopt;
    if (at < line.size() && line.at(at) == '.') {
        const qsizetype figures = ++at;
        double unit = 0.1;
        for (; at < line.size() && line.at(at) >= '0' && line.at(at) <= '9'; ++at, unit /= 10)
            value += (line.at(at) - '0') * unit;
        if (at == figures || at - figures > 9) return std::nullopt;
    }
    *end = at;
    return negative ? -value : value;
}

// What a mark's place ("W 0 0 H X Y cm") names: its code, the steps of its
// height over its width. A size the writer cut to nine figures still lands
// within a small part of a step of its code; anything further is no mark.
std::optional<qint64> codeOfSize(QByteArrayView line) {
    qsizetype at = 0;
    const std::optional<double> width = realAt(line, 0, &at);
    static constexpr QByteArrayView between(" 0 0 ");
    if (!width || *width <= 0 || !line.sliced(at).startsWith(between)) return std::nullopt;
    const std::optional<double> height = realAt(line, at + between.size(), &at);
    if (!height || *height <= 0 || at >= line.size() || line.at(at) != ' ') return std::nullopt;
    const double steps = *height / *width * (kMarkWidth / kCodeStep);
    const double whole = std::round(steps);
    if (std::abs(steps - whole) > 0.25 || whole < 1 || whole > 2.0 * kMaxRuns) return std::nullopt;
    return qint64(whole);
}

// The line of content that ends just before the "\n" at lineEnd, and where it starts.
QByteArrayView lineBefore(const QByteArray& content, qsizetype lineEnd, qsizetype* start) {
    if (lineEnd <= 0) return {};
    *start = content.lastIndexOf('\n', lineEnd - 1) + 1;
    return QByteArrayView(content.constData() + *start, lineEnd - *start);
}

// The marks of one page's content, in paint order. A mark as the writer
// draws a picture: "q", the opacity ("/GSa gs"), the picture's size and
// place ("0.001953125 0 0 0.000000238 X Y cm"), perhaps the painter's fill
// colour, which a picture does not use, the picture itself
// ("1 0 0 -1 0 1 cm /ImN Do") and "Q", each on its own line. Read by hand
// rather than by a pattern: a page of a long report holds tens of
// thousands of them.
QList<Mark> marksIn(const QByteArray& content, qsizetype runs) {
    QList<Mark> marks;
    static const QByteArray drawn = QByteArrayLiteral("\n1 0 0 -1 0 1 cm /Im");
    static const QByteArrayMatcher picture(drawn);
    static constexpr QByteArrayView done("Do\nQ\n");
    for (qsizetype at = picture.indexIn(content); at >= 0; at = picture.indexIn(content, at + 1)) {
        qsizetype p = 0;
        if (!numberAt(content, at + drawn.size(), &p)) continue;
        while (p < content.size() && content.at(p) == ' ') ++p;
        if (!QByteArrayView(content).sliced(p).startsWith(done)) continue;
        const qsizetype end = p + done.size();
        // Back from the picture to its place, over the fill colour's lines.
        qsizetype start = 0;
        QByteArrayView line = lineBefore(content, at, &start);
        for (int colourLines = 0; colourLines < 3 && !line.endsWith(" cm") && (line.endsWith(" scn") || line.endsWith(" gs"));
             ++colourLines)
            line = lineBefore(content, start - 1, &start);
        if (!line.endsWith(" cm")) continue;
        const std::optional<qint64> code = codeOfSize(line);
        if (!code) continue;
        const int run = int((*code - 1) / 2);
        const bool closes = (*code - 1) % 2 == 1;
        if (run >= runs) continue;
        if (!lineBefore(content, start - 1, &start).endsWith(" gs") || lineBefore(content, start - 1, &start) != "q")
            continue;
        marks.append({start, end - start, run, closes});
        at = end - 1;
    }
    return marks;
}

// The texts of a run joined in the order the page's reader meets them.
QString joinedText(const TextLayer::Run& run, bool rightToLeftPage) {
    TextLayer::Placed parts = run.texts;
    if (parts.size() == 1) return parts.first().second;
    const bool fromTheRight = rightToLeftPage && !run.fromTheLeft;
    std::stable_sort(parts.begin(), parts.end(), [fromTheRight](const auto& a, const auto& b) {
        return fromTheRight ? a.first > b.first : a.first < b.first;
    });
    QStringList texts;
    for (const auto& p : parts) texts.append(p.second.trimmed());
    return texts.join(QLatin1Char(' '));
}

struct Rewritten {
    QByteArray bytes;
    int lengthObject = 0;  // the object that holds the stream's length, when not in its dictionary
    qsizetype packedSize = 0;
};

// Each thread that writes pages has its own.
const QRegularExpression& directLength() {
    thread_local const QRegularExpression re(QStringLiteral("/Length (\\d+)(?! \\d+ R)"));
    return re;
}

// One object written again with the marks of its content turned into the
// runs' marked content; nothing where it is no page content holding marks.
std::optional<Rewritten> rewritePage(const PdfObject& o, const QList<PdfObject>& objects, const QHash<int, qsizetype>& index,
                                     const QList<TextLayer::Run>& runs) {
    const qsizetype streamAt = o.bytes.indexOf("stream\n");
    if (streamAt < 0 || !o.bytes.contains("/FlateDecode")) return std::nullopt;
    thread_local const QRegularExpression indirectLength(QStringLiteral("/Length (\\d+) 0 R"));
    const QString dict = QString::fromLatin1(o.bytes.first(streamAt));
    qsizetype length = -1;
    int lengthObject = 0;
    if (const auto m = indirectLength.match(dict); m.hasMatch()) {
        lengthObject = m.captured(1).toInt();
        const auto at = index.constFind(lengthObject);
        if (at == index.cend()) return std::nullopt;
        const QByteArrayView lb = objects.at(*at).bytes;
        const qsizetype objEnd = lb.indexOf("obj");
        const qsizetype lengthEnd = lb.indexOf("endobj");
        if (objEnd < 0 || lengthEnd < objEnd) return std::nullopt;
        length = lb.sliced(objEnd + 3, lengthEnd - objEnd - 3).trimmed().toLongLong();
    } else if (const auto d = directLength().match(dict); d.hasMatch()) {
        length = d.captured(1).toLongLong();
    }
    const qsizetype dataAt = streamAt + 7;
    if (length <= 0 || dataAt + length > o.bytes.size()) return std::nullopt;
    const std::optional<QByteArray> content = inflate(o.bytes.sliced(dataAt, length));
    if (!content) return std::nullopt;
    const QList<Mark> marks = marksIn(*content, runs.size());
    if (marks.isEmpty()) return std::nullopt;
    // A run's text is what stands between its start and the next mark: its
    // own end, or the next run's start.
    QList<int> paired;
    for (qsizetype i = 0; i + 1 < marks.size(); ++i)
        if (!marks.at(i).end && (!marks.at(i + 1).end || marks.at(i + 1).run == marks.at(i).run)) paired.append(int(i));

    // Each run's text as it reads on a page of either direction, and the
    // letters it adds to that page's count, made once per run.
    struct Reading {
        QString text;
        int weight = 0;
        bool made = false;
    };
    std::vector<std::array<Reading, 2>> readings(size_t(paired.size()));
    auto reading = [&](qsizetype p, bool rightToLeft) -> const Reading& {
        Reading& r = readings[size_t(p)][rightToLeft ? 1 : 0];
        if (!r.made) {
            const int run = marks.at(paired.at(p)).run;
            r.text = TextLayer::readerOrder(joinedText(runs.at(run), rightToLeft), rightToLeft);
            r.weight = TextLayer::directionWeight(r.text);
            r.made = true;
        }
        return r;
    };
    // The page's direction as the reader will count it, with the marks the runs get.
    int weight = 0;
    for (const int i : paired)
        for (const auto& part : runs.at(marks.at(i).run).texts) weight += TextLayer::directionWeight(part.second);
    bool rtl = weight < 0;
    auto weighed = [&](bool rightToLeft) {
        int w = 0;
        for (qsizetype p = 0; p < paired.size(); ++p) w += reading(p, rightToLeft).weight;
        return w;
    };
    if ((weighed(rtl) < 0) != rtl && (weighed(!rtl) < 0) == !rtl) rtl = !rtl;

    // The marks go; a run's marked content holds its text objects only,
    // in the graphics state they are drawn in: a reader places the text
    // where that state puts the glyphs.
    QByteArray out;
    out.reserve(content->size() + paired.size() * 64);
    qsizetype from = 0;
    qsizetype next = 0;
    for (qsizetype k = 0; k < marks.size(); ++k) {
        const Mark& b = marks.at(k);
        out.append(QByteArrayView(*content).sliced(from, b.start - from));
        from = b.start + b.length;
        if (next >= paired.size() || paired.at(next) != k) continue;
        const Reading& text = reading(next, rtl);
        ++next;
        const Mark& e = marks.at(k + 1);
        const QByteArrayView between = QByteArrayView(*content).sliced(from, e.start - from);
        const qsizetype firstText = between.startsWith("BT\n") ? 0 : between.indexOf("\nBT\n") + 1;
        // The text objects drawn after the run, of no run, are left out at its end.
        qsizetype ownEnd = between.size();
        for (int after = runs.at(b.run).after; after > 0 && ownEnd > firstText; --after)
            ownEnd = between.first(ownEnd).lastIndexOf("\nBT\n");
        const qsizetype lastText = ownEnd > firstText ? between.first(ownEnd + 1).lastIndexOf("\nET\n") : -1;
        if ((firstText == 0 && !between.startsWith("BT\n")) || lastText < firstText) {
            out.append(between);
        } else {
            out.append(between.first(firstText));
            out += "/Span << /ActualText <";
            out += hexUtf16(text.text);
            out += "> >> BDC\n";
            out.append(between.sliced(firstText, lastText + 4 - firstText));
            out += "EMC\n";
            out.append(between.sliced(lastText + 4));
        }
        from = e.start;
        // An end mark goes with its run; a start begins the next one.
        if (e.end) {
            from = e.start + e.length;
            ++k;
        }
    }
    out.append(QByteArrayView(*content).sliced(from));
    const QByteArray packed = deflate(out);
    if (packed.isEmpty()) return std::nullopt;
    const qsizetype tail = o.bytes.indexOf("endstream", dataAt + length);
    if (tail < 0) return std::nullopt;
    QByteArray newDict = o.bytes.first(streamAt).toByteArray();
    if (!lengthObject) {
        const auto d = directLength().match(dict);
        newDict.replace(d.capturedStart(), d.capturedLength(), "/Length " + QByteArray::number(packed.size()));
    }
    newDict += "stream\n";
    newDict += packed;
    newDict += "\n";
    newDict += o.bytes.sliced(tail);
    return Rewritten{std::move(newDict), lengthObject, packed.size()};
}

}  // namespace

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
    const QByteArrayView head = QByteArrayView(pdf).first(starts.first().first);
    QList<PdfObject> objects;
    QHash<int, qsizetype> index;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype from = starts.at(i).first;
        const qsizetype to = i + 1 < starts.size() ? starts.at(i + 1).first : xrefAt;
        if (to <= from) return pdf;
        index.insert(starts.at(i).second, objects.size());
        objects.append({starts.at(i).second, QByteArrayView(pdf).sliced(from, to - from), {}});
    }

    // Each page is written again on its own, the pages spread over the
    // machine's cores: a long report's pages are unpacked, read for their
    // marks and packed again, which took a third of its printing time on
    // one core. A page writes only its own result; a run's marks are on one
    // page, so no reading below is made twice. The pages' contents are the
    // streams the pages name.
    QList<qsizetype> contents;
    for (const PdfObject& o : objects) {
        static constexpr QByteArrayView page("/Type /Page\n"), named("/Contents ");
        if (!o.bytes.contains(page)) continue;
        const qsizetype at = o.bytes.indexOf(named);
        qsizetype end = 0;
        const std::optional<qint64> number = at < 0 ? std::nullopt : numberAt(o.bytes, at + named.size(), &end);
        const auto found = number ? index.constFind(int(*number)) : index.cend();
        if (found != index.cend()) contents.append(*found);
    }
    std::vector<std::optional<Rewritten>> rewritten(size_t(contents.size()));
    WorkerThreads::eachAtOnce(contents.size(), [&](qsizetype i) {
        rewritten[size_t(i)] = rewritePage(objects.at(contents.at(i)), objects, index, m_runs);
    });
    bool changed = false;
    QMap<int, QByteArray> lengths;  // length objects to write again
    for (qsizetype i = 0; i < contents.size(); ++i) {
        std::optional<Rewritten>& r = rewritten[size_t(i)];
        if (!r) continue;
        objects[contents.at(i)].written = std::move(r->bytes);
        if (r->lengthObject) lengths.insert(r->lengthObject, QByteArray::number(r->packedSize));
        changed = true;
    }
    if (!changed) return pdf;
    for (auto it = lengths.cbegin(); it != lengths.cend(); ++it) {
        const auto at = index.constFind(it.key());
        if (at != index.cend())
            objects[*at].written = QByteArray::number(it.key()) + " 0 obj\n" + it.value() + "\nendobj\n";
    }

    qsizetype expected = head.size() + (pdf.size() - xrefAt);
    for (const PdfObject& o : objects) expected += o.shown().size();
    QByteArray result;
    result.reserve(expected);
    result += head;
    QMap<int, qsizetype> offsets;
    for (const PdfObject& o : objects) {
        offsets.insert(o.number, result.size());
        result += o.shown();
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

}  // namespace Print
