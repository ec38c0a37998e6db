#include "widget/barcode_cart/page_scanner.h"

#include "widget/general/dialog_host.h"
#include "widget/general/quick_loader.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

PageScanner::PageScanner(QWidget* page, Hooks hooks) : QObject(page), m_page(page), m_hooks(std::move(hooks)) {
    m_clock.start();
    m_buffer = BarcodeScanBuffer(m_clock.elapsed());
    qApp->installEventFilter(this);
}

PageScanner::~PageScanner() { qApp->removeEventFilter(this); }

QList<QDialog*> PageScanner::windowDialogs() const {
    QList<QDialog*> out;
    QWidget* host = dialogHost(m_page);
    if (!host) return out;
    // Children in stacking order: a dialog that shows is raised to the end.
    for (QObject* child : host->children())
        if (auto* d = qobject_cast<QDialog*>(child); d && d->isVisible()) out.append(d);
    return out;
}

void PageScanner::watchErrorDialog() {
    const QList<QDialog*> shown = windowDialogs();
    m_errorDialog = shown.isEmpty() ? nullptr : shown.constLast();
}

void PageScanner::closeErrorDialog() {
    if (m_errorDialog && m_errorDialog->isVisible()) m_errorDialog->reject();
    m_errorDialog.clear();
}

bool PageScanner::pageFocusFor(QWidget* receiver, QWidget** focus) const {
    const auto inPage = [this](QWidget* w) { return w == m_page || m_page->isAncestorOf(w); };
    if (inPage(receiver)) {
        *focus = receiver;
        return true;
    }
    QWidget* top = m_page->window();
    if (QGraphicsProxyWidget* proxy = top->graphicsProxyWidget()) {
        // The zoom frame: the window's focus is the view, which hands the
        // key on to the page's own focus widget when the page has the focus.
        auto* view = qobject_cast<QGraphicsView*>(receiver);
        if (!view || view->scene() != proxy->scene()) return false;
        QWidget* inner = proxy->hasFocus() ? top->focusWidget() : nullptr;
        if (inner && !inPage(inner)) return false;
        *focus = inner;
        return true;
    }
    // No widget of the window has the focus: the window itself gets the key.
    if (receiver->isWindow() && receiver->isAncestorOf(m_page) && !QApplication::focusWidget()) {
        *focus = nullptr;
        return true;
    }
    return false;
}

bool PageScanner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!receiver || !m_page->isVisible()) return false;
    // Read once, where the window delivers it: its first receiver is the
    // focus widget (or the window itself when nothing has the focus).
    QWidget* windowFocus = QApplication::focusWidget();
    if (receiver != windowFocus && !(windowFocus == nullptr && receiver->isWindow())) return false;

    QWidget* focus = nullptr;
    const bool inError = m_errorDialog && m_errorDialog->isVisible() &&
                         (receiver == m_errorDialog || m_errorDialog->isAncestorOf(receiver));
    // The loading card over the page only waits for the page's own load:
    // a scan typed while it shows is the page's (a later pick wins).
    const bool inLoader = [receiver, this] {
        for (QWidget* w = receiver; w; w = w->parentWidget())
            if (auto* card = qobject_cast<QuickLoader*>(w)) return card->isVisible() && dialogHost(m_page) == card->parentWidget();
        return false;
    }();
    if (!inError && !inLoader) {
        if (!pageFocusFor(receiver, &focus)) return false;
        if (m_hooks.standsAside && m_hooks.standsAside(focus)) return false;
    }

    const auto* key = static_cast<QKeyEvent*>(event);
    const bool press = event->type() == QEvent::KeyPress;
    const qint64 now = m_clock.elapsed();
    const bool wasEmpty = m_buffer.pending().isEmpty();
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const std::optional<QString> code = m_buffer.feed(press, key->key(), key->text(), now);
    if (press && !enter && m_buffer.pending().size() == 1 && (wasEmpty || m_buffer.pending() == key->text())) {
        // A new burst: remember when and in which field it started, and the
        // field's text.
        m_burstStartMs = now;
        m_field = qobject_cast<QLineEdit*>(focus);
        m_fieldTextBefore = m_field ? m_field->text() : QString();
    }
    if (!code) return false;
    const QString scanned = *code;
    QPointer<QLineEdit> field = m_field;
    m_field.clear();
    if (field && !inError && !inLoader) {
        // In a text field only a scanner's pace makes a scan; a person's
        // Enter belongs to the field.
        if (now - m_burstStartMs > kFieldPaceMs * scanned.size()) return false;
        if (field->text() != m_fieldTextBefore) {
            // As if the user had taken the characters out again: the pages
            // follow their fields' edits.
            field->setText(m_fieldTextBefore);
            emit field->textEdited(m_fieldTextBefore);
        }
    }
    // Not awaited: the next code may be typed while this one is handled.
    QTimer::singleShot(0, this, [this, scanned] {
        if (m_hooks.onCode) m_hooks.onCode(scanned);
    });
    return true;
}
