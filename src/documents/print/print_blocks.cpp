#include "documents/print/print_blocks.h"

#include "documents/print/shaped_text.h"
#include "documents/print/text_layer.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Print {

QFont faceOf(const PrintFont& font) {
    QFont f(font.family);
    f.setFamilies({font.family, QStringLiteral("Noto Sans")});
    return f;
}

Qt::Alignment LayoutContext::horizontal(Qt::Alignment a) const {
    const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignHCenter) return Qt::AlignHCenter;
    if (h & Qt::AlignJustify) return m_direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    const bool absolute = h & Qt::AlignAbsolute;
    if (h & Qt::AlignRight) return (absolute || m_direction == Qt::LeftToRight) ? Qt::AlignRight : Qt::AlignLeft;
    // AlignLeft and AlignLeading are one flag; no flag at all means the start too.
    return (absolute || m_direction == Qt::LeftToRight) ? Qt::AlignLeft : Qt::AlignRight;
}

double LayoutContext::deviceScale() const { return m_device ? m_device->logicalDpiX() / 72.0 : 1.0; }

ShapedTexts& LayoutContext::shapedTexts() {
    if (!m_shaped) m_shaped = std::make_shared<ShapedTexts>();
    return *m_shaped;
}

std::pair<BlockPtr, BlockPtr> Block::splitAt(LayoutContext&, double, double) { return {nullptr, nullptr}; }

namespace {

// Where a child of width w stands in a space [0, space) by a resolved alignment.
double alignedOffset(Qt::Alignment resolved, double space, double w) {
    if (resolved & Qt::AlignHCenter) return (space - w) / 2;
    if (resolved & Qt::AlignRight) return space - w;
    return 0;
}

double verticalOffset(Qt::Alignment a, double space, double h) {
    if (a & Qt::AlignVCenter) return (space - h) / 2;
    if (a & Qt::AlignBottom) return space - h;
    return 0;
}

// --- text --------------------------------------------------------------------

int deviceDpi(const LayoutContext& ctx) { return ctx.device() ? ctx.device()->logicalDpiY() : 0; }

class TextRunBlock : public Block {
public:
    TextRunBlock(QString text, TextStyle style, TextOptions options)
        : m_text(std::move(text)), m_style(style), m_options(options) {
        // Paragraph and line separators would start lines the clip cannot show.
        // Elsewhere a line break starts a new line: QTextLayout breaks only
        // at the line separator and sets a bare '\n' as nothing, which ran
        // the two lines into one word ("08:0003-07").
        if (m_options.clip) m_text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        else m_text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    }

    double naturalWidth(LayoutContext& ctx) override {
        if (m_natural < 0) {
            QTextLayout& l = prepare(ctx);
            l.beginLayout();
            double widest = 0;
            for (;;) {
                QTextLine line = l.createLine();
                if (!line.isValid()) break;
                line.setLineWidth(1e9);
                // Trailing blanks count: "Label: " keeps its gap before the value beside it.
                widest = std::max({widest, line.naturalTextWidth(), line.horizontalAdvance()});
            }
            l.endLayout();
            m_laidWidth = -1;
            m_natural = widest / ctx.deviceScale();
            m_unbounded = true;
        }
        return m_natural;
    }

    double heightFor(LayoutContext& ctx, double width) override {
        layoutFor(ctx, width);
        return m_height;
    }

    void paint(LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        if (m_text.isEmpty()) return;
        layoutFor(ctx, rect.width());
        const double s = ctx.deviceScale();
        // A clip needs the painter saved; otherwise its state is put back by
        // hand: a restore writes the whole state into the PDF at once, and a
        // table of thousands of texts wrote it twice for each. A clipped text
        // that fits its space is drawn unclipped, the same on the page: the
        // clip and its restore wrote the page's state twice more for every
        // table cell.
        const bool clip = m_options.clip && m_widest > rect.width() * s + 1.0;
        const QTransform was = painter.transform();
        const QPen pen = painter.pen();
        if (clip) {
            painter.save();
            painter.setClipRect(rect, Qt::IntersectClip);
        }
        // Placed by its position, not by moving the painter: every text of a
        // page is then drawn in one coordinate system, as a run of the text
        // layer that spans several texts (a row) needs.
        painter.scale(1 / s, 1 / s);
        const QPointF origin = rect.topLeft() * s;
        painter.setPen(m_style.color);
        // Line by line, each a run of the text layer that reads as the line's text.
        const QString shown = m_layout->text();
        for (int i = 0; i < m_layout->lineCount(); ++i) {
            const QTextLine line = m_layout->lineAt(i);
            paintTextRun(ctx, painter, withPlainLamAlef(shown.mid(line.textStart(), line.textLength())),
                         [&] { drawLineInReadingOrder(painter, *m_layout, i, origin); });
        }
        if (clip) {
            painter.restore();
            return;
        }
        painter.setTransform(was);
        painter.setPen(pen);
    }

