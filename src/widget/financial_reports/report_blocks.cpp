#include "widget/financial_reports/report_blocks.h"
#include "data/model/report_row.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "dynamic_currency_image/country_currency.h"
#include "dynamic_currency_image/currency_assets.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/elided_label.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

namespace FinReport {

namespace {

QString textOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    return v.toString().trimmed();
}

void look(QLabel* l, const QColor& color, int pt, bool bold) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    QFont f = l->font();
    if (pt > 0) f.setPointSize(pt);
    f.setBold(bold);
    l->setFont(f);
    l->setProperty("colorName", color.name());
}

QLabel* label(const QString& text, const QColor& color, int pt, bool bold, const QString& name = {}) {
    auto* l = new QLabel(text);
    if (!name.isEmpty()) l->setObjectName(name);
    look(l, color, pt, bold);
    return l;
}

QLabel* iconLabel(AppIcon icon, const QColor& color, int size) {
    auto* l = new QLabel;
    l->setPixmap(AppIcons::pixmap(icon, color, size));
    l->setFixedSize(size, size);
    l->setProperty("colorName", color.name());
    return l;
}

// The currency symbol of amounts painted by the blocks, read again when a
// build starts after a pause (a new choice shows on the next build).
QPixmap currencySymbol() {
    static QPixmap cached;
    static QElapsedTimer age;
    if (!cached.isNull() && age.isValid() && age.elapsed() < 500) return cached;
    const SelectedCountryRead read = readSelectedCountryChecked();
    cached = QPixmap();
    if (read.record) {
        const QString resource = CurrencyAssets::resourceFor(read.record->iconAssetPath);
        if (!resource.isEmpty()) cached.load(resource);
    }
    if (cached.isNull()) cached.load(CurrencyAssets::resourceFor(CurrencyAssets::placeholderPath()));
    age.start();
    return cached;
}

// One list line painted whole: long lists (hundreds of departments or cash
// movements) cost one widget a line, as plain labels do.
class ReportRowWidget : public QWidget {
public:
    ReportRowWidget(AppIcon icon, const QColor& iconColor, const QString& title, const QString& subtitle, const QString& amount,
                    const QColor& amountColor)
        : m_icon(icon), m_iconColor(iconColor), m_title(title), m_subtitle(subtitle), m_amount(amount), m_amountColor(amountColor) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setFixedHeight(subtitle.isEmpty() ? 42 : 54);
    }
    QSize sizeHint() const override { return QSize(240, height()); }
    QSize minimumSizeHint() const override { return QSize(120, height()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(light);
        p.setBrush(cream);
        p.drawRoundedRect(box, 10, 10);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const int pad = 10, iconSize = 18;
        QRect inner = rect().adjusted(pad, 0, -pad, 0);
        auto take = [&](int w) {
            QRect r = rtl ? QRect(inner.right() - w + 1, 0, w, height()) : QRect(inner.left(), 0, w, height());
            if (rtl) inner.setRight(inner.right() - w - 10);
            else inner.setLeft(inner.left() + w + 10);
            return r;
        };
        const QRect iconRect = take(iconSize);
        if (m_icon == AppIcon::None) {
            p.setPen(Qt::NoPen);
            p.setBrush(m_iconColor);
            p.drawEllipse(QRectF(iconRect.center().x() - 4, height() / 2.0 - 4, 8, 8));
        } else {
            p.drawPixmap(QRect(iconRect.x(), (height() - iconSize) / 2, iconSize, iconSize), AppIcons::pixmap(m_icon, m_iconColor, iconSize));
        }
        QFont bold = font();
        bold.setBold(true);
        bold.setPointSize(11);
        if (!m_amount.isEmpty()) {
            const int sym = 13;
            const int w = QFontMetrics(bold).horizontalAdvance(m_amount) + 4 + sym;
            const QRect a = rtl ? QRect(inner.left(), 0, w, height()) : QRect(inner.right() - w + 1, 0, w, height());
            if (rtl) inner.setLeft(inner.left() + w + 10);
            else inner.setRight(inner.right() - w - 10);
            // The figure reads left to right, the symbol after it in the reading order.
            const QRect text = rtl ? a.adjusted(sym + 4, 0, 0, 0) : a.adjusted(0, 0, -(sym + 4), 0);
            const QRect symbol = rtl ? QRect(a.left(), (height() - sym) / 2, sym, sym) : QRect(a.right() - sym + 1, (height() - sym) / 2, sym, sym);
            p.setFont(bold);
            p.setPen(m_amountColor);
            p.drawText(text, Qt::AlignVCenter | Qt::AlignHCenter, m_amount);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(symbol, currencySymbol());
        }
        QFont titleFont = font();
        titleFont.setBold(true);
        titleFont.setPointSize(10);
        const Qt::Alignment side = Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);
        const int titleH = QFontMetrics(titleFont).height();
        QRect titleRect = inner;
        if (!m_subtitle.isEmpty()) titleRect = QRect(inner.left(), height() / 2 - titleH, inner.width(), titleH);
        p.setFont(titleFont);
        p.setPen(ink);
        p.drawText(titleRect, side, QFontMetrics(titleFont).elidedText(m_title, Qt::ElideRight, titleRect.width()));
        if (!m_subtitle.isEmpty()) {
            QFont small = font();
            small.setPointSize(8);
            p.setFont(small);
            p.setPen(grey);
            const QRect subRect(inner.left(), height() / 2 + 1, inner.width(), QFontMetrics(small).height());
            p.drawText(subRect, side, QFontMetrics(small).elidedText(m_subtitle, Qt::ElideRight, subRect.width()));
        }
    }

