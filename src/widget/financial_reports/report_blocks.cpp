#include "widget/financial_reports/report_blocks.h"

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
#include <QGridLayout>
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

QString rgba(const QColor& c, int percent) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(percent / 100.0);
}

void look(QLabel* l, const QColor& color, int pt, bool bold) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    QFont f = l->font();
    f.setPointSize(pt);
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

ElidedLabel* elided(const QString& text, const QColor& color, int pt, bool bold, const QString& name) {
    auto* l = new ElidedLabel(text);
    l->setObjectName(name);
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

// The currency symbol beside a figure, at a fixed size.
QLabel* symbol(int size) {
    auto* l = new QLabel;
    l->setObjectName(QStringLiteral("currencySymbol"));
    l->setFixedSize(size, size);
    l->setScaledContents(true);
    l->setPixmap(currencySymbol());
    return l;
}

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
    const QString t = textOf(v);
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

qint64 _i(const QVariant& v) {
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

QVariantMap mapOf(const QVariant& v) { return v.typeId() == QMetaType::QVariantMap ? v.toMap() : QVariantMap{}; }

QList<QVariantMap> listOf(const QVariant& v) {
    QList<QVariantMap> out;
    if (v.typeId() != QMetaType::QVariantList) return out;
    const QVariantList l = v.toList();
    out.reserve(l.size());
    for (const QVariant& e : l) out.append(mapOf(e));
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
    auto* card = new Box(Qt::white, light, 14);
    card->setObjectName(QStringLiteral("_Card"));
    card->setProperty("title", title);
    card->setProperty("accent", color.name());
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 20));
    card->setGraphicsEffect(shadow);
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* head = new QWidget;
    auto* h = new QHBoxLayout(head);
    h->setContentsMargins(14, 12, 14, 12);
    h->setSpacing(10);
    auto* bar = new Box(color, QColor(), 2);
    bar->setObjectName(QStringLiteral("cardAccentBar"));
    bar->setFixedSize(4, 24);
    h->addWidget(bar);
    auto* tile = new Box(alpha(color, 10), QColor(), 8);
    tile->setFixedSize(34, 34);
    auto* tl = new QHBoxLayout(tile);
    tl->setContentsMargins(7, 7, 7, 7);
    tl->addWidget(iconLabel(icon, color, 20));
    h->addWidget(tile);
    auto* t = label(title, ink, 12, true, QStringLiteral("cardTitle"));
    t->setWordWrap(true);
    h->addWidget(t, 1);
    v->addWidget(head);
    auto* line = new Box(light, QColor(), 0);
    line->setFixedHeight(1);
    v->addWidget(line);
    auto* holder = new QWidget;
    auto* hv = new QVBoxLayout(holder);
    hv->setContentsMargins(14, 12, 14, 14);
    hv->addWidget(body);
    v->addWidget(holder);
    return card;
}

QWidget* _Kpi(const QString& labelText, double value, const QColor& color, bool isMoney, const QString& suffix) {
    auto* box = new Box(cream, alpha(color, 60), 10);
    box->setObjectName(QStringLiteral("_Kpi"));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(4);
    v->addWidget(elided(labelText, grey, 8, false, QStringLiteral("kpiLabel")));
    QString text;
    if (isMoney)
        text = money(value);
    else
        text = fixed(value, suffix == QLatin1String("%") ? 1 : 0) + suffix;
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    auto* val = label(ltrIsolate(text), color, 12, true, QStringLiteral("kpiValue"));
    val->setProperty("plainText", text);
    line->addWidget(val);
    if (isMoney) line->addWidget(symbol(12));
    line->addStretch(1);
    v->addLayout(line);
    box->setProperty("label", labelText);
    box->setProperty("valueText", text);
    box->setProperty("colorName", color.name());
    return box;
}

QWidget* _Amt(double value, const QColor& color) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("_Amt"));
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    const QString text = money(value);
    auto* l = label(ltrIsolate(text), color, 11, true, QStringLiteral("amtValue"));
    h->addWidget(l);
    h->addWidget(symbol(13));
    w->setProperty("valueText", text);
    w->setProperty("colorName", color.name());
    w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return w;
}

QWidget* rowAmt(double value, const QColor& color) {
    auto* w = new QWidget;
    w->setProperty("valueText", money(value));
    w->setProperty("colorName", color.name());
    return w;
}

QWidget* _Row(AppIcon leading, const QColor& leadingColor, QWidget* trailing, const QString& title, const QString& subtitle) {
    // An _Amt trailing element is painted by the row itself.
    QString amount;
    QColor amountColor = ink;
    if (trailing) {
        amount = trailing->property("valueText").toString();
        amountColor = QColor(trailing->property("colorName").toString());
        delete trailing;
    }
    auto* row = new ReportRowWidget(leading, leadingColor, title, subtitle, amount, amountColor);
    row->setObjectName(QStringLiteral("_Row"));
    row->setProperty("title", title);
    row->setProperty("subtitle", subtitle);
    row->setProperty("leadingColor", leadingColor.name());
    row->setProperty("amountText", amount);
    row->setProperty("amountColor", amountColor.name());
    return row;
}

namespace {

void fill(QWidget* w, const QColor& bg) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, bg);
    w->setPalette(pal);
}

