#pragma once

// The text layer of a document's PDF: what a reader copies, searches and
// extracts (pdftotext, a viewer's search) reads in the order a person reads
// the page.
//
// Why it is needed: the PDF holds glyphs where they are drawn, right to
// left runs drawn from their right end, brackets mirrored; a reader puts the
// words back together by position with a bidi of its own, which counts ":",
// "+", "%" and "#" with the figures, lets a blank join whichever run it is
// reading and does not mirror brackets back. A label reading against the
// page ("الرقم الضريبي: 310…" came back "الرقم الضريبي310… :"), brackets
// (")(%15"), a number beside a word ("30يوم", "1#") and an Arabic address
// on an English page came back out of order.
//
// So every run of text a document paints into its PDF (one line of a text
// block, one list cell) is marked with its text, as PDF marked content with
// an ActualText: the reader takes those characters in place of the glyphs'.
// A run of bare figures ("1,230.50", "2026-03-01") reads as drawn in every
// reader and is left as it is: most cells of a long table are such runs.
// poppler treats that text again as drawn left to right and reorders it
// with its own bidi, so it is written in the order that reorders into the
// run's own reading order: each stretch of one direction with its marks
// (LRM / RLM) on both sides, and the run as a whole marked in the page's
// direction, so that two runs on one line never run into each other. The
// page's direction is the one the reader will take: the side of its left to
// right and right to left letters that has more (marks counted). A run
// without right to left letters so holds its text in its own order, between
// marks, as the standard means; a run with them holds its right to left
// stretches turned around, since poppler turns them back (held in their own
// order, poppler gave every Arabic word backwards).
//
// MuPDF (mutool) reads no replacement text: it takes the glyphs in the order
// the page draws them. So every line of text draws its glyph runs in the
// order the line is read (drawLineInReadingOrder), on paper as in a PDF.
//
// Painting: while a PrintDocument writes its PDF, the layout context holds a
// TextLayer; a block paints its run through paintRun, which draws an
// invisible mark before it (a picture that changes none of the painter's
// state) that the PDF's content then holds in paint order. The next run's
// mark ends it. Text of no run (bare figures) drawn as glyph runs is
// counted by the run before it, which then leaves out that many text
// objects at its end; other text of no run, and the page's end, draw an
// end mark first. So every text drawn into the page goes through the
// layer. write() takes the marks out and turns each run's own text objects
// into the marked content. A long table's cells follow each other, so a
// run costs one mark.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <type_traits>

class QPainter;
class QTextLayout;
class QPointF;

namespace Print {

class LayoutContext;

// A run's drawing, called while the run paints and held by reference: it
// lives with the caller for the call (a std::function holding a lambda of
// a few references was allocated for every text a long document draws).
class DrawCall {
public:
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, DrawCall>>>
    DrawCall(const F& draw) : m_draw(&draw), m_call([](const void* d) { (*static_cast<const F*>(d))(); }) {}
    void operator()() const { m_call(m_draw); }

private:
    const void* m_draw;
    void (*m_call)(const void*);
};

class TextLayer {
public:
    // Paints draw() (the glyphs of one line of text) as a run that reads as
    // text. textObjects: how many text objects draw() writes into the page
    // (one per glyph run it draws), where the caller knows.
    void paintRun(QPainter& painter, const QString& text, DrawCall draw, int textObjects = -1);
    // Paints draw() (texts side by side: a label and its value) as one run
    // whose texts read in the order the page's reader meets them, by where
    // each stands (x, its left edge): from the right on a page read right
    // to left, from the left otherwise, and always from the left where the
    // row runs from the left of an English page.
    using Placed = QList<QPair<double, QString>>;
    // A run's texts, and how many text objects of no run were drawn after
    // it before the next mark.
    struct Run {
        Placed texts;
        int after = 0;
        bool fromTheLeft = false;
    };
    void paintRow(QPainter& painter, const Placed& texts, DrawCall draw, bool fromTheLeft = false);
    // Ends the run painted last: call it before the page ends (a new page,
    // the painter's end).
    void endRun(QPainter& painter);
    // The PDF written with the runs painted so far as its text layer; the
    // bytes as they came when they hold none of the marks.
    QByteArray write(const QByteArray& pdf) const;

    // The run's text in the order a reader that reorders it as drawn left to
    // right gives back as text, on a page it reads right to left or left to right.
    static QString readerOrder(const QString& text, bool rightToLeftPage);
    // The letters a text counts towards a page's direction: left to right minus right to left.
    static int directionWeight(const QString& text);

private:
    // Draws text that is no run. Where it says how many text objects it
    // draws, the run before it counts them and goes on; else that run ends first.
    void drawPlain(QPainter& painter, DrawCall draw, int textObjects);
    void mark(QPainter& painter, int run, bool end);
    QList<Run> m_runs;
    int m_open = -1;  // the run painted last, while nothing but runs has been drawn after it
    bool m_drawing = false;
};

// Draws a line of a layout as QTextLine::draw does, its glyphs
// entering the page in the order the line is read: a reader that takes the
// glyphs in the order they are drawn and not the run's text (MuPDF) reads
// "الرقم الضريبي: 3100" and not "3100الرقم الضريبي:". A line of one
// direction is drawn as Qt draws it.
void drawLineInReadingOrder(QPainter& painter, const QTextLayout& layout, int lineIndex, const QPointF& origin);

// Paints draw() as a run of text: through the context's text layer where the
// document writes one, else as it is.
void paintTextRun(LayoutContext& ctx, QPainter& painter, const QString& text,
                  DrawCall draw, int textObjects = -1);

}  // namespace Print