    std::optional<QString> shownText() const override { return m_text; }

private:
    // shrink: the share of the style's size to set the text in.
    QTextLayout& prepare(LayoutContext& ctx, double shrink = 1.0) {
        if (!m_layout || m_dpi != deviceDpi(ctx) || m_shrink != shrink || m_direction != ctx.direction()) {
            QFont font = faceOf(ctx.font());
            font.setPointSizeF(m_style.size * shrink);
            m_shrink = shrink;
            font.setBold(m_style.bold);
            font.setStyleStrategy(QFont::PreferOutline);
            m_direction = ctx.direction();
            m_layout = readableLayout(blanksInside(m_text, m_direction), font, ctx.device());
            m_layout->setCacheEnabled(true);
            QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
            // Each text takes its direction from its first strong letter: an
            // Arabic label reads right to left, an English one or a bare
            // number ("-75.50") left to right. Where a text stands is the
            // block's alignment, not its direction.
            option.setTextDirection(Qt::LayoutDirectionAuto);
            // Lines break between words only; a word wider than its space
            // makes the text smaller instead (layoutFor), and is cut only
            // where even the smallest size leaves it too wide.
            option.setWrapMode(m_options.clip        ? QTextOption::NoWrap
                               : shrink > kMinShrink ? QTextOption::WordWrap
                                                     : QTextOption::WrapAtWordBoundaryOrAnywhere);
            m_layout->setTextOption(option);
            m_dpi = deviceDpi(ctx);
            m_laidWidth = -1;
            m_natural = -1;
            m_unbounded = false;
        }
        return *m_layout;
    }

    void layoutFor(LayoutContext& ctx, double width) {
        if (m_layout && m_dpi == deviceDpi(ctx) && m_laidWidth == width) return;
        const double s = ctx.deviceScale();
        const double widest = breakLines(ctx, width, 1.0);
        if (widest <= width * s + 1.0) return;
        // A word wider than the space, or a one-line text wider than its
        // cell: the text a size smaller, so that it stays whole; a clipped
        // one is cut only where even the smallest size leaves it too wide
        // (a heading "Deductions" in a narrow column read "eduction").
        breakLines(ctx, width, std::max(kMinShrink, width * s / widest * 0.98));
    }

    // Lays the text out in width at the share shrink of its size; returns
    // the widest line in device units.
    double breakLines(LayoutContext& ctx, double width, double shrink) {
        QTextLayout& l = prepare(ctx, shrink);
        const double s = ctx.deviceScale();
        const double space = width * s;
        const Qt::Alignment h = ctx.horizontal(m_options.align);
        const int maxLines = m_options.clip ? 1 : m_options.maxLines;
        // Lines already broken for the natural width stay as they are where
        // the width given holds the widest of them (a row gives most texts
        // just their natural width): only their places change, and the text
        // is not shaped a second time.
        if (m_unbounded && (maxLines == 0 || l.lineCount() <= maxLines) &&
            (m_options.clip || m_natural * s <= space + 1.0)) {
            double y = 0;
            for (int i = 0; i < l.lineCount(); ++i) {
                QTextLine line = l.lineAt(i);
                line.setPosition(QPointF(alignedOffset(h, space, line.naturalTextWidth()), y));
                y += line.height();
            }
            m_laidWidth = width;
            m_height = y / s;
            // A clipped line wider than its cell tells its width, to be set smaller.
            m_widest = m_natural * s;
            return m_widest;
        }
        m_unbounded = false;
        double y = 0;
        double widest = 0;
        int count = 0;
        l.beginLayout();
        for (;;) {
            if (maxLines > 0 && count == maxLines) break;
            QTextLine line = l.createLine();
            if (!line.isValid()) break;
            // A width measured as the text's own must not wrap it again:
            // the line's fixed-point arithmetic can lose a fraction.
            line.setLineWidth(m_options.clip ? 1e9 : std::max(1.0, space + 1.0));
            const double w = line.naturalTextWidth();
            widest = std::max(widest, w);
            line.setPosition(QPointF(alignedOffset(h, space, w), y));
            y += line.height();
            ++count;
        }
        l.endLayout();
        m_laidWidth = width;
        m_height = y / s;
        m_widest = widest;
        return widest;
    }

