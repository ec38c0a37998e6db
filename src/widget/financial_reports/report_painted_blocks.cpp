/*
 * Builds the widgets of a report, such as figures, tables, titles and banners, which draw their
 * texts themselves instead of holding labels. A builder function formats the value, creates a
 * block and sets the names and properties that describe it from outside. The layout then asks the
 * block for its size, which runs measure once and keeps the result until the font changes.
 * Positions are worked out left to right and mirrored while painting. The measure and paintEvent
 * of a block use the same fonts and spacings, so a change to one needs the same change in the
 * other.
 */
#include "widget/financial_reports/report_blocks.h"
#include "core/constant/kit_palette.h"
#include "widget/financial_reports/report_paint_kit.h"

#include "core/localization/bidi_text.h"
#include "widget/general/app_icons.h"
#include "widget/general/elided_label.h"
#include "core/functions/money.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

// The report blocks that paint all their texts themselves.
namespace FinReport {

namespace {

using namespace PaintKit;

// A block that paints all its texts itself: one widget where a composition
// of labels would make several, measured once per font (a card build makes
// hundreds of texts, and a label shapes its text each time it is asked for
// its size).
class PaintedBlock : public QWidget {
public:
    // As tall as its content, as wide as its layout gives.
    PaintedBlock() { setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); }
    // Several paintEvent overrides call this for its side effect: it makes sure that measure has
    // filled the heights and widths they paint with, also after a font change.
    QSize sizeHint() const override {
        ensureMeasured();
        return m_hint;
    }
    QSize minimumSizeHint() const override {
        ensureMeasured();
        return m_min;
    }

protected:
    // Sizes for the current font.
    virtual void measure(QSize& hint, QSize& min) const = 0;
    // The stored sizes belong to the old font. The flag is cleared before updateGeometry, so the
    // layout's next size query measures again.
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange) {
            m_measured = false;
            updateGeometry();
        }
        QWidget::changeEvent(e);
    }
    bool rtl() const { return layoutDirection() == Qt::RightToLeft; }
    // A rectangle given left to right, mirrored for right to left.
    QRect visual(const QRect& r) const { return rtl() ? QRect(width() - r.right() - 1, r.y(), r.width(), r.height()) : r; }
    Qt::Alignment leading() const { return rtl() ? Qt::AlignRight : Qt::AlignLeft; }
    static void paintBox(QPainter& p, const QRectF& r, const QColor& bg, const QColor& border, qreal radius) {
        p.setRenderHint(QPainter::Antialiasing);
        // An invalid border colour means no outline; the banner and the gold bar of a section
        // title pass QColor() for this.
        p.setPen(border.isValid() ? QPen(border) : QPen(Qt::NoPen));
        p.setBrush(bg);
        // Moving the edges in by half a pixel puts the one-pixel outline on pixel centres, so it
        // stays sharp and inside r.
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    // The least room for a text that may be cut: the ellipsis and 4 pixels to spare. Blocks ask
    // for this instead of the full text width, so a long title or caption can't push its column
    // wider.
    static int ellipsisWidth(const QFont& f) { return QFontMetrics(f).horizontalAdvance(QChar(0x2026)) + 4; }

private:
    // Measuring waits for the first size query because measure is virtual, and the derived block
    // does not exist yet while the base constructor runs. The results go into mutable fields
    // because the size queries are const.
    void ensureMeasured() const {
        if (m_measured) return;
        measure(m_hint, m_min);
        m_measured = true;
    }
    mutable bool m_measured = false;
    mutable QSize m_hint, m_min;
};

