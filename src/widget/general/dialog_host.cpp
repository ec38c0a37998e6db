#include "widget/general/dialog_host.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPainterPath>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include "core/constant/kit_palette.h"

namespace {

constexpr char kCardProperty[] = "navoFramedCard";
const QColor kShade = KitPalette::shade;
constexpr int kWindowMargin = 24;

// A dialog draws its own card when its layout holds a single widget (the
// card, between stretches, maybe in a row of its own): it then covers the window and paints the dimming
// around that card. Any other layout is the dialog's content, laid straight
// on it, which the frame shows as a card of its own over a dim layer.
// The widgets a layout holds, in the rows or columns it nests too.
int widgetsIn(const QLayout* layout) {
    int widgets = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget()) ++widgets;
        else if (const QLayout* inner = item->layout()) widgets += widgetsIn(inner);
    }
    return widgets;
}

bool drawsOwnCard(const QWidget* dialog) {
    const QLayout* layout = dialog->layout();
    return !layout || widgetsIn(layout) == 1;
}

// The dimmed window under a card the frame draws: it takes the presses meant
// for the page beneath, so nothing under a dialog can be reached.
class DialogShade : public QWidget {
public:
    explicit DialogShade(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("dialogShade"));
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kShade);
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }
};

// A field the keyboard types into.
bool takesTyping(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return !s->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
    return false;
}

// Where the keys go when a dialog opens that chose no focus of its own, as
// a window of its own would choose: its first field that takes typing, else
// its default button, else the first control Tab reaches, else the dialog.
QWidget* firstKeyTaker(QWidget* dialog) {
    QWidget* defaultButton = nullptr;
    QWidget* firstTab = nullptr;
    for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
        if (!dialog->isAncestorOf(w) || !w->isVisibleTo(dialog) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (takesTyping(w)) return w;
        if (const auto* b = qobject_cast<const QPushButton*>(w); b && b->isDefault() && !defaultButton) defaultButton = w;
        if (!firstTab) firstTab = w;
    }
    if (defaultButton) return defaultButton;
    return firstTab ? firstTab : dialog;
}

// The button the dialog was built to press on Enter.
QPushButton* defaultButtonOf(QWidget* dialog) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->isDefault()) return b;
    return nullptr;
}

// Keeps an embedded dialog over its window and in charge of the keyboard: a
// dialog that draws its own card over the whole window, any other in the
// middle of it as a card over a dim layer.
//
// A layer is a child widget, not a modal window: Qt would let any widget
// of the window (the page beneath, through the zoom frame) take the focus
// while it shows, and the keys with it. Something that puts the focus back
// where it was before (a waiting layer ending, a page reloading) would then
// send Enter to the page behind the dialog. While its dialog is the topmost
// layer shown, the keeper takes the focus back from anything beneath it.
class LayerKeeper : public QObject {
public:
    LayerKeeper(QDialog* dialog, QWidget* window) : QObject(dialog), m_dialog(dialog), m_window(window) {
        window->installEventFilter(this);
        dialog->installEventFilter(this);
        // Found now, while the window is whole: a dialog may be hidden as the
        // window takes its children down.
        m_pageFrame = window->findChild<QGraphicsView*>();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocus(now); });
    }
    ~LayerKeeper() override {
        shown().removeAll(this);
        if (m_shade) m_shade->deleteLater();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!m_dialog || !m_window) return false;
        if (o == m_window) {
            if (e->type() == QEvent::Resize && m_dialog->isVisible()) fit();
            return false;
        }
        switch (e->type()) {
        case QEvent::Show:
            // Before the dialog's own show handling takes the focus.
            m_focusBefore = QApplication::focusWidget();
            if (m_focusBefore && (m_focusBefore == m_dialog || m_dialog->isAncestorOf(m_focusBefore)))
                m_focusBefore = nullptr;
            m_dialog->setProperty(kCardProperty, !drawsOwnCard(m_dialog));
            fit();
            if (m_shade) {
                m_shade->show();
                m_shade->raise();
            }
            m_dialog->raise();
            shown().removeAll(this);
            shown().append(this);
            m_defaultButton = defaultButtonOf(m_dialog);
            takeKeyboard();
            break;
        case QEvent::KeyPress: {
            // Enter that no child took (a field, a button that is no
            // default) is the dialog's own default button's. A push button
            // hands its default mark to its dialog through its window, which
            // for a layer is the main window: the mark went when the default
            // button lost the focus, and Enter then pressed nothing.
            const auto* key = static_cast<QKeyEvent*>(e);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && m_defaultButton && !m_defaultButton->isDefault()) m_defaultButton->setDefault(true);
            break;
        }
        case QEvent::HideToParent:
            shown().removeAll(this);
            if (m_shade) m_shade->hide();
            giveFocusBack();
            break;
        case QEvent::Paint:
            // The card the frame draws, under the dialog's own painting.
            if (m_dialog->property(kCardProperty).toBool()) {
                QPainter p(m_dialog);
                p.setRenderHint(QPainter::Antialiasing);
                QPainterPath card;
                card.addRoundedRect(QRectF(m_dialog->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
                p.fillPath(card, Qt::white);
                p.setPen(QPen(KitPalette::withAlpha(KitPalette::navy, 60), 1));
                p.drawPath(card);
            }
            break;
        case QEvent::ShortcutOverride:
            // Accepted here, a key is delivered to the dialog as a key press
            // instead of triggering the window's shortcuts.
            e->accept();
            return true;
        default:
            break;
        }
        return false;
    }

