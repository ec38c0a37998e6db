#include "widget/general/dialog_host.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

// Keeps an embedded dialog over its whole window and in charge of the keyboard.
class LayerKeeper : public QObject {
public:
    LayerKeeper(QDialog* dialog, QWidget* window) : QObject(dialog), m_dialog(dialog), m_window(window) {
        window->installEventFilter(this);
        dialog->installEventFilter(this);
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
            fit();
            m_dialog->raise();
            takeKeyboard();
            break;
        case QEvent::HideToParent:
            giveFocusBack();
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
    void fit() { m_dialog->setGeometry(m_window->rect()); }
    // A layer is no window of its own, so showing it leaves the focus on the
    // page beneath: the keys (Escape, Enter, digits) go to the dialog, to the
    // child it last focused if it has one.
    void takeKeyboard() {
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == m_dialog || m_dialog->isAncestorOf(focus))) return;
        QWidget* target = m_dialog->focusWidget();
        if (!target || !target->isVisibleTo(m_dialog) || !target->isEnabled()) target = m_dialog;
        target->setFocus(Qt::OtherFocusReason);
    }
    void giveFocusBack() {
        // Hiding moves the focus on, but only among the dialog's own children.
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != m_dialog && !m_dialog->isAncestorOf(focus)) return;
        if (m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->isEnabled())
            m_focusBefore->setFocus(Qt::OtherFocusReason);
        else if (m_window)
            m_window->setFocus(Qt::OtherFocusReason);
    }

    // A QWidget pointer: the filter still sees events while the dialog is being
    // destroyed, when it is no longer a QDialog.
    QPointer<QWidget> m_dialog;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focusBefore;
};

// Paints the dimming before the dialog paints its own content.
class DimLayer : public QObject {
public:
    explicit DimLayer(QDialog* dialog) : QObject(dialog) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(o);
            if (!w->isWindow()) {
                QPainter p(w);
                p.fillRect(w->rect(), QColor(0, 0, 0, 102));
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
