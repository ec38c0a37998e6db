/*
 * Builds the visual pieces of the report pages: cards, list rows, badges, empty notices, panels
 * and the containers that arrange them. The public functions create parentless widgets for the
 * caller to place in a layout, set object names and properties on several of them, and leave the
 * drawing to the private classes above them. Those classes paint frames, heads and rows themselves
 * and mirror their geometry for right-to-left layouts. A card's painted head and its layout
 * margins share one height calculation, which keeps the body below the title.
 */
#include "widget/financial_reports/report_blocks.h"
#include "core/constant/kit_palette.h"
#include "widget/financial_reports/report_paint_kit.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/app_icons.h"
#include "widget/general/elided_label.h"
#include "widget/general/padded_box.h"
#include "core/functions/money.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

#include <cmath>

namespace FinReport {

namespace {

using namespace PaintKit;

// Colours and sizes a label through its palette and font, without a style sheet. A point size of 0
// or less keeps the size the label already has.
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

// One list line painted whole: long lists (hundreds of departments or cash
// movements) cost one widget a line, as plain labels do.
class ReportRowWidget : public QWidget {
public:
    ReportRowWidget(AppIcon icon, const QColor& iconColor, const QString& title, const QString& subtitle, const QString& amount,
                    const QColor& amountColor)
        : m_icon(icon), m_iconColor(iconColor), m_title(title), m_subtitle(subtitle), m_amount(amount), m_amountColor(amountColor) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The height depends on whether there is a second line of text, and is fixed here because
        // the texts do not change afterwards.
        setFixedHeight(subtitle.isEmpty() ? 42 : 54);
    }
    QSize sizeHint() const override { return QSize(240, height()); }
    QSize minimumSizeHint() const override { return QSize(120, height()); }

protected:
    // Works inward from both ends: the icon takes the reading start, the amount the far end, and
    // the title and subtitle share what is left. A long title is therefore shortened while the
    // amount keeps its full width.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside
        // the widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(light);
        p.setBrush(cream);
        p.drawRoundedRect(box, 10, 10);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const int pad = 10, iconSize = 18;
        QRect inner = rect().adjusted(pad, 0, -pad, 0);
        // Cuts w pixels off the reading start of inner, plus a gap of 10. In a row 300 wide, inner
        // spans 10 to 289; taking 18 returns 10 to 27 and moves the left edge to 38. From right to
        // left it returns 272 to 289. The +1 is there because QRect::right() is the last pixel
        // inside the rectangle.
        auto take = [&](int w) {
            QRect r = rtl ? QRect(inner.right() - w + 1, 0, w, height()) : QRect(inner.left(), 0, w, height());
            if (rtl) inner.setRight(inner.right() - w - 10);
            else inner.setLeft(inner.left() + w + 10);
            return r;
        };
        const QRect iconRect = take(iconSize);
        // Without an icon an 8-pixel dot in the icon colour is drawn in the same slot, so titles
        // still line up.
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
            // The width covers the figure, a gap of 4 and the 13-pixel currency symbol.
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
            // The symbol is scaled to 13 pixels, and smoothing keeps its edges even.
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(symbol, currencySymbol());
        }
        QFont titleFont = font();
        titleFont.setBold(true);
        titleFont.setPointSize(10);
        const Qt::Alignment side = Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);
        const int titleH = QFontMetrics(titleFont).height();
        QRect titleRect = inner;
        // With a subtitle, the title ends at the middle of the row and the subtitle starts just
        // below it: at a height of 54 the title's box covers the pixels up to 26 and the subtitle
        // begins at 28. Without one, the title is centred over the full height.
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
        // An invalid border colour means a box without an outline.
        p.setPen(m_border.isValid() ? QPen(m_border) : QPen(Qt::NoPen));
        p.setBrush(m_bg);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
    }

private:
    QColor m_bg, m_border;
    int m_radius;
};

