/*
 * Lays a transparent widget over the whole host and shows inside it a framed panel with a
 * scrolling column of painted rows. Rows and dividers go in first, because openUnder measures what
 * the column holds at that moment to size the panel. A clicked row ends in choose, which closes
 * the list and queues the row's action; Escape, a press on the layer and a host resize go straight
 * to dismiss. Closing also deletes the widget, so one instance serves one opening.
 */
#include "widget/general/menu_dropdown.h"

#include "widget/general/app_icons.h"
#include "widget/general/elided_label.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The widest row picks the panel width between these two, but a narrow host can push it below even
// the minimum.
constexpr int kMinWidth = 230;
constexpr int kMaxWidth = 380;
constexpr int kPanelPad = 6;

// Shared by sizeHint and paintEvent, so a label is measured in the font it is drawn with.
QFont itemFont(const QFont& base) {
    QFont f = base;
    f.setPixelSize(13);
    f.setWeight(QFont::Medium);
    return f;
}

class MenuDropdownEntry : public QAbstractButton {
public:
    MenuDropdownEntry(AppIcon icon, const QString& text, const QColor& color, QWidget* parent)
        : QAbstractButton(parent), m_icon(icon), m_color(color) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(MenuDropdown::kItemHeight);
    }
    QSize sizeHint() const override {
        // A 120-pixel label asks for 190; paintEvent keeps 64 of that for icon and gaps, leaving
        // 126, so the label is not cut at its own hint.
        return {12 + 30 + 12 + QFontMetrics(itemFont(font())).horizontalAdvance(text()) + 16, MenuDropdown::kItemHeight};
    }

protected:
    bool event(QEvent* e) override {
        // paintEvent reads underMouse(), so the row must repaint whenever the pointer enters or
        // leaves.
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave) update();
        return QAbstractButton::event(e);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = rect();
        const Qt::LayoutDirection dir = layoutDirection();
        if (underMouse() || hasFocus()) {
            QPainterPath bg;
            bg.addRoundedRect(QRectF(r).adjusted(2, 2, -2, -2), 8, 8);
            p.fillPath(bg, KitPalette::alpha(m_color, 0.08));
        }
        // Rectangles are laid out left to right and then mirrored: in a 300-wide row the square
        // starts at 10, or at 260 in a right-to-left layout.
        const QRect square = QStyle::visualRect(dir, r, QRect(10, (r.height() - 30) / 2, 30, 30));
        QPainterPath sq;
        sq.addRoundedRect(square, 8, 8);
        p.fillPath(sq, KitPalette::alpha(m_color, 0.12));
        p.drawPixmap(square.adjusted(7, 7, -7, -7), AppIcons::pixmap(m_icon, m_color, 16, dir));
        const QFont f = itemFont(font());
        p.setFont(f);
        // Only the default navy is darkened for the label; the icon and tints keep m_color, and
        // other colours are used for the text as they are.
        p.setPen(m_color == KitPalette::navy ? KitPalette::darkNavy : m_color);
        const QRect text = QStyle::visualRect(dir, r, QRect(10 + 30 + 12, 0, r.width() - 10 - 30 - 12 - 12, r.height()));
        // Elided at the end of the reading direction.
        p.drawText(text, int(QStyle::visualAlignment(dir, Qt::AlignLeading | Qt::AlignVCenter)) | Qt::TextSingleLine,
                   elideToWidth(f, this->text(), text.width()));
    }

private:
    AppIcon m_icon;
    QColor m_color;
};

class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) { setFixedHeight(9); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(KitPalette::line, 1));
        p.drawLine(10, height() / 2, width() - 10, height() / 2);
    }
};

}  // namespace

MenuDropdown::MenuDropdown(QWidget* host) : QWidget(host) {
    setObjectName(QStringLiteral("menuDropdown"));
    // The close() in dismiss therefore deletes the list, so pointers to it or to its items must
    // not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("menuDropdownPanel"));
    m_panel->setStyleSheet(QStringLiteral("QFrame#menuDropdownPanel { background: white; border: 1px solid %1; "
                                          "border-radius: 10px; }")
                               .arg(KitPalette::line.name()));
    auto* shadow = new QGraphicsDropShadowEffect(m_panel);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 6);
    shadow->setColor(KitPalette::alpha(KitPalette::darkNavy, 0.22));
    m_panel->setGraphicsEffect(shadow);
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(kPanelPad - 2, kPanelPad, kPanelPad - 2, kPanelPad);
    m_scroll = new QScrollArea(m_panel);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: white; }"));
    m_list = new QWidget;
    m_layout = paddedColumn(m_list, 0, 0);
    m_scroll->setWidget(m_list);
    panelLayout->addWidget(m_scroll);
    host->installEventFilter(this);
    setGeometry(host->rect());
    // Hidden explicitly, because showing a parent also shows children that were never hidden
    // themselves.
    hide();
}

