#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

// What a kit table's delegate would otherwise redo for every cell it paints
// or measures: the width of each text, its shaped line, and the badge pills.
// A search that narrows a list repaints and re-measures the same few hundred
// texts on every keystroke, and shaping them is the dearest part of that.
// Entries are per face (plain, bold, action) and reading direction; the
// cache empties itself when the fonts change or when it grows past its
// bound, so a table scrolled through 100,000 distinct texts stays small.
class TablePaintCache {
public:
    enum Face { Plain, Bold, Action, FaceCount };

    explicit TablePaintCache(int limit = 1024) : m_limit(limit) {}

    // The fonts the faces stand for; a change empties the cache.
    void setFonts(const QFont& plain, const QFont& bold, const QFont& action);

    // QFontMetrics::horizontalAdvance of the face, remembered.
    int advance(Face face, const QString& text);
    // One line centred in rect in the painter's direction and pen, where
    // QPainter::drawText(rect, Qt::AlignCenter, text) would put it.
    void drawCentred(QPainter* p, const QRect& rect, Face face, const QString& text);
    // A rounded pill of this size and colour, ends fully round. Drawn from
    // a remembered pixmap: a large antialiased fill makes Qt split the work
    // across threads, which costs more than the fill. Under a zoomed painter
    // (where a pixmap would blur) the shape is drawn itself.
    void drawPill(QPainter* p, const QRect& rect, const QColor& color);

    int size() const;

private:
    struct Line {
        QTextLayout layout;
        qreal width = 0;
        qreal height = 0;
        qreal left = 0;
    };
    const Line& line(Face face, Qt::LayoutDirection dir, const QString& text);

    int m_limit;
    QFont m_fonts[FaceCount];
    std::unique_ptr<QFontMetrics> m_metrics[FaceCount];
    QHash<QString, int> m_advances[FaceCount];
    QHash<QString, std::shared_ptr<Line>> m_lines[FaceCount][2];
    QHash<QString, QPixmap> m_pills;
};