    // "Label: " keeps its blank towards the value that follows it in the
    // row. A text that reads the other way than the page (an English label
    // on a right-to-left page) would show its trailing blank on the outer
    // side, and the label would touch its value ("SaraCustomer:"): there
    // the blank is set before the text, which puts it on the inner side.
    static QString blanksInside(const QString& text, Qt::LayoutDirection page) {
        if (text.isRightToLeft() == (page == Qt::RightToLeft)) return text;
        qsizetype n = 0;
        while (n < text.size() && text.at(text.size() - 1 - n) == QLatin1Char(' ')) ++n;
        if (n == 0 || n == text.size()) return text;
        return text.right(n) + text.chopped(n);
    }

    QString m_text;
    Qt::LayoutDirection m_direction = Qt::RightToLeft;
    TextStyle m_style;
    TextOptions m_options;
    std::unique_ptr<QTextLayout> m_layout;
    // Layouts depend on the device's resolution only, so another device of
    // the same resolution reuses them.
    int m_dpi = 0;
    double m_laidWidth = -1;
    double m_height = 0;
    // The widest line as laid out, in device units.
    double m_widest = 0;
    double m_natural = -1;
    // The layout holds the lines of naturalWidth (no width limit).
    bool m_unbounded = false;
    double m_shrink = 1.0;
    static constexpr double kMinShrink = 0.6;
};

// --- column ------------------------------------------------------------------

class ColumnBlock : public Block {
public:
    ColumnBlock(Blocks children, Qt::Alignment align) : m_children(std::move(children)), m_align(align) {
        m_children.removeAll(nullptr);
    }

    double naturalWidth(LayoutContext& ctx) override {
        double w = 0;
        for (const BlockPtr& c : m_children) w = std::max(w, c->naturalWidth(ctx));
        return w;
    }

    double heightFor(LayoutContext& ctx, double width) override {
        double h = 0;
        for (const BlockPtr& c : m_children) h += c->heightFor(ctx, childWidth(ctx, c, width));
        return h;
    }

    void paint(LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        double y = rect.top();
        const Qt::Alignment h = ctx.horizontal(m_align);
        for (const BlockPtr& c : m_children) {
            const double w = childWidth(ctx, c, rect.width());
            const double ch = c->heightFor(ctx, w);
            const double x = stretches() ? 0 : alignedOffset(h, rect.width(), w);
            c->paint(ctx, painter, QRectF(rect.left() + x, y, w, ch));
            y += ch;
        }
    }

    std::pair<BlockPtr, BlockPtr> splitAt(LayoutContext& ctx, double width, double height) override {
        Blocks first;
        double y = 0;
        for (qsizetype i = 0; i < m_children.size(); ++i) {
            const BlockPtr& c = m_children.at(i);
            const double w = childWidth(ctx, c, width);
            const double ch = c->heightFor(ctx, w);
            if (y + ch <= height) {
                first.append(c);
                y += ch;
                continue;
            }
            Blocks rest = m_children.mid(i + 1);
            auto [head, tail] = c->splitAt(ctx, w, height - y);
            if (head) {
                first.append(head);
                rest.prepend(tail);
            } else {
                rest.prepend(c);
            }
            if (first.isEmpty()) return {nullptr, nullptr};
            return {std::make_shared<ColumnBlock>(first, m_align), std::make_shared<ColumnBlock>(rest, m_align)};
        }
        return {nullptr, nullptr};
    }

private:
    bool stretches() const { return !(m_align & Qt::AlignHorizontal_Mask); }
    // A child without a width of its own (a rule given no length) spans the
    // column even where the column centres its children; at its natural
    // width it would be drawn as a tick.
    double childWidth(LayoutContext& ctx, const BlockPtr& c, double width) {
        if (stretches()) return width;
        const double natural = c->naturalWidth(ctx);
        return natural > 0 ? std::min(width, natural) : width;
    }

