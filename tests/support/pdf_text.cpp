/*
 * Turns PDF bytes into values a test can compare, by two routes: command-line readers give text
 * and word boxes from a temporary copy, and QPdfDocument gives page counts, sizes and pictures
 * from memory. The readers' text goes through normalisedText() before it is searched, so the words
 * looked up must be in that form too. A reader that fails yields an empty result, not an error.
 * The line, column and order helpers work on plain strings.
 */
#include "support/pdf_text.h"

#include <QBuffer>
#include <QColor>
#include <QPainter>
#include <QPdfDocument>
#include <QProcess>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <optional>

namespace PdfText {

namespace {

QString normalisedText(const QString& raw) {
    // NFKC can turn one ligature into several letters, so positions in the result do not match
    // those in raw; boxesOf() keeps its own map for that reason.
    QString s = raw.normalized(QString::NormalizationForm_KC);
    QString out;
    out.reserve(s.size());
    // The reader's embeddings and the marks and isolates a text layer may hold.
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F) continue;
        out.append(c);
    }
    return out;
}

}  // namespace

namespace {

// What a reader program prints for the PDF, written to a file of its own
// whose name stands in args where "%pdf" does; empty when it fails.
std::optional<QString> readerOutput(const QByteArray& pdf, const QString& program, QStringList args) {
    if (pdf.isEmpty()) return std::nullopt;
    QTemporaryFile file;
    if (!file.open()) return std::nullopt;
    file.write(pdf);
    // The program opens the file by its name, so the buffered bytes have to be written out first.
    file.flush();
    args.replaceInStrings(QStringLiteral("%pdf"), file.fileName());
    QProcess p;
    p.start(program, args);
    // The wait also fails when the program could not be started, so a reader that is not installed
    // gives the same empty result as a PDF it cannot read.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return std::nullopt;
    return normalisedText(QString::fromUtf8(p.readAllStandardOutput()));
}

}  // namespace

QStringList pages(const QByteArray& pdf) {
    const std::optional<QString> out =
        readerOutput(pdf, QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("%pdf"),
                      QStringLiteral("-")});
    if (!out) return {};
    // "A\fB\f" splits into three pieces and loses the blank last one, leaving two pages. A blank
    // last page survives: "A\f\f" still leaves two.
    QStringList result = out->split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!result.isEmpty() && result.last().trimmed().isEmpty()) result.removeLast();
    return result;
}

QString text(const QByteArray& pdf) { return pages(pdf).join(QLatin1Char('\n')); }

QString mupdfText(const QByteArray& pdf) {
    return readerOutput(pdf, QStringLiteral("mutool"),
                        {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("txt"),
                         QStringLiteral("-o"), QStringLiteral("-"), QStringLiteral("%pdf")})
        .value_or(QString());
}

QString lineWith(const QString& text, const QString& needle) {
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(needle)) return line;
    return {};
}

QString lineStartingWith(const QString& text, const QString& prefix) {
    // The line is returned with its leading blanks, so columns in it still match the page's
    // layout.
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(prefix)) return line;
    return {};
}

bool inOrder(const QString& text, const QStringList& parts, QString* why) {
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) {
            if (why) *why = QStringLiteral("\"%1\" not found after position %2 in:\n%3").arg(part).arg(from).arg(text);
            return false;
        }
        // The search goes on behind the match, so a part listed twice must occur twice.
        from = at + part.size();
    }
    return true;
}

int columnOf(const QString& text, const QString& needle) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(needle);
        if (at >= 0) return int(at);
    }
    return -1;
}

