/*
 * Supplies the widgets and style sheets that report screens are put together from, and the two
 * controls they share. The builders return widgets without a parent, which the screen's layouts
 * then take over. Style sheets are tied to object names where a border must not spread to child
 * labels, so names have to be set before styling. ReportDateBox and ReportPrintControl use the
 * same builders and switch between two looks: value or placeholder, button or progress.
 */
#include "widget/general/report_look.h"

#include "widget/general/print_key.h"

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "widget/dynamic_currency_image/dynamic_currency_image.h"
#include "widget/general/accent_bar.h"
#include "widget/general/app_icons.h"
#include "widget/general/day_picker_dialog.h"
#include "widget/general/padded_box.h"
#include "widget/general/reading_item_delegate.h"
#include "widget/general/status_animation.h"
#include "widget/general/system_page_frame.h"
#include "core/functions/money.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QStackedWidget>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace ReportLook {

// Asks translateDatabase() to choose between two markers, so the answer follows the same language
// choice as the texts picked with it.
bool isArabic() { return translateDatabase(QStringLiteral("ar"), QStringLiteral("en")) == QLatin1String("ar"); }

void reportTable(QTableWidget* table) {
    table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; color: white; font-weight: bold; border: none; padding: 6px; }")
            .arg(navy.name()));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTextElideMode(Qt::ElideRight);
    // Dates and amounts in a right-to-left table read left to right
    // ("2026-12-18 12:00:00", not "12:00:00 2026-12-18").
    table->setItemDelegate(new ReadingItemDelegate(table));
}

QFrame* card(const QString& objectName) {
    auto* f = new QFrame;
    f->setObjectName(objectName);
    // The #name selector limits the border to this frame; a bare QFrame rule would also draw it
    // around the labels inside, since QLabel is a QFrame.
    f->setStyleSheet((QStringLiteral("QFrame#%1 { background: white; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; border-radius: 12px; }")).arg(objectName));
    return f;
}

// Mixes each channel with white and cuts off the fraction: a channel of 100 at 15 percent gives 15
// + 216.75, so 231. The result is opaque, and percent is expected within 0 to 100.
QColor tint(const QColor& c, int percent) {
    const double a = percent / 100.0;
    return QColor(int(c.red() * a + 255 * (1 - a)), int(c.green() * a + 255 * (1 - a)), int(c.blue() * a + 255 * (1 - a)));
}

QLabel* label(const QString& text, const QColor& colour, int pointSize, bool bold, const QString& objectName) {
    auto* l = new QLabel(text);
    if (!objectName.isEmpty()) l->setObjectName(objectName);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: %2pt; %3 background: transparent; border: none;")
                         .arg(colour.name())
                         .arg(pointSize)
                         .arg(bold ? QStringLiteral("font-weight: bold;") : QString()));
    return l;
}

QWidget* amount(const QString& text, const QColor& colour, int pointSize, bool bold, const QString& objectName, int symbolSize) {
    auto* w = new QWidget;
    w->setStyleSheet(QStringLiteral("background: transparent;"));
    QHBoxLayout* h = paddedRow(w, 0, 4);
    // Numbers and their signs read left to right inside Arabic text.
    auto* l = label(ltrIsolate(text), colour, pointSize, bold, objectName);
    h->addWidget(l);
    // Zero or less means a size derived from the text: 13 pt gives a symbol of 17.
    const int s = symbolSize > 0 ? symbolSize : pointSize + 4;
    h->addWidget(new DynamicCurrencyImage(s, s));
    return w;
}

QLabel* iconSquare(AppIcon icon, const QColor& colour, int size) {
    auto* l = new QLabel;
    l->setFixedSize(size, size);
    l->setAlignment(Qt::AlignCenter);
    // The icon takes three fifths of the square. Multiplying first keeps the integer division
    // exact enough: 36 * 3 / 5 is 21, while 3 / 5 alone would be 0.
    l->setPixmap(AppIcons::pixmap(icon, colour, size * 3 / 5));
    l->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; border: none;").arg(tint(colour, 15).name()));
    return l;
}