    Blocks m_children;
    Qt::Alignment m_align;
};

// --- row ---------------------------------------------------------------------

class RowBlock : public Block {
public:
    RowBlock(QList<RowItem> items, Spread spread, Qt::Alignment vertical)
        : m_spread(spread), m_vertical(vertical) {
        for (RowItem& i : items)
            if (i.block) m_items.append(std::move(i));
    }

    double naturalWidth(LayoutContext& ctx) override {
        double w = 0;
        for (const RowItem& i : m_items) w += i.block->naturalWidth(ctx);
        return w;
    }

    double heightFor(LayoutContext& ctx, double width) override {
        const std::vector<double> widths = widthsFor(ctx, width);
        double h = 0;
        for (qsizetype i = 0; i < m_items.size(); ++i) h = std::max(h, m_items.at(i).block->heightFor(ctx, widths[i]));
        return h;
    }

    void paint(LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        const std::vector<double> widths = widthsFor(ctx, rect.width());
        double used = 0;
        bool anyFlex = false;
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            used += widths[i];
            anyFlex = anyFlex || m_items.at(i).flex > 0;
        }
        const double free = anyFlex ? 0 : std::max(0.0, rect.width() - used);
        const qsizetype n = m_items.size();
        double lead = 0;
        double between = 0;
        switch (m_spread) {
        case Spread::Start: break;
        case Spread::End: lead = free; break;
        case Spread::Center: lead = free / 2; break;
        case Spread::SpaceBetween:
            if (n > 1) between = free / double(n - 1); else lead = 0;
            break;
        case Spread::SpaceAround:
            between = n > 0 ? free / double(n) : 0;
            lead = between / 2;
            break;
        }
        // Offsets measured from the start edge, which is the right one on a
        // right-to-left page.
        const bool rtl = ctx.direction() == Qt::RightToLeft;
        std::vector<double> xs(size_t(n), 0.0);
        double pos = lead;
        for (qsizetype i = 0; i < n; ++i) {
            xs[size_t(i)] = rtl ? rect.right() - pos - widths[i] : rect.left() + pos;
            pos += widths[i] + between;
        }
        auto paintItems = [&] {
            for (qsizetype i = 0; i < n; ++i) {
                const BlockPtr& b = m_items.at(i).block;
                const double w = widths[i];
                const double h = b->heightFor(ctx, w);
                b->paint(ctx, painter, QRectF(xs[size_t(i)], rect.top() + verticalOffset(m_vertical, rect.height(), h), w, h));
            }
        };
        TextLayer* layer = ctx.textLayer();
        const std::optional<QStringList> texts = layer ? itemTexts() : std::nullopt;
        if (!texts || texts->size() < 2) {
            paintItems();
            return;
        }
        // A label and its value: one run, read in the order the page's reader meets them.
        TextLayer::Placed placed;
        for (qsizetype i = 0; i < n; ++i) {
            QString one = m_items.at(i).block->shownText().value_or(QString()).simplified();
            one.replace(QChar::LineSeparator, QLatin1Char(' '));
            if (!one.isEmpty()) placed.append({xs[size_t(i)], one});
        }
        // An English page's rows read from the left, whatever letters its page holds most.
        layer->paintRow(
            painter, placed,
            [&] {
                ctx.setTextLayer(nullptr);
                paintItems();
                ctx.setTextLayer(layer);
            },
            ctx.mirrorsTables());
    }

    // A row shows text alone where it holds one text (an amount beside its
    // currency sign); a row of two or more is a run of its own.
    std::optional<QString> shownText() const override {
        const std::optional<QStringList> texts = itemTexts();
        if (!texts || texts->size() > 1) return std::nullopt;
        return texts->isEmpty() ? QString() : texts->first();
    }

private:
    // The texts of the items when every item shows text alone (spacers and pictures add none).
    std::optional<QStringList> itemTexts() const {
        QStringList texts;
        for (const RowItem& i : m_items) {
            const std::optional<QString> t = i.block->shownText();
            if (!t) return std::nullopt;
            QString one = t->simplified();
            one.replace(QChar::LineSeparator, QLatin1Char(' '));
            if (!one.isEmpty()) texts.append(one);
        }
        return texts;
    }