namespace {

// The word's box, and the box of the word of the text layer holding it.
QPair<QRectF, QRectF> boxesOf(const QByteArray& pdf, const QString& word, int page) {
    QTemporaryFile file;
    if (pdf.isEmpty() || !file.open()) return {};
    file.write(pdf);
    file.flush();
    // Pages count from 0 here, but from 1 for pdftotext.
    const QString number = QString::number(page + 1);
    using Boxes = QPair<QRectF, QRectF>;
    Boxes inRun;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                          file.fileName(), QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    QXmlStreamReader xml(p.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word")) continue;
        // Read before readElementText(), which moves the reader on to the closing tag.
        const QXmlStreamAttributes a = xml.attributes();
        const double x0 = a.value(QLatin1String("xMin")).toDouble();
        const double y0 = a.value(QLatin1String("yMin")).toDouble();
        const double x1 = a.value(QLatin1String("xMax")).toDouble();
        const double y1 = a.value(QLatin1String("yMax")).toDouble();
        const QString raw = xml.readElementText();
        // A run drawn from the right comes with its edges the other way about.
        const QRectF whole = QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized();
        if (normalisedText(raw) == word) return Boxes{whole, whole};
        // The first hit inside a run is kept, yet reading goes on, since the word may still come
        // up standing alone.
        if (!inRun.first.isNull()) continue;
        // A run of the text layer comes as one word whose characters the
        // reader spreads evenly over its glyphs: a word of it stands where
        // its share of those characters does.
        QString shown;
        // Maps each character of shown to its index in raw, because normalising may drop a
        // character or make several of one.
        QList<qsizetype> rawAt;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const QString piece = normalisedText(QString(raw.at(i)));
            shown += piece;
            for (qsizetype k = 0; k < piece.size(); ++k) rawAt.append(i);
        }
        // One entry more, so that a word ending the run has an end position too.
        rawAt.append(raw.size());
        for (qsizetype at = shown.indexOf(word); at >= 0; at = shown.indexOf(word, at + 1)) {
            const qsizetype end = at + word.size();
            // Blanks or the run's ends must stand on both sides: "12" is not found in "112".
            const bool bounded = (at == 0 || shown.at(at - 1).isSpace()) && (end == shown.size() || shown.at(end).isSpace());
            if (!bounded || raw.isEmpty()) continue;
            // With x0 = 100, x1 = 200 and the ten characters "Total 9.50", each takes 10 points,
            // so "9.50" (indexes 6 to 10) spans 160 to 200. In a run drawn from the right the step
            // is negative, and normalized() puts the edges in order.
            const double per = (x1 - x0) / double(raw.size());
            const QRectF part =
                QRectF(QPointF(x0 + per * double(rawAt.at(at)), y0), QPointF(x0 + per * double(rawAt.at(end)), y1)).normalized();
            inRun = Boxes{part, whole};
            break;
        }
    }
    // A word of its own before a word inside a run.
    return inRun;
}

}  // namespace

QRectF boxOf(const QByteArray& pdf, const QString& word, int page) { return boxesOf(pdf, word, page).first; }

QRectF runBoxOf(const QByteArray& pdf, const QString& word, int page) { return boxesOf(pdf, word, page).second; }

int pageCount(const QByteArray& pdf) {
    // Declared before the document and so destroyed after it: the document reads from this device
    // and must not outlive it.
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    // Bytes that do not load as a PDF count as 0 pages.
    return doc.status() == QPdfDocument::Status::Ready ? doc.pageCount() : 0;
}

QSizeF pageSizePoints(const QByteArray& pdf, int page) {
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    return doc.pagePointSize(page);
}

QImage render(const QByteArray& pdf, int page, double scale) {
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    const QSizeF pts = doc.pagePointSize(page);
    // A page of 595 x 842 points at scale 2 becomes 1190 x 1684 pixels.
    const QImage img = doc.render(page, (pts * scale).toSize());
    // The renderer leaves unpainted paper transparent.
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    return out;
}

int pixelsNear(const QImage& image, const QColor& colour, int tolerance) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Both ends of the tolerance count: for a red of 200 and a tolerance of 40, 160 to 240
            // match, and green and blue must match as well.
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance &&
                qAbs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}

}  // namespace PdfText