QPushButton* showButton(const QString& objectName) {
    auto* b = new QPushButton(AppIcons::icon(AppIcon::Search, navy), translateDatabase(QStringLiteral("عرض"), QStringLiteral("Show")));
    b->setObjectName(objectName);
    b->setFixedHeight(46);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 10px; padding: 0 18px; font-weight: bold; }")
                         .arg(gold.name(), navy.name()));
    return b;
}

namespace {

// Adds up upward wheel movement while the area is at its top and calls refresh once enough has
// gathered. Being a child of the area, it is deleted with it, so m_area needs no check.
class PullToRefreshFilter : public QObject {
public:
    PullToRefreshFilter(QScrollArea* area, std::function<void()> refresh)
        : QObject(area), m_area(area), m_refresh(std::move(refresh)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Wheel) return QObject::eventFilter(o, e);
        const int dy = static_cast<QWheelEvent*>(e)->angleDelta().y();
        QScrollBar* bar = m_area->verticalScrollBar();
        // Turning down, a purely sideways move or an area not yet at its top starts the count
        // again and leaves the event to normal scrolling.
        if (dy <= 0 || bar->value() > bar->minimum()) {
            m_pulled = 0;
            return QObject::eventFilter(o, e);
        }
        m_pulled += dy;
        // An ordinary wheel notch is 120, so three of them reach 360; a touchpad gets there in
        // many smaller steps.
        if (m_pulled >= 360) {
            // Cleared before the call, so the next refresh needs a full pull again.
            m_pulled = 0;
            if (m_refresh) m_refresh();
        }
        // Swallowed, so a pull at the top does not scroll an outer area.
        return true;
    }

private:
    QScrollArea* m_area;
    std::function<void()> m_refresh;
    int m_pulled = 0;
};

}  // namespace

void pullToRefresh(QScrollArea* area, std::function<void()> refresh) {
    // Wheel events over a scroll area go to its viewport, so the filter has to sit there and not
    // on the area itself.
    area->viewport()->installEventFilter(new PullToRefreshFilter(area, std::move(refresh)));
}

// Null is allowed. Once detached, the widget is no longer found among the page's children, so a
// replacement can take the same object name straight away.
void retire(QWidget* w) {
    if (!w) return;
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}

// Reads the panel's object name for the selector, so it must be set beforehand. The panel must not
// have a layout yet, as QWidget keeps its first one.
QVBoxLayout* titledPanel(QFrame* panel, const QString& title) {
    panel->setStyleSheet((QStringLiteral("QFrame#%1 { background: white; border: 1px solid ") + KitPalette::css(KitPalette::border) + QStringLiteral("; border-radius: 12px; }"))
                             .arg(panel->objectName()));
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(16, 14, 16, 14);
    auto* head = new QHBoxLayout;
    head->addWidget(accentBar(gold, 22));
    head->addWidget(label(title, navy, 13, true), 1);
    col->addLayout(head);
    return col;
}

// topPlace is an output: whatever it held is overwritten. The new layout belongs to the column, so
// the caller may refill it but must not delete it.
QVBoxLayout* pageColumn(QWidget* content, QVBoxLayout*& topPlace) {
    QVBoxLayout* col = paddedColumn(content, 12, 10);
    topPlace = new QVBoxLayout;
    topPlace->setContentsMargins(0, 0, 0, 0);
    col->addLayout(topPlace);
    return col;
}

QScrollArea* pullScroll(const QString& objectName, std::function<void()> refresh) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    pullToRefresh(scroll, std::move(refresh));
    return scroll;
}

void framePage(QWidget* page, QWidget* content, bool online, const QString& title) {
    fillWithSystemLayout(page, content, {.showBackButton = true, .title = title}, online);
}

}  // namespace ReportLook

