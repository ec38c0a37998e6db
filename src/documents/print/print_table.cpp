#include "documents/print/print_blocks.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRgb>
#include <QRectF>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace Print {
namespace {

// Rows measured at one width keep their heights: a long table is cut page by
// page, and each cut must not measure the rows before it again. body[i] is
// the height of the table's row from + i.
struct TableRowHeights {
    double width = -1;
    int dpi = 0;
    std::vector<double> header;
    std::vector<double> body;
    qsizetype from = 0;
};

// A table, or the rows of one that are still to be placed: the pieces a
// long table is cut into share its rows and their heights and each views a
// stretch of them, so cutting a table of thousands of rows page by page
// copies nothing (copying the rest at every cut grew with the square of the
// pages).
class GridTableBlock : public Block {
public:
    GridTableBlock(TableSpec spec, bool withHeader)
        : m_spec(std::move(spec)), m_withHeader(withHeader), m_count(m_spec.rows.size()) {}

    double naturalWidth(LayoutContext& ctx) override {
        // As wide as the widest column needs, scaled by the shares.
        const double total = shareSum();
        double w = 0;
        auto widen = [&](const TableRow& r) {
            for (qsizetype c = 0; c < r.cells.size() && c < m_spec.columnShares.size(); ++c)
                if (r.cells.at(c) && m_spec.columnShares.at(c) > 0)
                    w = std::max(w, r.cells.at(c)->naturalWidth(ctx) * total / m_spec.columnShares.at(c));
        };
        if (m_withHeader)
            for (const TableRow& r : m_spec.headerRows) widen(r);
        for (qsizetype i = 0; i < m_count; ++i) widen(row(i));
        return w;
    }

    double heightFor(LayoutContext& ctx, double width) override {
        measure(ctx, width);
        double h = headerHeight();
        for (qsizetype i = 0; i < m_count; ++i) h += bodyHeight(i);
        return h;
    }

    void paint(LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        measure(ctx, rect.width());
        const std::vector<double> widths = columnWidths(rect.width());
        const std::vector<double> xs = columnEdges(rect.left(), widths);
        // Each column's left edge: the listed order from the left, or its mirror.
        const bool mirrored = mirrors(ctx);
        std::vector<double> lefts(widths.size());
        for (size_t c = 0; c < widths.size(); ++c)
            lefts[c] = mirrored ? rect.left() + (xs.back() - xs[c + 1]) : xs[c];
        paintBackgrounds(painter, xs, rect.top());
        double y = rect.top();
        if (m_withHeader)
            for (qsizetype i = 0; i < m_spec.headerRows.size(); ++i) {
                paintCells(ctx, painter, m_spec.headerRows.at(i), widths, {lefts, mirrored}, y, m_heights->header[size_t(i)]);
                y += m_heights->header[size_t(i)];
            }
        for (qsizetype i = 0; i < m_count; ++i) {
            paintCells(ctx, painter, row(i), widths, {lefts, mirrored}, y, bodyHeight(i));
            y += bodyHeight(i);
        }
        std::vector<double> lines = xs;
        if (mirrored)
            for (double& x : lines) x = rect.left() + (xs.back() - x);
        std::sort(lines.begin(), lines.end());
        paintGrid(painter, lines, rect.top(), y);
    }

    std::pair<BlockPtr, BlockPtr> splitAt(LayoutContext& ctx, double width, double height) override {
        measure(ctx, width);
        double y = headerHeight();
        qsizetype fits = 0;
        while (fits < m_count && y + bodyHeight(fits) <= height) {
            y += bodyHeight(fits);
            ++fits;
        }
        // A header alone on a page says nothing: the table moves on whole.
        if (fits == 0 || fits == m_count) return {nullptr, nullptr};
        const bool tailHeader = m_spec.repeatHeader && m_withHeader;
        return {piece(m_from, fits, m_withHeader), piece(m_from + fits, m_count - fits, tailHeader)};
    }

private:
    BlockPtr piece(qsizetype from, qsizetype count, bool withHeader) const {
        auto p = std::make_shared<GridTableBlock>(*this);
        p->m_from = from;
        p->m_count = count;
        p->m_withHeader = withHeader;
        return p;
    }

    const TableRow& row(qsizetype i) const { return m_spec.rows.at(m_from + i); }
    double bodyHeight(qsizetype i) const { return m_heights->body[size_t(m_from + i - m_heights->from)]; }
    double headerHeight() const {
        return m_withHeader ? std::accumulate(m_heights->header.begin(), m_heights->header.end(), 0.0) : 0.0;
    }

    double shareSum() const {
        double s = 0;
        for (double v : m_spec.columnShares) s += std::max(0.0, v);
        return s > 0 ? s : 1;
    }

    // A cell is measured and painted at its column's one width: the
    // difference of two column edges can miss it by a rounding, and every
    // text of the table was then laid out again when painted.
    std::vector<double> columnWidths(double width) const {
        const double total = shareSum();
        std::vector<double> widths;
        widths.reserve(size_t(m_spec.columnShares.size()));
        for (double share : m_spec.columnShares) widths.push_back(width * std::max(0.0, share) / total);
        return widths;
    }

    static std::vector<double> columnEdges(double left, const std::vector<double>& widths) {
        std::vector<double> xs{left};
        for (double w : widths) xs.push_back(xs.back() + w);
        return xs;
    }