    std::vector<double> widthsFor(LayoutContext& ctx, double width) {
        std::vector<double> widths(size_t(m_items.size()), 0.0);
        double fixed = 0;
        double flexSum = 0;
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            const RowItem& it = m_items.at(i);
            if (it.flex > 0) {
                flexSum += it.flex;
            } else {
                widths[size_t(i)] = it.block->naturalWidth(ctx);
                fixed += widths[size_t(i)];
            }
        }
        // Too wide: the fixed items give way in proportion (their texts wrap).
        if (fixed > width && fixed > 0) {
            const double k = width / fixed;
            for (qsizetype i = 0; i < m_items.size(); ++i)
                if (m_items.at(i).flex <= 0) widths[size_t(i)] *= k;
            fixed = width;
        }
        const double left = std::max(0.0, width - fixed);
        for (qsizetype i = 0; i < m_items.size(); ++i)
            if (m_items.at(i).flex > 0) widths[size_t(i)] = left * m_items.at(i).flex / flexSum;
        return widths;
    }

    QList<RowItem> m_items;
    Spread m_spread;
    Qt::Alignment m_vertical;
};

// --- box ---------------------------------------------------------------------

class BoxBlock : public Block {
public:
    BoxBlock(BlockPtr child, BoxStyle style) : m_child(std::move(child)), m_style(style) {}

    double naturalWidth(LayoutContext& ctx) override {
        if (m_style.width > 0) return m_style.width;
        return (m_child ? m_child->naturalWidth(ctx) : 0) + insetH();
    }

    double heightFor(LayoutContext& ctx, double width) override {
        if (m_style.height > 0) return m_style.height;
        return (m_child ? m_child->heightFor(ctx, childWidth(ctx, width)) : 0) + insetV();
    }

    void paint(LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        const bool hasBorder = m_style.border.isValid() && m_style.borderWidth > 0;
        if (m_style.background.isValid() || hasBorder) {
            painter.save();
            const double bw = hasBorder ? m_style.borderWidth : 0;
            const QRectF r = rect.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
            painter.setPen(hasBorder ? QPen(m_style.border, bw) : QPen(Qt::NoPen));
            painter.setBrush(m_style.background.isValid() ? QBrush(m_style.background) : QBrush(Qt::NoBrush));
            if (m_style.radius > 0) {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.drawRoundedRect(r, m_style.radius, m_style.radius);
            } else {
                painter.drawRect(r);
            }
            painter.restore();
        }
        if (!m_child) return;
        const double bw = borderInset();
        const QRectF inner = rect.adjusted(m_style.padding.left + bw, m_style.padding.top + bw,
                                           -(m_style.padding.right + bw), -(m_style.padding.bottom + bw));
        const double w = childWidth(ctx, rect.width());
        const double h = m_child->heightFor(ctx, w);
        const double x = keepsNaturalWidth() ? alignedOffset(ctx.horizontal(m_style.align), inner.width(), w) : 0;
        m_child->paint(ctx, painter, QRectF(inner.left() + x, inner.top() + verticalOffset(m_style.align, inner.height(), h), w, h));
    }

    // A framed table longer than the page goes on in a second frame of the
    // same style on the next page; without this its rows past the page were
    // cut off.
    std::pair<BlockPtr, BlockPtr> splitAt(LayoutContext& ctx, double width, double height) override {
        if (!m_child || m_style.height > 0) return {nullptr, nullptr};
        auto [head, tail] = m_child->splitAt(ctx, childWidth(ctx, width), height - insetV());
        if (!head) return {nullptr, nullptr};
        return {std::make_shared<BoxBlock>(head, m_style), std::make_shared<BoxBlock>(tail, m_style)};
    }

    std::optional<QString> shownText() const override { return m_child ? m_child->shownText() : QString(); }

private:
    double borderInset() const {
        return (m_style.border.isValid() && m_style.borderWidth > 0) ? m_style.borderWidth : 0;
    }
    double insetH() const { return m_style.padding.width() + 2 * borderInset(); }
    double insetV() const { return m_style.padding.height() + 2 * borderInset(); }
    bool keepsNaturalWidth() const { return m_style.align & Qt::AlignHorizontal_Mask; }
    double childWidth(LayoutContext& ctx, double width) {
        const double outer = m_style.width > 0 ? m_style.width : width;
        const double inner = std::max(0.0, outer - insetH());
        return keepsNaturalWidth() ? std::min(inner, m_child->naturalWidth(ctx)) : inner;
    }

    BlockPtr m_child;
    BoxStyle m_style;
};

// --- rule, image, aligned --------------------------------------------------------