private:
    AppIcon m_icon;
    QColor m_iconColor;
    QString m_title, m_subtitle, m_amount;
    QColor m_amountColor;
};

// A rounded box painted in its colours (no style sheet: cards are built
// often and in numbers).
class Box : public QFrame {
public:
    Box(const QColor& bg, const QColor& border, int radius) : m_bg(bg), m_border(border), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(m_border.isValid() ? QPen(m_border) : QPen(Qt::NoPen));
        p.setBrush(m_bg);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
    }

private:
    QColor m_bg, m_border;
    int m_radius;
};

QColor alpha(const QColor& c, int percent) {
    QColor out = c;
    out.setAlphaF(percent / 100.0);
    return out;
}


QColor over(const QColor& c, int percent) {
    const double a = percent / 100.0;
    return QColor(int(c.red() * a + 255 * (1 - a)), int(c.green() * a + 255 * (1 - a)), int(c.blue() * a + 255 * (1 - a)));
}

QFont sized(const QFont& base, int pt, bool bold) {
    QFont f = base;
    f.setPointSize(pt);
    f.setBold(bold);
    return f;
}

// The width of a text; a figure (plain ASCII, maybe isolated left to right)
// is summed from its characters' advances, without shaping the whole text.
int textWidth(const QFont& f, const QString& t) {
    const QFontMetricsF fm(f);
    qreal w = 0;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if (u == 0x2066 || u == 0x2069) continue;
        if (u >= 0x80) return QFontMetrics(f).horizontalAdvance(t);
        w += fm.horizontalAdvance(c);
    }
    return int(std::ceil(w));
}

// A block that paints all its texts itself: one widget where a composition
// of labels would make several, measured once per font (a card build makes
// hundreds of texts, and a label shapes its text each time it is asked for
// its size).
class PaintedBlock : public QWidget {
public:
    // As tall as its content, as wide as its layout gives.
    PaintedBlock() { setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); }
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
        p.setPen(border.isValid() ? QPen(border) : QPen(Qt::NoPen));
        p.setBrush(bg);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    static int ellipsisWidth(const QFont& f) { return QFontMetrics(f).horizontalAdvance(QChar(0x2026)) + 4; }