// The base class gets onPicked; this class only draws the box and remembers whether it shows a
// placeholder.
ReportDateBox::ReportDateBox(const QString& label, const QString& value, bool isPlaceholder,
                             std::function<void(const QDate&)> onPicked, QWidget* parent)
    : DayPickerBox(std::move(onPicked), parent), m_placeholder(isPlaceholder) {
    setObjectName(QStringLiteral("reportDateBox"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(46);
    // Bound to the object name set above; without that name the box would lose its background and
    // border.
    setStyleSheet(QStringLiteral("QFrame#reportDateBox { background: ") + KitPalette::css(KitPalette::offWhite) + QStringLiteral("; border: 1px solid ") + KitPalette::css(KitPalette::cardLine) + QStringLiteral("; border-radius: 10px; }"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(10, 4, 10, 4);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Calendar, ReportLook::navy, 20));
    icon->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    h->addWidget(icon);
    auto* col = new QVBoxLayout;
    col->setSpacing(0);
    col->addWidget(ReportLook::label(label, ReportLook::grey, 8));
    // A real value is isolated left to right, bold and dark; a placeholder is ordinary words, so
    // it stays as given, in grey.
    m_value = ReportLook::label(isPlaceholder ? value : ltrIsolate(value), isPlaceholder ? ReportLook::grey : KitPalette::Material::grey900, 10, !isPlaceholder,
                                QStringLiteral("reportDateValue"));
    col->addWidget(m_value);
    h->addLayout(col, 1);
}

// Sets text and style together, since the two looks differ in both. The style repeats what label()
// gave in the constructor (10 pt, clear background), because a new sheet replaces the old one
// whole; a change to one belongs in the other.
void ReportDateBox::setValue(const QString& value, bool isPlaceholder) {
    m_placeholder = isPlaceholder;
    m_value->setText(isPlaceholder ? value : ltrIsolate(value));
    m_value->setStyleSheet(QStringLiteral("color: %1; font-size: 10pt; %2 background: transparent; border: none;")
                               .arg((isPlaceholder ? ReportLook::grey : KitPalette::Material::grey900).name(),
                                    isPlaceholder ? QString() : QStringLiteral("font-weight: bold;")));
}

QString ReportDateBox::valueText() const {
    QString t = m_value->text();
    // Takes out the left-to-right isolate (U+2066) and its closing mark (U+2069) put around the
    // value for display, so callers can compare or parse the plain text.
    t.remove(QChar(0x2066)).remove(QChar(0x2069));
    return t;
}

ReportPrintControl::ReportPrintControl(std::function<void()> onPrint, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reportPrintControl"));
    setFixedHeight(46);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget;
    h->addWidget(m_stack);
    m_button = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white), translateDatabase(QStringLiteral("طباعة"), QStringLiteral("Print")));
    m_button->setObjectName(QStringLiteral("reportPrintButton"));
    // Ctrl+P presses this button only while it is on screen, so it does nothing while the progress
    // page covers it.
    PrintKey::bind(m_button);
    m_button->setFixedHeight(46);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet((QStringLiteral("QPushButton { background: %1; color: white; border-radius: 10px; padding: 0 18px; font-weight: bold; }"
                                           "QPushButton:disabled { background: ") + KitPalette::css(KitPalette::mutedGrey) + QStringLiteral("; }"))
                                .arg(ReportLook::navy.name()));
    // The lambda keeps its own copy of onPrint; an empty function makes the click do nothing.
    connect(m_button, &QPushButton::clicked, this, [onPrint] {
        if (onPrint) onPrint();
    });
    // The order of adding counts: the button becomes page 0 and the progress row page 1, the
    // numbers setPrinting() and isPrinting() rely on.
    m_stack->addWidget(m_button);
    auto* busy = new QWidget;
    busy->setObjectName(QStringLiteral("reportPrinting"));
    auto* bh = new QHBoxLayout(busy);
    bh->setContentsMargins(8, 0, 8, 0);
    auto* spinner = new StatusAnimation(StatusAnimation::Kind::Loading, 22);
    bh->addWidget(spinner);
    bh->addWidget(ReportLook::label(translateDatabase(QStringLiteral("جاري الطباعة..."), QStringLiteral("Printing...")),
                                    ReportLook::navy, 10, false, QStringLiteral("reportPrintingText")));
    m_stack->addWidget(busy);
}

// The visible page is the whole printing state; no separate flag has to be kept in step. The
// caller must switch it back when the job ends or fails.
void ReportPrintControl::setPrinting(bool printing) { m_stack->setCurrentIndex(printing ? 1 : 0); }
// Independent of the printing state: a button disabled during a print is still disabled when it
// comes back.
void ReportPrintControl::setPrintEnabled(bool enabled) { m_button->setEnabled(enabled); }
bool ReportPrintControl::isPrinting() const { return m_stack->currentIndex() == 1; }