QAbstractButton* MenuDropdown::addItem(AppIcon icon, const QString& text, std::function<void()> action,
                                       const QColor& color, const QString& objectName) {
    auto* item = new MenuDropdownEntry(icon, text, color.isValid() ? color : KitPalette::navy, m_list);
    if (!objectName.isEmpty()) item->setObjectName(objectName);
    item->setToolTip(text);
    // A focused button would let Qt move the focus on Tab, possibly out of the list, so
    // eventFilter has to see the key first.
    item->installEventFilter(this);
    connect(item, &QAbstractButton::clicked, this, [this, action] { choose(action); });
    m_layout->addWidget(item);
    m_items.append(item);
    return item;
}

// Not added to m_items, so keyboard stepping passes over it.
void MenuDropdown::addDivider() { m_layout->addWidget(new Divider(m_list)); }

void MenuDropdown::openUnder(QWidget* anchor, int top) {
    QWidget* host = parentWidget();
    setGeometry(host->rect());
    int contentH = 0;
    int width = kMinWidth;
    // The column has no margins or spacing, so the heights simply add up: three items and a
    // divider give 3 * 44 + 9 = 141.
    for (int i = 0; i < m_layout->count(); ++i)
        if (QWidget* w = m_layout->itemAt(i)->widget()) {
            // A divider has a fixed height and no size hint of its own.
            contentH += qMax(w->sizeHint().height(), w->minimumHeight());
            width = qMax(width, w->sizeHint().width() + 2 * kPanelPad);
        }
    width = qMin(width, qMin(kMaxWidth, host->width() - 16));
    // The panel starts 4 below top, so taking off 12 leaves 8 pixels free at the host's bottom
    // edge.
    const int room = host->height() - top - 12;
    // At least one padded row (56) is kept even when the room is smaller. Content of 141 wants
    // 157; with a room of 100 the panel is 100 high and scrolls.
    const int height = qMax(MenuDropdown::kItemHeight + 2 * kPanelPad, qMin(contentH + 2 * kPanelPad + 4, room));
    const QRect a(anchor->mapTo(host, QPoint(0, 0)), anchor->size());
    // QRect::right() is the last pixel inside, hence the + 1: an anchor covering 500 to 599 puts a
    // 230-wide panel at 370, ending at 599 too.
    int x = layoutDirection() == Qt::RightToLeft ? a.right() - width + 1 : a.left();
    // The inner qMax keeps the upper bound from falling below the lower one, which qBound
    // requires.
    x = qBound(8, x, qMax(8, host->width() - width - 8));
    m_panel->setGeometry(x, top + 4, width, height);
    raise();
    show();
    setFocus(Qt::PopupFocusReason);
    if (!m_items.isEmpty()) m_items.first()->setFocus(Qt::PopupFocusReason);
}

// m_closing is never cleared, so closed is emitted once even if a slot or a later event asks to
// dismiss again. Slots run with the list already hidden but not yet deleted.
void MenuDropdown::dismiss() {
    if (m_closing) return;
    m_closing = true;
    hide();
    Q_EMIT closed();
    close();
}

// The timer's context is qApp because a call tied to this list would be dropped when the list is
// deleted.
void MenuDropdown::choose(const std::function<void()>& action) {
    dismiss();
    // After the list has gone: the action may replace the whole page.
    if (action) QTimer::singleShot(0, qApp, action);
}

void MenuDropdown::mousePressEvent(QMouseEvent* e) {
    // A press outside the panel: the list closes and the press goes nowhere
    // else, as a click outside a menu does.
    e->accept();
    dismiss();
}

bool MenuDropdown::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::Resize) dismiss();
    // Tab stays inside the list while it is open.
    if (e->type() == QEvent::KeyPress && o != parentWidget()) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void MenuDropdown::keyPressEvent(QKeyEvent* e) {
    // When no item has the focus the cast gives null and the index is -1; stepping then starts at
    // the first item and Enter does nothing.
    const int at = m_items.indexOf(qobject_cast<QAbstractButton*>(focusWidget()));
    switch (e->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (m_items.isEmpty()) return;
        const int step = (e->key() == Qt::Key_Down || e->key() == Qt::Key_Tab) ? 1 : -1;
        // Adding the size keeps the remainder from going negative: with three items, Up from 0
        // gives 2 and Down from 2 gives 0.
        const int next = at < 0 ? 0 : (at + step + m_items.size()) % m_items.size();
        m_items[next]->setFocus(Qt::TabFocusReason);
        m_scroll->ensureWidgetVisible(m_items[next], 0, 0);
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (at >= 0) m_items[at]->click();
        return;
    case Qt::Key_Escape:
        dismiss();
        return;
    default:
        // Accepted here because the base class would ignore the key and let it travel on to the
        // host.
        e->accept();
    }
}