// A figure with its caption above: a cream box, the caption cut to fit, the
// figure in its colour and, for money, the currency symbol after it.
class KpiBlock : public PaintedBlock {
public:
    KpiBlock(const QString& label, const QString& value, const QColor& color, bool money)
        : m_label(label), m_value(ltrIsolate(value)), m_color(color), m_money(money) {}

protected:
    void measure(QSize& hint, QSize& min) const override {
        // The caption is cut to fit: only the figure holds the width.
        const QFont label = sized(font(), 8, false), value = sized(font(), 12, true);
        // The constructor has already isolated m_value, so the string measured here is exactly the
        // one painted.
        m_valueWidth = textWidth(value, m_value);
        m_labelHeight = QFontMetrics(label).height();
        // A money figure is at least as tall as its 12 pixel symbol, even in a very small font.
        m_valueHeight = std::max(QFontMetrics(value).height(), m_money ? 12 : 0);
        const int h = 8 + m_labelHeight + 4 + m_valueHeight + 8;
        const int valueLine = m_valueWidth + (m_money ? 4 + 12 : 0);
        // A money figure 60 wide gives 20 + 60 + 4 + 12 = 96 when the caption's ellipsis needs
        // less: 10 pixels of padding at each side, the figure, a gap and the symbol.
        min = hint = QSize(20 + std::max(ellipsisWidth(label), valueLine), h);
    }
    void paintEvent(QPaintEvent*) override {
        sizeHint();
        QPainter p(this);
        paintBox(p, rect(), cream, alpha(m_color, 60), 10);
        const QFont labelFont = sized(font(), 8, false), valueFont = sized(font(), 12, true);
        const int inner = width() - 20;
        p.setFont(labelFont);
        p.setPen(grey);
        p.drawText(visual(QRect(10, 8, inner, m_labelHeight)), int(leading() | Qt::AlignVCenter) | Qt::TextSingleLine,
                   elideToWidth(labelFont, m_label, inner));
        const int y = 8 + m_labelHeight + 4;
        // At a width of 96 inner is 76, and 76 - 16 leaves the figure its full 60. In a narrower
        // box the figure's rectangle gives way, which keeps the symbol within the padding.
        const int valueWidth = std::min(m_valueWidth, inner - (m_money ? 16 : 0));
        p.setFont(valueFont);
        p.setPen(m_color);
        p.drawText(visual(QRect(10, y, valueWidth, m_valueHeight)), int(leading() | Qt::AlignVCenter) | Qt::TextSingleLine, m_value);
        if (m_money) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // In that box of 96 the symbol covers 74 to 85. Right to left its x becomes 96 - 85 -
            // 1 = 10, so it still follows the figure in reading order.
            p.drawPixmap(visual(QRect(10 + valueWidth + 4, y + (m_valueHeight - 12) / 2, 12, 12)), currencySymbol());
        }
    }

private:
    QString m_label, m_value;
    QColor m_color;
    bool m_money;
    mutable int m_valueWidth = 0, m_labelHeight = 0, m_valueHeight = 0;
};

// A table painted whole: a navy header row and rows shaded cream and white
// from the first, the columns sharing the width equally, one-pixel lines
// between the cells; every text is centred and cut to its cell.
class TableBlock : public PaintedBlock {
public:
    TableBlock(const QStringList& headers, const QList<QStringList>& rows) : m_headers(headers), m_rows(rows) {}

protected:
    void measure(QSize& hint, QSize& min) const override {
        m_headHeight = QFontMetrics(sized(font(), 9, true)).height() + 12;
        m_rowHeight = QFontMetrics(sized(font(), 9, false)).height() + 12;
        const int columns = std::max(1, int(m_headers.size()));
        // One line above the header, one above each row and one at the bottom: with both heights
        // 26 and two rows this is 1 + 26 + 2 * 27 + 1 = 82.
        const int h = 1 + m_headHeight + int(m_rows.size()) * (1 + m_rowHeight) + 1;
        // Each column adds the 6 pixel inset of both sides that paintRow takes off, and columns +
        // 1 vertical lines stand around and between the cells.
        const int w = columns * (ellipsisWidth(sized(font(), 9, true)) + 12) + columns + 1;
        min = hint = QSize(w, h);
    }
    void paintEvent(QPaintEvent*) override {
        sizeHint();
        QPainter p(this);
        // The lines are not drawn one by one: this fill shows through the one-pixel gaps that the
        // cells leave open.
        p.fillRect(rect(), over(light, 30));
        const int columns = int(m_headers.size());
        // Without headers just the background is painted; the divisions by columns below would
        // otherwise be by zero.
        if (columns == 0) return;
        const int room = width() - 2 - (columns - 1);
        QList<QRect> cells;  // one row's cells, left to right in reading order
        int x = 1;
        for (int c = 0; c < columns; ++c) {
            // The first columns take the pixels left over by the division. A width of 204 with 4
            // columns leaves 199 for the cells: three of 50 and one of 49, so the last cell ends
            // exactly before the right line.
            const int w = room / columns + (c < room % columns ? 1 : 0);
            // Only x and width count here; paintRow puts in the y and height of the row it paints.
            cells << QRect(x, 0, w, 0);
            x += w + 1;
        }
        const QFont headFont = sized(font(), 9, true), cellFont = sized(font(), 9, false);
        const auto paintRow = [&](int y, int h, const QStringList& texts, const QColor& bg, const QColor& ink, const QFont& f, bool isolate) {
            p.setFont(f);
            for (int c = 0; c < columns; ++c) {
                // The cells are stored in reading order, so mirroring puts the first column at the
                // right in a right to left layout.
                const QRect cell = visual(QRect(cells[c].x(), y, cells[c].width(), h));
                p.fillRect(cell, bg);
                const QRect text = cell.adjusted(6, 6, -6, -6);
                // value(c) gives an empty string past the end of a short row, and entries beyond
                // the last header are not reached. Body texts are isolated, headers are painted as
                // given.
                const QString t = isolate ? ltrIsolate(texts.value(c)) : texts.value(c);
                p.setPen(ink);
                p.drawText(text, int(Qt::AlignCenter) | Qt::TextSingleLine, elideToWidth(f, t, text.width()));
            }
        };
        paintRow(1, m_headHeight, m_headers, navy, Qt::white, headFont, false);
        // Steps over the top line, the header and the line under it. With heights of 26 the rows
        // start at 28 and 55, and the second ends at 80, just before the bottom line of the 82
        // pixels measured.
        int y = 1 + m_headHeight + 1;
        for (int r = 0; r < m_rows.size(); ++r) {
            // _Tbl works out its shades property by the same rule, so the two must change
            // together.
            paintRow(y, m_rowHeight, m_rows.at(r), r % 2 == 0 ? cream : QColor(Qt::white), FinReport::ink, cellFont, true);
            y += m_rowHeight + 1;
        }
    }

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
    mutable int m_headHeight = 0, m_rowHeight = 0;
};