QColor over(const QColor& c, int percent) {
    const double a = percent / 100.0;
    return QColor(int(c.red() * a + 255 * (1 - a)), int(c.green() * a + 255 * (1 - a)), int(c.blue() * a + 255 * (1 - a)));
}

}  // namespace

QWidget* _Tbl(const QStringList& headers, const QList<QStringList>& rows) {
    auto* t = new QFrame;
    t->setObjectName(QStringLiteral("_Tbl"));
    if (rows.isEmpty()) {
        // No rows: the block takes no space at all.
        t->setFixedHeight(0);
        t->hide();
        t->setProperty("rowCount", 0);
        return t;
    }
    // The thin borders are the table's own colour showing between the cells.
    fill(t, over(light, 30));
    auto* g = new QGridLayout(t);
    g->setContentsMargins(1, 1, 1, 1);
    g->setSpacing(1);
    for (int c = 0; c < headers.size(); ++c) {
        auto* h = elided(headers.at(c), Qt::white, 9, true, QStringLiteral("tblHeader"));
        h->setAlignment(Qt::AlignCenter);
        h->setMargin(6);
        fill(h, navy);
        g->addWidget(h, 0, c);
        g->setColumnStretch(c, 1);
    }
    for (int r = 0; r < rows.size(); ++r) {
        const bool shaded = r % 2 == 0;
        for (int c = 0; c < headers.size(); ++c) {
            auto* cell = elided(ltrIsolate(rows.at(r).value(c)), ink, 9, false, QStringLiteral("tblCell"));
            cell->setAlignment(Qt::AlignCenter);
            cell->setMargin(6);
            cell->setProperty("plainText", rows.at(r).value(c));
            cell->setProperty("row", r + 1);
            cell->setProperty("shade", shaded ? QStringLiteral("cream") : QStringLiteral("white"));
            fill(cell, shaded ? cream : QColor(Qt::white));
            g->addWidget(cell, r + 1, c);
        }
    }
    t->setProperty("rowCount", int(rows.size()));
    t->setProperty("headers", headers);
    return t;
}

QWidget* _SecTitle(const QString& title, const QColor& color) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("_SecTitle"));
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    auto* bar = new Box(gold, QColor(), 2);
    bar->setFixedSize(4, 16);
    h->addWidget(bar);
    h->addWidget(label(title, color, 10, true, QStringLiteral("secTitleText")), 1);
    w->setProperty("title", title);
    w->setProperty("colorName", color.name());
    return w;
}

QWidget* _Badge(double value, const QString& unit, const QString& labelText, const QColor& color) {
    const QString text = fixed(std::abs(value), 1) + unit + QLatin1Char(' ') + labelText;
    auto* l = label(text, color, 9, true, QStringLiteral("_Badge"));
    l->setStyleSheet(QStringLiteral("QLabel#_Badge { color: %1; background: %2; border: 1px solid %1; border-radius: 10px; padding: 2px 10px; font-weight: bold; }")
                         .arg(color.name(), rgba(color, 15)));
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
    auto* box = new Box(alpha(navy, 8), QColor(), 8);
    box->setObjectName(QStringLiteral("_PeriodBanner"));
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(10, 8, 10, 8);
    h->addWidget(iconLabel(AppIcon::CalendarOutline, navy, 18));
    auto* l = label(text, navy, 9, true, QStringLiteral("bannerText"));
    l->setAlignment(Qt::AlignCenter);
    h->addWidget(l, 1);
    box->setProperty("valueText", text);
    return box;
}

QWidget* _PLCol(const QString& labelText, double value, const QStringList& lines, const QColor& color, bool big) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("_PLCol"));
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(6, 0, 6, 0);
    v->setSpacing(3);
    auto* l = label(labelText, QColor(255, 255, 255, 178), 9, false, QStringLiteral("plLabel"));
    v->addWidget(l);
    const QString text = money(value);
    // The summary panel is dark: the colour words are lightened a little to read.
    auto* val = label(ltrIsolate(text), color.lighter(170), big ? 16 : 13, true, QStringLiteral("plValue"));
    v->addWidget(val);
    for (const QString& line : lines) v->addWidget(label(line, light, 8, false, QStringLiteral("plLine")));
    v->addStretch(1);
    w->setProperty("label", labelText);
    w->setProperty("valueText", text);
    w->setProperty("colorName", color.name());
    w->setProperty("lines", lines);
    return w;
}

QWidget* _Chip2(AppIcon icon, const QString& labelText, const QString& value, const QColor& color) {
    auto* box = new Box(alpha(color, 8), alpha(color, 20), 10);
    box->setObjectName(QStringLiteral("_Chip2"));
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(10, 6, 12, 6);
    h->setSpacing(8);
    h->addWidget(iconLabel(icon, color, 18));
    auto* col = new QVBoxLayout;
    col->setSpacing(0);
    col->addWidget(label(ltrIsolate(value), color, 11, true, QStringLiteral("chipValue")));
    col->addWidget(label(labelText, grey, 8, false, QStringLiteral("chipLabel")));
    h->addLayout(col);
    box->setProperty("label", labelText);
    box->setProperty("valueText", value);
    box->setProperty("colorName", color.name());
    return box;
}

QWidget* equalRow(const QList<QWidget*>& items) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    for (QWidget* i : items) {
        i->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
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