private:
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
        m_valueWidth = textWidth(value, m_value);
        m_labelHeight = QFontMetrics(label).height();
        m_valueHeight = std::max(QFontMetrics(value).height(), m_money ? 12 : 0);
        const int h = 8 + m_labelHeight + 4 + m_valueHeight + 8;
        const int valueLine = m_valueWidth + (m_money ? 4 + 12 : 0);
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
        const int valueWidth = std::min(m_valueWidth, inner - (m_money ? 16 : 0));
        p.setFont(valueFont);
        p.setPen(m_color);
        p.drawText(visual(QRect(10, y, valueWidth, m_valueHeight)), int(leading() | Qt::AlignVCenter) | Qt::TextSingleLine, m_value);
        if (m_money) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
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
        const int h = 1 + m_headHeight + int(m_rows.size()) * (1 + m_rowHeight) + 1;
        const int w = columns * (ellipsisWidth(sized(font(), 9, true)) + 12) + columns + 1;
        min = hint = QSize(w, h);
    }
    void paintEvent(QPaintEvent*) override {
        sizeHint();
        QPainter p(this);
        p.fillRect(rect(), over(light, 30));
        const int columns = int(m_headers.size());
        if (columns == 0) return;
        const int room = width() - 2 - (columns - 1);
        QList<QRect> cells;  // one row's cells, left to right in reading order
        int x = 1;
        for (int c = 0; c < columns; ++c) {
            const int w = room / columns + (c < room % columns ? 1 : 0);
            cells << QRect(x, 0, w, 0);
            x += w + 1;
        }
        const QFont headFont = sized(font(), 9, true), cellFont = sized(font(), 9, false);
        const auto paintRow = [&](int y, int h, const QStringList& texts, const QColor& bg, const QColor& ink, const QFont& f, bool isolate) {
            p.setFont(f);
            for (int c = 0; c < columns; ++c) {
                const QRect cell = visual(QRect(cells[c].x(), y, cells[c].width(), h));
                p.fillRect(cell, bg);
                const QRect text = cell.adjusted(6, 6, -6, -6);
                const QString t = isolate ? ltrIsolate(texts.value(c)) : texts.value(c);
                p.setPen(ink);
                p.drawText(text, int(Qt::AlignCenter) | Qt::TextSingleLine, elideToWidth(f, t, text.width()));
            }
        };
        paintRow(1, m_headHeight, m_headers, navy, Qt::white, headFont, false);
        int y = 1 + m_headHeight + 1;
        for (int r = 0; r < m_rows.size(); ++r) {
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
        const int h = std::max(16, QFontMetrics(f).height());
        // The title is cut to fit the column.
        min = hint = QSize(12 + ellipsisWidth(f), h);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintBox(p, visual(QRect(0, (height() - 16) / 2, 4, 16)), gold, QColor(), 2);
        const QFont f = sized(font(), 10, true);
        p.setFont(f);
        p.setPen(m_color);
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
        const int w = 10 + 18 + 8 + std::max(textWidth(value, m_value), QFontMetrics(label).horizontalAdvance(m_label)) + 12;
        min = hint = QSize(w, 6 + std::max(18, m_valueHeight + m_labelHeight) + 6);
    }
    void paintEvent(QPaintEvent*) override {
        sizeHint();
        QPainter p(this);
        paintBox(p, rect(), alpha(m_color, 8), alpha(m_color, 20), 10);
        p.drawPixmap(visual(QRect(10, (height() - 18) / 2, 18, 18)), AppIcons::pixmap(m_icon, m_color, 18));
        const int textWidth = width() - 36 - 12;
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
    QFont valueFont() const { return sized(font(), m_big ? 16 : 13, true); }
    void measure(QSize& hint, QSize& min) const override {
        m_labelHeight = QFontMetrics(sized(font(), 9, false)).height();
        m_valueHeight = QFontMetrics(valueFont()).height();
        m_lineHeight = QFontMetrics(sized(font(), 8, false)).height();
        const int h = m_labelHeight + 3 + m_valueHeight + int(m_lines.size()) * (3 + m_lineHeight);
        // The summary shares its width out equally.
        min = hint = QSize(12 + ellipsisWidth(valueFont()), h);
    }
    void paintEvent(QPaintEvent*) override {
        sizeHint();
        QPainter p(this);
        const int w = width() - 12;
        const int flags = int(leading() | Qt::AlignVCenter) | Qt::TextSingleLine;
        const auto line = [&](int y, int h, const QFont& f, const QColor& c, const QString& t) {
            p.setFont(f);
            p.setPen(c);
            p.drawText(visual(QRect(6, y, w, h)), flags, elideToWidth(f, t, w));
        };
        int y = 0;
        line(y, m_labelHeight, sized(font(), 9, false), QColor(255, 255, 255, 178), m_label);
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
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void measure(QSize& hint, QSize& min) const override {
        const QFont f = sized(font(), 11, true);
        m_valueWidth = textWidth(f, m_value);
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
        const QRect text = visual(QRect(34, 8, width() - 34 - 10, height() - 16));
        p.setFont(f);
        p.setPen(navy);
        p.drawText(text, int(Qt::AlignCenter) | Qt::TextSingleLine, elideToWidth(f, m_text, text.width()));
    }

private:
    QString m_text;
};

// A card: white rounded box, a head with the accent bar, the icon on its
// tinted tile and the title, a rule, then the body.
class CardBox : public QFrame {
public:
    CardBox(const QString& title, AppIcon icon, const QColor& color) : m_title(title), m_icon(icon), m_color(color) {
        auto* v = new QVBoxLayout(this);
        v->setSpacing(0);
        placeBody();
    }

protected:
    int headHeight() const { return 12 + std::max(34, QFontMetrics(sized(font(), 12, true)).height()) + 12; }
    void placeBody() {
        if (layout()) layout()->setContentsMargins(14, headHeight() + 1 + 12, 14, 14);
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange) placeBody();
        QFrame::changeEvent(e);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(light);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const auto visual = [&](const QRect& r) { return rtl ? QRect(width() - r.right() - 1, r.y(), r.width(), r.height()) : r; };
        const int head = headHeight();
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawRoundedRect(QRectF(visual(QRect(14, (head - 24) / 2, 4, 24))), 2, 2);
        p.setBrush(alpha(m_color, 10));
        const QRect tile = visual(QRect(28, (head - 34) / 2, 34, 34));
        p.drawRoundedRect(QRectF(tile), 8, 8);
        p.drawPixmap(tile.adjusted(7, 7, -7, -7), AppIcons::pixmap(m_icon, m_color, 20));
        const QFont f = sized(font(), 12, true);
        const QRect text = visual(QRect(72, 12, width() - 72 - 14, head - 24));
        p.setFont(f);
        p.setPen(ink);
        p.drawText(text, int((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter) | Qt::TextSingleLine, elideToWidth(f, m_title, text.width()));
        p.fillRect(QRect(1, head, width() - 2, 1), light);
    }

private:
    QString m_title;
    AppIcon m_icon;
    QColor m_color;
};

// The margin badge: a tinted rounded label with a border in its colour.
class BadgeLabel : public QLabel {
public:
    BadgeLabel(const QString& text, const QColor& color) : QLabel(text), m_color(color) { setContentsMargins(11, 3, 11, 3); }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(m_color);
        p.setBrush(alpha(m_color, 15));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        p.end();
        QLabel::paintEvent(e);
    }

private:
    QColor m_color;
};

// Lays its items out in lines, wrapping at the width it is given.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
    ~FlowLayout() override {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }
    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int i) const override { return m_items.value(i); }
    QLayoutItem* takeAt(int i) override { return i >= 0 && i < m_items.size() ? m_items.takeAt(i) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return place(QRect(0, 0, w, 0), false); }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        place(r, true);
    }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override {
        QSize s;
        for (QLayoutItem* i : m_items) s = s.expandedTo(i->minimumSize());
        return s;
    }