// A section title: a short gold bar and the title in its colour.
class SectionTitleBlock : public PaintedBlock {
public:
    SectionTitleBlock(const QString& title, const QColor& color) : m_title(title), m_color(color) {}

protected:
    void measure(QSize& hint, QSize& min) const override {
        const QFont f = sized(font(), 10, true);
        // The gold bar is 16 high, so a smaller font does not make the block lower than its bar.
        const int h = std::max(16, QFontMetrics(f).height());
        // The title is cut to fit the column.
        min = hint = QSize(12 + ellipsisWidth(f), h);
    }
    void paintEvent(QPaintEvent*) override {
        // Nothing stored by measure is used here, so no size query has to come first.
        QPainter p(this);
        paintBox(p, visual(QRect(0, (height() - 16) / 2, 4, 16)), gold, QColor(), 2);
        const QFont f = sized(font(), 10, true);
        p.setFont(f);
        p.setPen(m_color);
        // The bar of 4 and a gap of 8 put the title at 12, the same 12 that measure adds to the
        // width.
        const QRect text = visual(QRect(12, 0, width() - 12, height()));
        p.drawText(text, int(leading() | Qt::AlignVCenter) | Qt::TextSingleLine, elideToWidth(f, m_title, text.width()));
    }

private:
    QString m_title;
    QColor m_color;
};

// An icon beside a figure with its caption under it, on a tinted box.
class ChipBlock : public PaintedBlock {
public:
    ChipBlock(AppIcon icon, const QString& label, const QString& value, const QColor& color)
        : m_icon(icon), m_label(label), m_value(ltrIsolate(value)), m_color(color) {}

protected:
    void measure(QSize& hint, QSize& min) const override {
        const QFont value = sized(font(), 11, true), label = sized(font(), 8, false);
        m_valueHeight = QFontMetrics(value).height();
        m_labelHeight = QFontMetrics(label).height();
        // The caption holds the width here as well as the figure. If the wider of the two is 50,
        // the hint is 10 + 18 + 8 + 50 + 12 = 98.
        const int w = 10 + 18 + 8 + std::max(textWidth(value, m_value), QFontMetrics(label).horizontalAdvance(m_label)) + 12;
        min = hint = QSize(w, 6 + std::max(18, m_valueHeight + m_labelHeight) + 6);
    }
    void paintEvent(QPaintEvent*) override {
        sizeHint();
        QPainter p(this);
        paintBox(p, rect(), alpha(m_color, 8), alpha(m_color, 20), 10);
        p.drawPixmap(visual(QRect(10, (height() - 18) / 2, 18, 18)), AppIcons::pixmap(m_icon, m_color, 18));
        // Inside this method the local name hides the textWidth function. The 36 is the padding,
        // icon and gap from measure, so at the hinted 98 the texts get 50, the width of the wider
        // one.
        const int textWidth = width() - 36 - 12;
        // Figure and caption are centred as one pair, which keeps them level with the icon when
        // together they are lower than its 18 pixels.
        const int top = (height() - m_valueHeight - m_labelHeight) / 2;
        const QFont valueFont = sized(font(), 11, true), labelFont = sized(font(), 8, false);
        p.setFont(valueFont);
        p.setPen(m_color);
        p.drawText(visual(QRect(36, top, textWidth, m_valueHeight)), int(leading() | Qt::AlignVCenter) | Qt::TextSingleLine,
                   elideToWidth(valueFont, m_value, textWidth));
        p.setFont(labelFont);
        p.setPen(grey);
        p.drawText(visual(QRect(36, top + m_valueHeight, textWidth, m_labelHeight)), int(leading() | Qt::AlignVCenter) | Qt::TextSingleLine,
                   elideToWidth(labelFont, m_label, textWidth));
    }

private:
    AppIcon m_icon;
    QString m_label, m_value;
    QColor m_color;
    mutable int m_valueHeight = 0, m_labelHeight = 0;
};