private:
    // The layers on screen, in the order they were shown: the last one has the keyboard.
    static QList<QPointer<LayerKeeper>>& shown() {
        static QList<QPointer<LayerKeeper>> layers;
        return layers;
    }
    bool isTopLayer() const {
        for (auto it = shown().crbegin(); it != shown().crend(); ++it)
            if (*it && (*it)->m_dialog && (*it)->m_dialog->isVisible() && (*it)->m_window == m_window) return *it == this;
        return false;
    }
    // Whether w lies over the dialog: in a child of the window stacked above it
    // (a dialog or waiting layer opened over this one).
    bool liesAbove(QWidget* w) const {
        QWidget* top = w;
        while (top && top->parentWidget() != m_window) top = top->isWindow() ? nullptr : top->parentWidget();
        if (!top) return false;
        const QObjectList& stack = m_window->children();
        return stack.indexOf(top) > stack.indexOf(m_dialog.data());
    }
    void keepFocus(QWidget* now) {
        if (!m_dialog || !m_window || !now || !m_dialog->isVisible()) return;
        if (now == m_dialog || m_dialog->isAncestorOf(now)) {
            m_lastInside = now;
            return;
        }
        // Another window (a drop-down's list, a file dialog) keeps what it took.
        if (dialogHost(now) != m_window || !isTopLayer() || liesAbove(now)) return;
        takeKeyboard();
    }
    void fit() {
        if (!m_dialog->property(kCardProperty).toBool()) {
            if (m_shade) m_shade->hide();
            m_dialog->setGeometry(m_window->rect());
            return;
        }
        if (!m_shade) m_shade = new DialogShade(m_window);
        m_shade->setGeometry(m_window->rect());
        // As large as its content asks, never past the window's margins.
        const QSize room = m_window->size() - QSize(2 * kWindowMargin, 2 * kWindowMargin);
        const QSize size = m_dialog->sizeHint().expandedTo(m_dialog->minimumSizeHint()).boundedTo(room);
        QRect card(QPoint(0, 0), size);
        card.moveCenter(m_window->rect().center());
        m_dialog->setGeometry(card);
    }
    // A layer is no window of its own, so showing it leaves the focus on the
    // page beneath: the keys (Escape, Enter, digits) go to the dialog, to the
    // child it last focused if it has one, else to the one a window would
    // give them.
    void takeKeyboard() {
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == m_dialog || m_dialog->isAncestorOf(focus))) return;
        QWidget* target = m_lastInside ? m_lastInside.data() : m_dialog->focusWidget();
        if (!target || !m_dialog->isAncestorOf(target) || !target->isVisibleTo(m_dialog) || !target->isEnabled())
            target = firstKeyTaker(m_dialog);
        target->setFocus(Qt::OtherFocusReason);
    }
    void giveFocusBack() {
        // Hiding moves the focus on, but only among the dialog's own children.
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != m_dialog && !m_dialog->isAncestorOf(focus)) return;
        QWidget* target = m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->isEnabled()
                              ? m_focusBefore.data()
                              : m_window.data();
        // The window itself takes no typing: a page in the zoom frame that
        // focused a field while the dialog showed (the sign-in page's user
        // name, focused as the page opens under a notice) holds it in the
        // frame's scene, and the frame gives it the keys.
        if (target == m_window) target = pageKeysTaker();
        if (target) target->setFocus(Qt::OtherFocusReason);
    }
    QWidget* pageKeysTaker() const {
        // The frame is asked what it is now, never taken to be a view: a
        // dialog is hidden as the window takes its children down, and by then
        // the frame may be half gone (its view part destroyed, only a QWidget
        // left), which is no frame to give the keys to.
        auto* frame = qobject_cast<QGraphicsView*>(m_pageFrame.data());
        if (frame && frame->isVisible() && frame->scene() && frame->scene()->focusItem()) return frame;
        return m_window;
    }

    // A QWidget pointer: the filter still sees events while the dialog is being
    // destroyed, when it is no longer a QDialog.
    QPointer<QWidget> m_dialog;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focusBefore;
    QPointer<QWidget> m_lastInside;
    QPointer<DialogShade> m_shade;
    QPointer<QPushButton> m_defaultButton;
    // The zoom frame the pages lie in, if any; kept as a plain widget, read
    // as a view only through pageKeysTaker.
    QPointer<QWidget> m_pageFrame;
};

