#include "helper/print/print_blocks.h"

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
// page, and each cut must not measure the rows before it again.
struct TableRowHeights {
    double width = -1;
    int dpi = 0;
    std::vector<double> header;
    std::vector<double> body;
};

class GridTableBlock : public Block {
public:
    GridTableBlock(TableSpec spec, bool withHeader) : m_spec(std::move(spec)), m_withHeader(withHeader) {}

    double naturalWidth(LayoutContext& ctx) override {
        // As wide as the widest column needs, scaled by the shares.
        const double total = shareSum();
        double w = 0;
        for (const TableRow& r : allRows())
            for (qsizetype c = 0; c < r.cells.size() && c < m_spec.columnShares.size(); ++c)
                if (r.cells.at(c) && m_spec.columnShares.at(c) > 0)
                    w = std::max(w, r.cells.at(c)->naturalWidth(ctx) * total / m_spec.columnShares.at(c));
        return w;
    }

    double heightFor(LayoutContext& ctx, double width) override {
        measure(ctx, width);
        const double h = std::accumulate(m_heights.header.begin(), m_heights.header.end(), 0.0);
        return std::accumulate(m_heights.body.begin(), m_heights.body.end(), h);
    }

    void paint(LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        measure(ctx, rect.width());
        const std::vector<double> xs = columnEdges(rect);
        paintBackgrounds(painter, xs, rect.top());
        double y = rect.top();
        if (m_withHeader)
            for (qsizetype i = 0; i < m_spec.headerRows.size(); ++i) {
                paintCells(ctx, painter, m_spec.headerRows.at(i), xs, y, m_heights.header[size_t(i)]);
                y += m_heights.header[size_t(i)];
            }
        for (qsizetype i = 0; i < m_spec.rows.size(); ++i) {
            paintCells(ctx, painter, m_spec.rows.at(i), xs, y, m_heights.body[size_t(i)]);
            y += m_heights.body[size_t(i)];
        }
        paintGrid(painter, xs, rect.top(), y);
    }

    std::pair<BlockPtr, BlockPtr> splitAt(LayoutContext& ctx, double width, double height) override {
        measure(ctx, width);
        double y = std::accumulate(m_heights.header.begin(), m_heights.header.end(), 0.0);
        qsizetype fits = 0;
        while (fits < m_spec.rows.size() && y + m_heights.body[size_t(fits)] <= height) {
            y += m_heights.body[size_t(fits)];
            ++fits;
        }
        // A header alone on a page says nothing: the table moves on whole.
        if (fits == 0 || fits == m_spec.rows.size()) return {nullptr, nullptr};
        TableSpec head = m_spec;
        head.rows = m_spec.rows.first(fits);
        if (!m_withHeader) head.headerRows.clear();
        TableSpec tail = m_spec;
        tail.rows = m_spec.rows.sliced(fits);
        const bool tailHeader = m_spec.repeatHeader && m_withHeader;
        if (!tailHeader) tail.headerRows.clear();
        auto first = std::make_shared<GridTableBlock>(std::move(head), m_withHeader);
        auto rest = std::make_shared<GridTableBlock>(std::move(tail), tailHeader);
        first->adoptHeights(m_heights, 0, fits, m_withHeader);
        rest->adoptHeights(m_heights, fits, m_spec.rows.size() - fits, tailHeader);
        return {first, rest};
    }

private:
    void adoptHeights(const TableRowHeights& from, qsizetype start, qsizetype count, bool header) {
        m_heights.width = from.width;
        m_heights.dpi = from.dpi;
        if (header) m_heights.header = from.header;
        m_heights.body.assign(from.body.begin() + start, from.body.begin() + start + count);
    }

    QList<TableRow> allRows() const { return m_withHeader ? m_spec.headerRows + m_spec.rows : m_spec.rows; }

    double shareSum() const {
        double s = 0;
        for (double v : m_spec.columnShares) s += std::max(0.0, v);
        return s > 0 ? s : 1;
    }

    std::vector<double> columnEdges(const QRectF& rect) const {
        std::vector<double> xs{rect.left()};
        const double total = shareSum();
        double x = rect.left();
        for (double share : m_spec.columnShares) {
            x += rect.width() * std::max(0.0, share) / total;
            xs.push_back(x);
        }
        return xs;
    }

    double rowHeight(LayoutContext& ctx, const TableRow& r, double width) const {
        const double total = shareSum();
        double h = 0;
        for (qsizetype c = 0; c < r.cells.size() && c < m_spec.columnShares.size(); ++c)
            if (r.cells.at(c))
                h = std::max(h, r.cells.at(c)->heightFor(ctx, width * std::max(0.0, m_spec.columnShares.at(c)) / total));
        return h;
    }

    void measure(LayoutContext& ctx, double width) {
        const int dpi = ctx.device() ? ctx.device()->logicalDpiY() : 0;
        if (m_heights.width == width && m_heights.dpi == dpi) return;
        m_heights = {};
        m_heights.width = width;
        m_heights.dpi = dpi;
        if (m_withHeader)
            for (const TableRow& r : m_spec.headerRows) m_heights.header.push_back(rowHeight(ctx, r, width));
        m_heights.body.reserve(size_t(m_spec.rows.size()));
        for (const TableRow& r : m_spec.rows) m_heights.body.push_back(rowHeight(ctx, r, width));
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
            for (qsizetype i = 0; i < m_spec.headerRows.size(); ++i) add(m_spec.headerRows.at(i), m_heights.header[size_t(i)]);
        for (qsizetype i = 0; i < m_spec.rows.size(); ++i) add(m_spec.rows.at(i), m_heights.body[size_t(i)]);
        if (colours.isEmpty()) return;
        painter.save();
        painter.setPen(Qt::NoPen);
        for (qsizetype i = 0; i < colours.size(); ++i) {
            painter.setBrush(QColor::fromRgba(colours.at(i)));
            painter.drawRects(rects.at(i).constData(), int(rects.at(i).size()));
        }
        painter.restore();
    }

    void paintCells(LayoutContext& ctx, QPainter& painter, const TableRow& r, const std::vector<double>& xs, double y,
                    double h) const {
        for (qsizetype c = 0; c < r.cells.size() && c + 1 < qsizetype(xs.size()); ++c) {
            const BlockPtr& b = r.cells.at(c);
            if (!b) continue;
            const double w = xs[size_t(c + 1)] - xs[size_t(c)];
            b->paint(ctx, painter, QRectF(xs[size_t(c)], y, w, h));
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
        auto across = [&](const std::vector<double>& heights) {
            for (double h : heights) {
                y += h;
                painter.drawLine(QPointF(xs.front(), y), QPointF(xs.back(), y));
            }
        };
        if (m_withHeader) across(m_heights.header);
        across(m_heights.body);
        painter.restore();
    }

    TableSpec m_spec;
    bool m_withHeader;
    TableRowHeights m_heights;
};

}  // namespace

BlockPtr table(TableSpec spec) { return std::make_shared<GridTableBlock>(std::move(spec), true); }

}  // namespace Print