private:
    int place(const QRect& r, bool apply) const {
        const int gap = 8;
        const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
        int x = 0, y = 0, lineH = 0;
        for (QLayoutItem* i : m_items) {
            const QSize s = i->sizeHint();
            if (x > 0 && x + s.width() > r.width()) {
                x = 0;
                y += lineH + gap;
                lineH = 0;
            }
            if (apply) {
                const int left = rtl ? r.right() + 1 - x - s.width() : r.x() + x;
                i->setGeometry(QRect(QPoint(left, r.y() + y), s));
            }
            x += s.width() + gap;
            lineH = std::max(lineH, s.height());
        }
        return y + lineH;
    }
    QList<QLayoutItem*> m_items;
};

}  // namespace

double _d(const QVariant& v) {
    // Numbers as they are; texts read as written.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        return std::isfinite(d) ? d : 0;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return v.toDouble();
    default:
        break;
    }
    const QString t = textOf(v);
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

qint64 _i(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (std::isfinite(d) && std::abs(d) < 1e6) return d == std::trunc(d) ? qint64(d) : 0;
        break;
    }
    default:
        break;
    }
    const QString t = textOf(v);
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok) return n;
    // A server may send a count as 7.0 or "7.0": a whole value stays whole.
    static const QRegularExpression wholeWithZeros(QStringLiteral("^([+-]?\\d+)\\.0+$"));
    const QRegularExpressionMatch m = wholeWithZeros.match(t);
    if (m.hasMatch()) return m.captured(1).toLongLong();
    return 0;
}