class RuleBlock : public Block {
public:
    RuleBlock(double thickness, QColor color, double length) : m_thickness(thickness), m_color(color), m_length(length) {}
    double naturalWidth(LayoutContext&) override { return m_length; }
    double heightFor(LayoutContext&, double) override { return m_thickness; }
    void paint(LayoutContext&, QPainter& painter, const QRectF& rect) override {
        const double w = m_length > 0 ? std::min(m_length, rect.width()) : rect.width();
        painter.fillRect(QRectF(rect.left() + (rect.width() - w) / 2, rect.top(), w, m_thickness), m_color);
    }

private:
    double m_thickness;
    QColor m_color;
    double m_length;
};

class ImageBlock : public Block {
public:
    ImageBlock(QImage image, double width, double height) : m_image(std::move(image)), m_width(width), m_height(height) {}
    double naturalWidth(LayoutContext&) override { return m_width; }
    double heightFor(LayoutContext&, double) override { return m_height; }
    void paint(LayoutContext&, QPainter& painter, const QRectF& rect) override {
        if (m_image.isNull() || m_image.width() <= 0 || m_image.height() <= 0) return;
        const QSizeF fitted = QSizeF(m_image.size()).scaled(QSizeF(std::min(m_width, rect.width()), m_height), Qt::KeepAspectRatio);
        const QRectF target(rect.left() + (rect.width() - fitted.width()) / 2, rect.top() + (rect.height() - fitted.height()) / 2,
                            fitted.width(), fitted.height());
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, m_image);
        painter.restore();
    }

    // A picture beside a text (a currency sign) leaves the text a run of its own.
    std::optional<QString> shownText() const override { return QString(); }

private:
    QImage m_image;
    double m_width;
    double m_height;
};

class AlignedBlock : public Block {
public:
    AlignedBlock(BlockPtr child, Qt::Alignment align) : m_child(std::move(child)), m_align(align) {}
    double naturalWidth(LayoutContext& ctx) override { return m_child ? m_child->naturalWidth(ctx) : 0; }
    double heightFor(LayoutContext& ctx, double width) override {
        return m_child ? m_child->heightFor(ctx, std::min(width, m_child->naturalWidth(ctx))) : 0;
    }
    void paint(LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        if (!m_child) return;
        const double w = std::min(rect.width(), m_child->naturalWidth(ctx));
        const double x = alignedOffset(ctx.horizontal(m_align), rect.width(), w);
        m_child->paint(ctx, painter, QRectF(rect.left() + x, rect.top(), w, m_child->heightFor(ctx, w)));
    }
    std::optional<QString> shownText() const override { return m_child ? m_child->shownText() : QString(); }

private:
    BlockPtr m_child;
    Qt::Alignment m_align;
};

}  // namespace

BlockPtr text(const QString& text, TextStyle style, TextOptions options) {
    return std::make_shared<TextRunBlock>(text, style, options);
}

BlockPtr column(Blocks children, Qt::Alignment align) { return std::make_shared<ColumnBlock>(std::move(children), align); }

BlockPtr row(QList<RowItem> items, Spread spread, Qt::Alignment vertical) {
    return std::make_shared<RowBlock>(std::move(items), spread, vertical);
}

BlockPtr row(const Blocks& items, Spread spread, Qt::Alignment vertical) {
    QList<RowItem> list;
    list.reserve(items.size());
    for (const BlockPtr& b : items) list.append(RowItem{b, 0});
    return row(std::move(list), spread, vertical);
}

BlockPtr box(BlockPtr child, BoxStyle style) { return std::make_shared<BoxBlock>(std::move(child), style); }

BlockPtr gap(double height) { return box(nullptr, {.height = height}); }

BlockPtr hgap(double width) { return box(nullptr, {.width = width}); }

BlockPtr rule(double thickness, QColor color, double length) { return std::make_shared<RuleBlock>(thickness, color, length); }

BlockPtr image(const QImage& img, double width, double height) { return std::make_shared<ImageBlock>(img, width, height); }

BlockPtr aligned(BlockPtr child, Qt::Alignment align) { return std::make_shared<AlignedBlock>(std::move(child), align); }

BlockPtr cell(const QString& str, TextStyle style, Edges padding, TextOptions options) {
    return box(text(str, style, options), {.padding = padding, .align = Qt::AlignVCenter});
}

}  // namespace Print