    static double rowHeight(LayoutContext& ctx, const TableRow& r, const std::vector<double>& widths) {
        double h = 0;
        for (qsizetype c = 0; c < r.cells.size() && c < qsizetype(widths.size()); ++c)
            if (r.cells.at(c)) h = std::max(h, r.cells.at(c)->heightFor(ctx, widths[size_t(c)]));
        return h;
    }

    void measure(LayoutContext& ctx, double width) {
        const int dpi = ctx.device() ? ctx.device()->logicalDpiY() : 0;
        if (m_heights && m_heights->width == width && m_heights->dpi == dpi) return;
        auto h = std::make_shared<TableRowHeights>();
        h->width = width;
        h->dpi = dpi;
        h->from = m_from;
        const std::vector<double> widths = columnWidths(width);
        for (const TableRow& r : m_spec.headerRows) h->header.push_back(rowHeight(ctx, r, widths));
        h->body.reserve(size_t(m_count));
        for (qsizetype i = 0; i < m_count; ++i) h->body.push_back(rowHeight(ctx, row(i), widths));
        m_heights = std::move(h);
    }

    // Every row's fill before any cell, one colour at a time: a page of
    // striped rows changes the painter's brush twice, not twice a row.
    void paintBackgrounds(QPainter& painter, const std::vector<double>& xs, double top) const {
        QList<QRgb> colours;
        QList<QList<QRectF>> rects;
        double y = top;
        auto add = [&](const TableRow& r, double h) {
            if (r.background.isValid()) {
                const QRgb c = r.background.rgba();
                qsizetype at = colours.indexOf(c);
                if (at < 0) {
                    at = colours.size();
                    colours.append(c);
                    rects.append(QList<QRectF>());
                }
                rects[at].append(QRectF(xs.front(), y, xs.back() - xs.front(), h));
            }
            y += h;
        };
        if (m_withHeader)
            for (qsizetype i = 0; i < m_spec.headerRows.size(); ++i) add(m_spec.headerRows.at(i), m_heights->header[size_t(i)]);
        for (qsizetype i = 0; i < m_count; ++i) add(row(i), bodyHeight(i));
        if (colours.isEmpty()) return;
        painter.save();
        painter.setPen(Qt::NoPen);
        for (qsizetype i = 0; i < colours.size(); ++i) {
            painter.setBrush(QColor::fromRgba(colours.at(i)));
            painter.drawRects(rects.at(i).constData(), int(rects.at(i).size()));
        }
        painter.restore();
    }

    // Whether the columns stand as the mirror of their listed order.
    bool mirrors(const LayoutContext& ctx) const { return ctx.mirrorsTables() && !m_spec.readsFromTheLeft; }

    // Where the columns stand: each one's left edge on this page, and
    // whether the page mirrors their listed order.
    struct Places {
        const std::vector<double>& lefts;
        bool mirrored;
    };

    static void paintCells(LayoutContext& ctx, QPainter& painter, const TableRow& r, const std::vector<double>& widths,
                           const Places& places, double y, double h) {
        // A row's cells go into the page in the order a reader meets them:
        // from the right on a right to left page (a reader that takes text
        // in the order it is drawn, MuPDF, reads a row as the page shows it).
        const qsizetype n = std::min<qsizetype>(r.cells.size(), qsizetype(widths.size()));
        const bool fromTheRight = ctx.direction() == Qt::RightToLeft;
        // Listed from the left unless mirrored: the first met is the last listed on
        // a right-to-left page, the first listed on an English one that is not mirrored.
        // A row that reads from the left keeps its cells' order in the
        // mirrored columns: the first cell in the leftmost one, and so on.
        const bool kept = places.mirrored && r.readsFromTheLeft;
        const bool lastFirst = fromTheRight != (places.mirrored && !kept);
        const qsizetype columns = qsizetype(widths.size());
        for (qsizetype k = 0; k < n; ++k) {
            const qsizetype c = lastFirst ? n - 1 - k : k;
            const BlockPtr& b = r.cells.at(c);
            if (!b) continue;
            const size_t slot = size_t(kept ? columns - 1 - c : c);
            b->paint(ctx, painter, QRectF(places.lefts[slot], y, widths[slot], h));
        }
    }

    void paintGrid(QPainter& painter, const std::vector<double>& xs, double top, double bottom) const {
        if (m_spec.borderWidth <= 0 || !m_spec.borderColor.isValid()) return;
        painter.save();
        QPen pen(m_spec.borderColor, m_spec.borderWidth);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        for (double x : xs) painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        double y = top;
        painter.drawLine(QPointF(xs.front(), y), QPointF(xs.back(), y));
        auto across = [&](double h) {
            y += h;
            painter.drawLine(QPointF(xs.front(), y), QPointF(xs.back(), y));
        };
        if (m_withHeader)
            for (double h : m_heights->header) across(h);
        for (qsizetype i = 0; i < m_count; ++i) across(bodyHeight(i));
        painter.restore();
    }

    TableSpec m_spec;  // every row of the whole table, shared by its pieces
    bool m_withHeader;
    qsizetype m_from = 0;  // the first of the table's rows this piece shows
    qsizetype m_count = 0;
    std::shared_ptr<const TableRowHeights> m_heights;
};

}  // namespace

BlockPtr table(TableSpec spec) { return std::make_shared<GridTableBlock>(std::move(spec), true); }

}  // namespace Print