// Paints the dimming before the dialog paints its own content.
class DimLayer : public QObject {
public:
    explicit DimLayer(QDialog* dialog) : QObject(dialog) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(o);
            // A card the frame draws lies on a dim layer of its own.
            if (!w->isWindow() && !w->property(kCardProperty).toBool()) {
                QPainter p(w);
                p.fillRect(w->rect(), KitPalette::shade);
            }
        }
        return false;
    }
};

}  // namespace

void dimBehind(QDialog* dialog) {
    // Marked by a property: a search for the filter among the dialog's
    // children would find any helper object of the dialog (the layer keeper
    // of an embedded dialog among them), as none of them has a meta-object
    // of its own, and leave the window undimmed.
    constexpr char kDimmed[] = "navoDimmedBehind";
    if (!dialog || dialog->property(kDimmed).toBool()) return;
    dialog->setProperty(kDimmed, true);
    dialog->installEventFilter(new DimLayer(dialog));
}

QWidget* dialogHost(QWidget* from) {
    if (!from) from = QApplication::activeWindow();
    if (!from) from = QApplication::focusWidget();
    if (!from) return nullptr;
    QWidget* top = from->window();
    // Nested proxies are not used here; one hop reaches the real window.
    if (QGraphicsProxyWidget* proxy = top->graphicsProxyWidget()) {
        if (QGraphicsScene* scene = proxy->scene(); scene && !scene->views().isEmpty())
            return scene->views().constFirst()->window();
    }
    return top;
}

QWidget* embedInWindow(QDialog* dialog, QWidget* from) {
    QWidget* window = dialogHost(from);
    if (!dialog || !window || window == dialog) return nullptr;
    // A dialog made with a parent on a page in the zoom frame is taken into
    // the frame's scene by its own proxy. Moved to the window with that proxy
    // kept, it is still painted for the scene, and the window under it shows
    // its bare background instead of the page: it leaves the scene first.
    if (QGraphicsProxyWidget* own = dialog->graphicsProxyWidget()) {
        own->setWidget(nullptr);
        delete own;
    }
    // A sub-window is a child widget whose Tab chain stays inside it.
    dialog->setParent(window, Qt::SubWindow);
    dialog->setAttribute(Qt::WA_TranslucentBackground, false);
    dialog->setAutoFillBackground(false);
    // An explicit geometry also keeps QDialog from placing it as a window.
    dialog->setGeometry(window->rect());
    new LayerKeeper(dialog, window);
    return window;
}

void makeWindowLayer(QDialog* dialog, QWidget* parent, const QString& name, bool dim) {
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    embedInWindow(dialog, parent);
    if (dim) dimBehind(dialog);
    dialog->setLayoutDirection(QGuiApplication::layoutDirection());
}