// One column of the dark profit and loss summary: caption, figure and the
// lines under it, from the top.
class PLColumnBlock : public PaintedBlock {
public:
    PLColumnBlock(const QString& label, const QString& value, const QStringList& lines, const QColor& color, bool big)
        : m_label(label), m_value(ltrIsolate(value)), m_lines(lines), m_color(color), m_big(big) {
        // Columns of a summary stand as tall as the tallest, read from the top.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

protected:
    // Shared by measure and paintEvent, so the height reserved for the figure fits the size it is
    // painted in.
    QFont valueFont() const { return sized(font(), m_big ? 16 : 13, true); }
    void measure(QSize& hint, QSize& min) const override {
        m_labelHeight = QFontMetrics(sized(font(), 9, false)).height();
        m_valueHeight = QFontMetrics(valueFont()).height();
        m_lineHeight = QFontMetrics(sized(font(), 8, false)).height();
        // With heights of 15, 20 and 13 and two lines this is 15 + 3 + 20 + 2 * 16 = 70. The steps
        // of y in paintEvent follow the same sum.
        const int h = m_labelHeight + 3 + m_valueHeight + int(m_lines.size()) * (3 + m_lineHeight);
        // The summary shares its width out equally.
        min = hint = QSize(12 + ellipsisWidth(valueFont()), h);
    }
    void paintEvent(QPaintEvent*) override {
        sizeHint();
        QPainter p(this);
        const int w = width() - 12;
        const int flags = int(leading() | Qt::AlignVCenter) | Qt::TextSingleLine;
        // Cuts each text with the font it is painted in. The x of 6 and the w of width() - 12
        // leave 6 pixels free at both sides, so mirroring does not move the rectangle.
        const auto line = [&](int y, int h, const QFont& f, const QColor& c, const QString& t) {
            p.setFont(f);
            p.setPen(c);
            p.drawText(visual(QRect(6, y, w, h)), flags, elideToWidth(f, t, w));
        };
        int y = 0;
        line(y, m_labelHeight, sized(font(), 9, false), KitPalette::withAlpha(KitPalette::white, 178), m_label);
        y += m_labelHeight + 3;
        // The summary panel is dark: the colour words are lightened a little to read.
        line(y, m_valueHeight, valueFont(), m_color.lighter(170), m_value);
        y += m_valueHeight;
        for (const QString& l : m_lines) {
            y += 3;
            line(y, m_lineHeight, sized(font(), 8, false), light, l);
            y += m_lineHeight;
        }
    }

private:
    QString m_label, m_value;
    QStringList m_lines;
    QColor m_color;
    bool m_big;
    mutable int m_labelHeight = 0, m_valueHeight = 0, m_lineHeight = 0;
};

// One line of text in a colour, size (0: the widget's own) and weight, cut
// to fit; it takes the width its layout gives it.
class LineBlock : public PaintedBlock {
public:
    LineBlock(const QString& text, const QColor& color, int pt, bool bold) : m_text(text), m_color(color), m_pt(pt), m_bold(bold) {}

protected:
    QFont lineFont() const {
        // setPointSize accepts only sizes above zero, so a size of 0 must bypass sized; the
        // widget's own font then changes in weight alone.
        if (m_pt > 0) return sized(font(), m_pt, m_bold);
        QFont f = font();
        f.setBold(m_bold);
        return f;
    }
    void measure(QSize& hint, QSize& min) const override {
        const QFont f = lineFont();
        min = hint = QSize(ellipsisWidth(f), QFontMetrics(f).height());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFont f = lineFont();
        p.setFont(f);
        p.setPen(m_color);
        // The rectangle spans the whole widget, so it needs no mirroring.
        p.drawText(rect(), int(leading() | Qt::AlignVCenter) | Qt::TextSingleLine, elideToWidth(f, m_text, width()));
    }

private:
    QString m_text;
    QColor m_color;
    int m_pt;
    bool m_bold;
};

// An amount in its colour with the currency symbol after it.
class AmountBlock : public PaintedBlock {
public:
    AmountBlock(const QString& value, const QColor& color) : m_value(ltrIsolate(value)), m_color(color) {
        // An amount is painted without cutting, so the layout has to give it exactly the measured
        // size.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void measure(QSize& hint, QSize& min) const override {
        const QFont f = sized(font(), 11, true);
        m_valueWidth = textWidth(f, m_value);
        // An amount 40 wide gives 57: the symbol then covers 44 to 56 and ends at the edge, with
        // no padding around the block.
        min = hint = QSize(m_valueWidth + 4 + 13, std::max(13, QFontMetrics(f).height()));
    }
    void paintEvent(QPaintEvent*) override {
        sizeHint();
        QPainter p(this);
        p.setFont(sized(font(), 11, true));
        p.setPen(m_color);
        p.drawText(visual(QRect(0, 0, m_valueWidth, height())), int(leading() | Qt::AlignVCenter) | Qt::TextSingleLine, m_value);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(visual(QRect(m_valueWidth + 4, (height() - 13) / 2, 13, 13)), currencySymbol());
    }

private:
    QString m_value;
    QColor m_color;
    mutable int m_valueWidth = 0;
};

// The period of a report: a calendar icon and the dates, centred on a
// light navy box.
class BannerBlock : public PaintedBlock {
public:
    explicit BannerBlock(const QString& text) : m_text(text) {}

protected:
    void measure(QSize& hint, QSize& min) const override {
        const QFont f = sized(font(), 9, true);
        min = hint = QSize(10 + 18 + 6 + ellipsisWidth(f) + 10, 8 + std::max(18, QFontMetrics(f).height()) + 8);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintBox(p, rect(), alpha(navy, 8), QColor(), 8);
        p.drawPixmap(visual(QRect(10, (height() - 18) / 2, 18, 18)), AppIcons::pixmap(AppIcon::CalendarOutline, navy, 18));
        const QFont f = sized(font(), 9, true);
        // The text starts after the icon's 10 + 18 + 6 pixels and stops 10 before the end. In a
        // box 200 wide it is centred within 34 to 189, not in the whole box, so it cannot run
        // under the icon, which stays at the reading edge.
        const QRect text = visual(QRect(34, 8, width() - 34 - 10, height() - 16));
        p.setFont(f);
        p.setPen(navy);
        p.drawText(text, int(Qt::AlignCenter) | Qt::TextSingleLine, elideToWidth(f, m_text, text.width()));
    }

private:
    QString m_text;
};

}  // namespace