QString _s(const QVariant& v, const QString& fallback) {
    if (!v.isValid() || v.isNull()) return fallback;
    if (v.typeId() == QMetaType::QVariantMap || v.typeId() == QMetaType::QVariantList) return fallback;
    const QString t = v.toString();
    return t.isEmpty() ? fallback : t;
}

QVariantMap mapOf(const QVariant& v) { return ReportRow::mapOf(v); }

QList<QVariantMap> listOf(const QVariant& v, int limit) {
    QList<QVariantMap> out;
    if (v.typeId() != QMetaType::QVariantList) return out;
    const QVariantList l = v.toList();
    const qsizetype n = limit < 0 ? l.size() : std::min<qsizetype>(limit, l.size());
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) out.append(mapOf(l.at(i)));
    return out;
}

QList<QVariantMap> firstOf(const QList<QVariantMap>& l, int n) { return l.mid(0, n); }

QList<QVariantMap> lastNewestFirst(const QList<QVariantMap>& l, int n) {
    QList<QVariantMap> out;
    for (qsizetype i = l.size() - 1; i >= 0 && out.size() < n; --i) out.append(l.at(i));
    return out;
}

QString fixed(double v, int decimals) {
    QString t = QString::number(v, 'f', decimals);
    if (t.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (QChar ch : t.mid(1))
            if (ch.isDigit() && ch != QLatin1Char('0')) allZero = false;
        if (allZero) t.remove(0, 1);
    }
    return t;
}

QString money(double v) { return fixed(v, 2); }

QString arEn(const QString& ar, const QString& en) { return translateDatabase(ar, en); }

QString emptyHint() { return arEn(QStringLiteral("اضغط عرض لتحميل البيانات"), QStringLiteral("Press Show to load data")); }

QWidget* _Card(const QString& title, AppIcon icon, QWidget* body, const QColor& color) {
    auto* card = new CardBox(title, icon, color);
    card->setObjectName(QStringLiteral("_Card"));
    card->setProperty("title", title);
    card->setProperty("accent", color.name());
    card->setAccessibleName(title);
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 20));
    card->setGraphicsEffect(shadow);
    card->layout()->addWidget(body);
    return card;
}

QWidget* _Kpi(const QString& labelText, double value, const QColor& color, bool isMoney, const QString& suffix) {
    const QString text = isMoney ? money(value) : fixed(value, suffix == QLatin1String("%") ? 1 : 0) + suffix;
    auto* box = new KpiBlock(labelText, text, color, isMoney);
    // Painted texts are named for screen readers.
    box->setAccessibleName(labelText + QStringLiteral(": ") + text);
    box->setObjectName(QStringLiteral("_Kpi"));
    box->setProperty("label", labelText);
    box->setProperty("valueText", text);
    box->setProperty("colorName", color.name());
    return box;
}

QWidget* _Amt(double value, const QColor& color) {
    const QString text = money(value);
    auto* w = new AmountBlock(text, color);
    w->setAccessibleName(text);
    w->setObjectName(QStringLiteral("_Amt"));
    w->setProperty("valueText", text);
    w->setProperty("colorName", color.name());
    return w;
}

RowAmount rowAmt(double value, const QColor& color) { return {value, color}; }

QWidget* _Row(AppIcon leading, const QColor& leadingColor, const RowAmount& trailing, const QString& title, const QString& subtitle) {
    const QString amount = money(trailing.value);
    auto* row = new ReportRowWidget(leading, leadingColor, title, subtitle, amount, trailing.color);
    row->setObjectName(QStringLiteral("_Row"));
    row->setProperty("title", title);
    row->setProperty("subtitle", subtitle);
    row->setProperty("leadingColor", leadingColor.name());
    row->setProperty("amountText", amount);
    row->setProperty("amountColor", trailing.color.name());
    return row;
}