// A card: white rounded box, a head with the accent bar, the icon on its
// tinted tile and the title, a rule, then the body.
class CardBox : public QFrame {
public:
    // The head is painted and not made of widgets, so the layout holds the body alone and
    // placeBody() reserves the room above it.
    CardBox(const QString& title, AppIcon icon, const QColor& color) : m_title(title), m_icon(icon), m_color(color) {
        auto* v = new QVBoxLayout(this);
        v->setSpacing(0);
        placeBody();
    }

protected:
    // With text no taller than the 34-pixel icon tile the head is 58 high. The body then starts at
    // 71, after the one-pixel rule and a gap of 12.
    int headHeight() const { return 12 + std::max(34, QFontMetrics(sized(font(), 12, true)).height()) + 12; }
    void placeBody() {
        if (layout()) layout()->setContentsMargins(14, headHeight() + 1 + 12, 14, 14);
    }
    void changeEvent(QEvent* e) override {
        // A larger font can make the head taller, so the margins are worked out again; otherwise
        // the title area would run into the body.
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
        // Mirrors a rectangle for right-to-left reading. In a card 300 wide the accent bar at 14
        // to 17 moves to 282 to 285, again 14 pixels from its edge.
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
        // The title starts 10 pixels after the icon tile, which ends at 62, and stops 14 before
        // the card's edge.
        const QRect text = visual(QRect(72, 12, width() - 72 - 14, head - 24));
        p.setFont(f);
        p.setPen(ink);
        p.drawText(text, int((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter) | Qt::TextSingleLine, elideToWidth(f, m_title, text.width()));
        // The rule fills the one pixel that placeBody() keeps free between head and body, and
        // stops short of the outline on both sides.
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
    // The margins keep the text clear of the painted outline and count towards the label's size
    // hint.
    BadgeLabel(const QString& text, const QColor& color) : QLabel(text), m_color(color) { setContentsMargins(11, 3, 11, 3); }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(m_color);
        p.setBrush(alpha(m_color, 15));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        // The painter has to be closed before QLabel opens its own, since a widget can have one
        // active painter at a time. The text is then drawn over the tinted box.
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
    // A layout owns its items, so they are deleted here. takeAt(0) gives nullptr once the list is
    // empty, which ends the loop; the widgets themselves belong to their parent.
    ~FlowLayout() override {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }
    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    // An index out of range gives nullptr, as QLayout expects of itemAt().
    QLayoutItem* itemAt(int i) const override { return m_items.value(i); }
    QLayoutItem* takeAt(int i) override { return i >= 0 && i < m_items.size() ? m_items.takeAt(i) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run of the placement: it measures the height for a width without moving an item.
    int heightForWidth(int w) const override { return place(QRect(0, 0, w, 0), false); }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        place(r, true);
    }
    QSize sizeHint() const override { return minimumSize(); }
    // The minimum is the largest single item and not the sum, so the layout can shrink until one
    // item stands on a line.
    QSize minimumSize() const override {
        QSize s;
        for (QLayoutItem* i : m_items) s = s.expandedTo(i->minimumSize());
        return s;
    }

private:
    // Fills lines from the reading start with gaps of 8 and returns the height used. With a width
    // of 200 and three items of 90 by 30, the second starts at 98 and ends at 188; the third would
    // start at 196, so it wraps, and the height is 30 + 8 + 30 = 68.
    int place(const QRect& r, bool apply) const {
        const int gap = 8;
        const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
        int x = 0, y = 0, lineH = 0;
        for (QLayoutItem* i : m_items) {
            const QSize s = i->sizeHint();
            // The test for x above 0 lets an item wider than the line stay at the start of its
            // line, without an empty line above it.
            if (x > 0 && x + s.width() > r.width()) {
                x = 0;
                y += lineH + gap;
                lineH = 0;
            }
            if (apply) {
                // From right to left, x counts from the right edge; the +1 turns the inclusive
                // right() into the edge itself.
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

QString emptyHint() { return translateDatabase(QStringLiteral("اضغط عرض لتحميل البيانات"), QStringLiteral("Press Show to load data")); }

// Wraps body in a titled card, which takes it over through its layout. The body must not be null.
QWidget* _Card(const QString& title, AppIcon icon, QWidget* body, const QColor& color) {
    auto* card = new CardBox(title, icon, color);
    card->setObjectName(QStringLiteral("_Card"));
    card->setProperty("title", title);
    card->setProperty("accent", color.name());
    // The title is painted and not held in a label, so the accessible name is what passes it to
    // assistive tools.
    card->setAccessibleName(title);
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(KitPalette::withAlpha(Qt::black, 20));
    card->setGraphicsEffect(shadow);
    card->layout()->addWidget(body);
    return card;
}

RowAmount rowAmt(double value, const QColor& color) { return {value, color}; }

// The row paints its texts and has no child labels, so the properties below are the way to read
// its content from outside.
QWidget* _Row(AppIcon leading, const QColor& leadingColor, const RowAmount& trailing, const QString& title, const QString& subtitle) {
    const QString amount = Money::text(trailing.value);
    auto* row = new ReportRowWidget(leading, leadingColor, title, subtitle, amount, trailing.color);
    row->setObjectName(QStringLiteral("_Row"));
    row->setProperty("title", title);
    row->setProperty("subtitle", subtitle);
    row->setProperty("leadingColor", leadingColor.name());
    row->setProperty("amountText", amount);
    row->setProperty("amountColor", trailing.color.name());
    return row;
}

// Joins the figure, its unit and the label: 12.34 with "%" and "margin" reads "12.3% margin".
QWidget* _Badge(double value, const QString& unit, const QString& labelText, const QColor& color) {
    // A loss's margin keeps its minus: the badge is read as a figure.
    const QString text = fixed(value, 1) + unit + QLatin1Char(' ') + labelText;
    auto* l = new BadgeLabel(text, color);
    l->setObjectName(QStringLiteral("_Badge"));
    look(l, color, 9, true);
    l->setProperty("valueText", text);
    // A fixed policy keeps the tinted box as small as its text instead of letting a layout stretch
    // it.
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return l;
}

// Stands in for a card without data: a faded icon, the given title and the hint to press Show.
QWidget* _Empty(const QString& title, AppIcon icon) {
    auto* card = new Box(Qt::white, light, 14);
    card->setObjectName(QStringLiteral("_Empty"));
    QVBoxLayout* v = paddedColumn(card, {16, 24, 16, 24}, 6);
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

QFrame* panel(const QColor& bg, const QColor& border, int radius) { return new Box(bg, border, radius); }

QWidget* equalRow(const QList<QWidget*>& items) {
    auto* w = new QWidget;
    QHBoxLayout* h = paddedRow(w, 0, 8);
    for (QWidget* i : items) {
        // Ignoring the width hints lets the equal stretch factors share the row evenly; with them,
        // an item with longer text would claim more room. Unlike in hrow(), the items must not be
        // null.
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

// Returns the container and hands its layout out through the pointer, which is written without a
// check and so must be valid. The caller adds its widgets to that layout.
QWidget* column(QVBoxLayout** layout) {
    auto* w = new QWidget;
    QVBoxLayout* v = paddedColumn(w, 0, 6);
    *layout = v;
    return w;
}

}  // namespace FinReport