// The block is returned without a parent, as by the other builders below: the caller must put it
// in a layout or delete it.
QWidget* _Kpi(const QString& labelText, double value, const QColor& color, bool isMoney, const QString& suffix) {
    // The suffix counts only for plain values: money ignores it, "%" asks for one decimal, and any
    // other suffix, or none, asks for no decimals.
    const QString text = isMoney ? Money::text(value) : fixed(value, suffix == QLatin1String("%") ? 1 : 0) + suffix;
    auto* box = new KpiBlock(labelText, text, color, isMoney);
    // Painted texts are named for screen readers.
    box->setAccessibleName(labelText + QStringLiteral(": ") + text);
    // With no child labels to read from, the object name and the properties show from outside what
    // is painted. valueText is the text before the block isolates its own copy.
    box->setObjectName(QStringLiteral("_Kpi"));
    box->setProperty("label", labelText);
    box->setProperty("valueText", text);
    box->setProperty("colorName", color.name());
    return box;
}

QWidget* _Amt(double value, const QColor& color) {
    const QString text = Money::text(value);
    auto* w = new AmountBlock(text, color);
    w->setAccessibleName(text);
    w->setObjectName(QStringLiteral("_Amt"));
    w->setProperty("valueText", text);
    w->setProperty("colorName", color.name());
    return w;
}

