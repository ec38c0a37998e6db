#include "widget/general/dialog_host.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QDialog>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <functional>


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

const QColor kVeil(0, 0, 0, 102);

// Paints the dimming before the dialog paints its own content. Asked to
// (takeVeil, right before the dialog shows), it darkens what the window
// already shows, once, and the dialog is then opaque: the page's widgets
// beneath are not painted again for it. Later paints of the dialog inside
// what its card covers draw nothing beneath the card; any other (the card
// shrank, the dialog was resized) or a page changed beneath it
// (pageChangedBehind) brings back the live dimming, painted over the page
// as it is drawn again.
class DimLayer : public QObject {
public:
    explicit DimLayer(QDialog* dialog) : QObject(dialog), m_dialog(dialog) {}

    void takeVeil(std::function<QRegion()> covered) {
        dropVeil();
        QWidget* window = m_dialog->parentWidget();
        if (!window || m_dialog->isWindow() || !window->isVisible() || m_dialog->isVisible()) return;
        if (m_dialog->geometry() != window->rect()) return;
        QBackingStore* store = window->backingStore();
        if (!store || store->size() != window->size()) return;
        // What the window has yet to paint (a field just emptied) is painted
        // first: what is darkened is what the user sees.
        QEvent paintPending(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &paintPending);
        const QRegion all(window->rect());
        store->beginPaint(all);
        auto* shown = dynamic_cast<QImage*>(store->paintDevice());
        if (shown && !shown->isNull()) {
            QPainter p(shown);
            p.fillRect(window->rect(), kVeil);
        }
        store->endPaint();
        if (!shown || shown->isNull()) return;
        m_window = window;
        m_covered = std::move(covered);
        m_fresh = true;
        m_valid = true;
        m_dialog->setAttribute(Qt::WA_OpaquePaintEvent, true);
    }

    void dropVeil() {
        if (!m_valid) return;
        m_valid = false;
        m_fresh = false;
        if (m_dialog) m_dialog->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Paint: {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow()) break;
            const QRegion region = static_cast<QPaintEvent*>(e)->region();
            if (m_valid) {
                QPainter p(w);
                QBackingStore* store = m_window ? m_window->backingStore() : nullptr;
                const QImage* shown = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
                if (!shown || p.paintEngine()->paintDevice() != shown) {
                    // Drawn elsewhere (a picture of the window): what the
                    // window shows, the card drawn again over it.
                    if (shown) {
                        p.setCompositionMode(QPainter::CompositionMode_Source);
                        const qreal ratio = shown->devicePixelRatio();
                        for (const QRect& r : region)
                            p.drawImage(r, *shown, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
                    }
                    break;
                }
                if (m_fresh || (m_covered && (region - m_covered()).isEmpty())) {
                    m_fresh = false;
                    break;
                }
                // Beyond the card: dimmed live from the next paint on.
                dropVeil();
                w->update();
                break;
            }
            QPainter p(w);
            p.fillRect(w->rect(), kVeil);
            break;
        }
        case QEvent::Resize:
        case QEvent::Hide:
            dropVeil();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QDialog> m_dialog;
    QPointer<QWidget> m_window;
    std::function<QRegion()> m_covered;
    bool m_valid = false;
    bool m_fresh = false;
};

DimLayer* dimLayerOf(QDialog* dialog) {
    return dialog ? dialog->findChild<DimLayer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

void dimBehind(QDialog* dialog) {
    if (!dialog || dimLayerOf(dialog)) return;
    dialog->installEventFilter(new DimLayer(dialog));
}

void dimFromWindowPicture(QDialog* dialog, std::function<QRegion()> covered) {
    if (DimLayer* layer = dimLayerOf(dialog)) layer->takeVeil(std::move(covered));
}

void pageChangedBehind(QDialog* dialog) {
    DimLayer* layer = dimLayerOf(dialog);
    if (!layer) return;
    layer->dropVeil();
    dialog->update();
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
    // A sub-window is a child widget whose Tab chain stays inside it.
    dialog->setParent(window, Qt::SubWindow);
    dialog->setAttribute(Qt::WA_TranslucentBackground, false);
    dialog->setAutoFillBackground(false);
    // An explicit geometry also keeps QDialog from placing it as a window.
    dialog->setGeometry(window->rect());
    new LayerKeeper(dialog, window);
    return window;
}