QWidget* _Tbl(const QStringList& headers, const QList<QStringList>& rows) {
    if (rows.isEmpty()) {
        // No rows: the block takes no space at all.
        auto* t = new QFrame;
        t->setObjectName(QStringLiteral("_Tbl"));
        t->setFixedHeight(0);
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
        QStringList row = rows.at(r).mid(0, headers.size());
        while (row.size() < headers.size()) row << QString();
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

QWidget* _Badge(double value, const QString& unit, const QString& labelText, const QColor& color) {
    const QString text = fixed(std::abs(value), 1) + unit + QLatin1Char(' ') + labelText;
    auto* l = new BadgeLabel(text, color);
    l->setObjectName(QStringLiteral("_Badge"));
    look(l, color, 9, true);
    l->setProperty("valueText", text);
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return l;
}

QWidget* _Empty(const QString& title, AppIcon icon) {
    auto* card = new Box(Qt::white, light, 14);
    card->setObjectName(QStringLiteral("_Empty"));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(16, 24, 16, 24);
    v->setSpacing(6);
    auto* i = iconLabel(icon, light, 44);
    v->addWidget(i, 0, Qt::AlignHCenter);
    auto* t = label(title, grey, 11, true, QStringLiteral("emptyTitle"));
    t->setAlignment(Qt::AlignCenter);
    v->addWidget(t);
    auto* hint = label(emptyHint(), light, 8, false, QStringLiteral("emptyHint"));
    hint->setAlignment(Qt::AlignCenter);
    v->addWidget(hint);
    card->setProperty("title", title);
    return card;
}

QWidget* _PeriodBanner(const QString& fromText, const QString& toText, qint64 days) {
    const QString text = arEn(QStringLiteral("من"), QStringLiteral("From")) + QStringLiteral(": ") + ltrIsolate(fromText) + QStringLiteral("  ") +
                         arEn(QStringLiteral("إلى"), QStringLiteral("To")) + QStringLiteral(": ") + ltrIsolate(toText) + QStringLiteral("  (") +
                         QString::number(days) + QLatin1Char(' ') + arEn(QStringLiteral("يوم"), QStringLiteral("days")) + QLatin1Char(')');
    auto* box = new BannerBlock(text);
    box->setAccessibleName(text);
    box->setObjectName(QStringLiteral("_PeriodBanner"));
    box->setProperty("valueText", text);
    return box;
}

QWidget* _PLCol(const QString& labelText, double value, const QStringList& lines, const QColor& color, bool big) {
    const QString text = money(value);
    auto* w = new PLColumnBlock(labelText, text, lines, color, big);
    w->setAccessibleName(labelText + QStringLiteral(": ") + text);
    w->setObjectName(QStringLiteral("_PLCol"));
    w->setProperty("label", labelText);
    w->setProperty("valueText", text);
    w->setProperty("colorName", color.name());
    w->setProperty("lines", lines);
    return w;
}

QWidget* _Chip2(AppIcon icon, const QString& labelText, const QString& value, const QColor& color) {
    auto* box = new ChipBlock(icon, labelText, value, color);
    box->setAccessibleName(labelText + QStringLiteral(": ") + value);
    box->setObjectName(QStringLiteral("_Chip2"));
    box->setProperty("label", labelText);
    box->setProperty("valueText", value);
    box->setProperty("colorName", color.name());
    return box;
}

QFrame* panel(const QColor& bg, const QColor& border, int radius) { return new Box(bg, border, radius); }

QWidget* text(const QString& t, const QColor& color, int pt, bool bold) {
    auto* w = new LineBlock(t, color, pt, bold);
    w->setAccessibleName(t);
    w->setProperty("colorName", color.name());
    return w;
}

QWidget* equalRow(const QList<QWidget*>& items) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    for (QWidget* i : items) {
        i->setSizePolicy(QSizePolicy::Ignored, i->sizePolicy().verticalPolicy());
        h->addWidget(i, 1);
    }
    return w;
}

QWidget* flow(const QList<QWidget*>& items) {
    auto* w = new QWidget;
    auto* f = new FlowLayout(w);
    for (QWidget* i : items) f->addWidget(i);
    return w;
}

QWidget* column(QVBoxLayout** layout) {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    *layout = v;
    return w;
}

void addSection(QVBoxLayout* col, const QString& title, const QColor& color) {
    col->addSpacing(8);  // with the column's 6: 14 pixels
    col->addWidget(_SecTitle(title, color));
    col->addSpacing(2);
}

}  // namespace FinReport
