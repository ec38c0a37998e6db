#pragma once

// Reads printed documents back the way a person would: the text of each
// page as poppler's pdftotext lays it out (-layout), normalised with NFKC
// (Qt writes Arabic as presentation forms) and without the directional
// embeddings U+202A..U+202E, isolates U+2066..U+2069 and marks U+200E/F;
// the page sizes and rendered pictures through QPdfDocument.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace PdfText {

// One entry per page; empty when the bytes are no PDF.
QStringList pages(const QByteArray& pdf);
// All pages joined.
QString text(const QByteArray& pdf);
// All pages as MuPDF reads them (mutool draw -F txt: the glyphs in the
// order they are drawn, no replacement text), normalised the same way.
QString mupdfText(const QByteArray& pdf);
// The line of text that holds needle; empty when none does.
QString lineWith(const QString& text, const QString& needle);
// The line whose text (leading blanks aside) starts with prefix; empty when none does.
QString lineStartingWith(const QString& text, const QString& prefix);
// Whether every part occurs in text, each after the one before (reading
// each line from the left, lines from the top). On failure why says which part was missing.
bool inOrder(const QString& text, const QStringList& parts, QString* why = nullptr);
// Position of needle within its line (column from the left), -1 when absent.
int columnOf(const QString& text, const QString& needle);

// Where a word of the page stands, in points from the page's top left
// (pdftotext -bbox); a null rectangle when the word is not there. A word
// inside a run of several is placed by its share of the run's characters.
// Arabic comes out glyph by glyph, so look Latin words and numbers up.
QRectF boxOf(const QByteArray& pdf, const QString& word, int page = 0);
// The box of the whole run of the text layer that holds the word (a label
// and its value, one line of text): where the word's own glyphs surely are.
QRectF runBoxOf(const QByteArray& pdf, const QString& word, int page = 0);

int pageCount(const QByteArray& pdf);
QSizeF pageSizePoints(const QByteArray& pdf, int page = 0);
// The page at the given scale of points to pixels, white behind.
QImage render(const QByteArray& pdf, int page = 0, double scale = 2.0);
// How many pixels of image are close to colour (each channel within tolerance).
int pixelsNear(const QImage& image, const QColor& colour, int tolerance = 40);

}  // namespace PdfText