QWidget* _Tbl(const QStringList& headers, const QList<QStringList>& rows) {
    if (rows.isEmpty()) {
        // No rows: the block takes no space at all.
        auto* t = new QFrame;
        // The same object name and a rowCount of 0 let a search by name find the table with or
        // without rows; the headers, cells and shades properties are set only when there are rows.
        t->setObjectName(QStringLiteral("_Tbl"));
        t->setFixedHeight(0);
        // A layout leaves out a hidden widget together with the spacing around it, which a height
        // of 0 alone would not achieve.
        t->hide();
        t->setProperty("rowCount", 0);
        return t;
    }
    auto* t = new TableBlock(headers, rows);
    t->setAccessibleName(headers.join(QStringLiteral(" | ")));
    t->setObjectName(QStringLiteral("_Tbl"));
    QVariantList cells;
    QStringList shades, described;
    for (int r = 0; r < rows.size(); ++r) {
        // Brings each row to the number of headers, as the painting does: with three headers, a
        // row of four loses its last text and a row of one gains two empty ones.
        QStringList row = rows.at(r).mid(0, headers.size());
        while (row.size() < headers.size()) row << QString();
        // Each row goes in as one value, so the property is a list of rows and not a flat list of
        // texts.
        cells << row;
        described << row.join(QStringLiteral(" | "));
        shades << (r % 2 == 0 ? QStringLiteral("cream") : QStringLiteral("white"));
    }
    t->setProperty("rowCount", int(rows.size()));
    t->setProperty("headers", headers);
    t->setProperty("cells", cells);
    t->setProperty("shades", shades);
    t->setAccessibleDescription(described.join(QLatin1Char('\n')));
    return t;
}

QWidget* _SecTitle(const QString& title, const QColor& color) {
    auto* w = new SectionTitleBlock(title, color);
    w->setAccessibleName(title);
    w->setObjectName(QStringLiteral("_SecTitle"));
    w->setProperty("title", title);
    w->setProperty("colorName", color.name());
    return w;
}

QWidget* _PeriodBanner(const QString& fromText, const QString& toText, qint64 days) {
    // Each date is isolated by itself, so it keeps its inner order within an Arabic sentence. With
    // the English words and 30 days the text reads "From: A  To: B  (30 days)". It is put together
    // once, so a change of language needs a new banner.
    const QString text = translateDatabase(QStringLiteral("من"), QStringLiteral("From")) + QStringLiteral(": ") + ltrIsolate(fromText) + QStringLiteral("  ") +
                         translateDatabase(QStringLiteral("إلى"), QStringLiteral("To")) + QStringLiteral(": ") + ltrIsolate(toText) + QStringLiteral("  (") +
                         QString::number(days) + QLatin1Char(' ') + translateDatabase(QStringLiteral("يوم"), QStringLiteral("days")) + QLatin1Char(')');
    auto* box = new BannerBlock(text);
    box->setAccessibleName(text);
    box->setObjectName(QStringLiteral("_PeriodBanner"));
    box->setProperty("valueText", text);
    return box;
}

QWidget* _PLCol(const QString& labelText, double value, const QStringList& lines, const QColor& color, bool big) {
    const QString text = Money::text(value);
    auto* w = new PLColumnBlock(labelText, text, lines, color, big);
    w->setAccessibleName(labelText + QStringLiteral(": ") + text);
    w->setObjectName(QStringLiteral("_PLCol"));
    w->setProperty("label", labelText);
    w->setProperty("valueText", text);
    w->setProperty("colorName", color.name());
    w->setProperty("lines", lines);
    return w;
}

// The value arrives as finished text, unlike the number that _Kpi formats; the properties keep it
// as passed.
QWidget* _Chip2(AppIcon icon, const QString& labelText, const QString& value, const QColor& color) {
    auto* box = new ChipBlock(icon, labelText, value, color);
    box->setAccessibleName(labelText + QStringLiteral(": ") + value);
    box->setObjectName(QStringLiteral("_Chip2"));
    box->setProperty("label", labelText);
    box->setProperty("valueText", value);
    box->setProperty("colorName", color.name());
    return box;
}

QWidget* text(const QString& t, const QColor& color, int pt, bool bold) {
    auto* w = new LineBlock(t, color, pt, bold);
    w->setAccessibleName(t);
    w->setProperty("colorName", color.name());
    return w;
}

void addSection(QVBoxLayout* col, const QString& title, const QColor& color) {
    col->addSpacing(8);  // with the column's 6: 14 pixels
    col->addWidget(_SecTitle(title, color));
    // By the same sum 2 + 6 = 8 pixels follow the title, so it stands closer to its own content
    // than to the section above.
    col->addSpacing(2);
}

}  // namespace FinReport
