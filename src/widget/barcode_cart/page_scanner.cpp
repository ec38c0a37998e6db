#include "widget/barcode_cart/page_scanner.h"

#include "widget/barcode_cart/next_scan.h"
#include "widget/general/dialog_host.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

PageScanner::PageScanner(QWidget* page, Hooks hooks) : QObject(page), m_page(page), m_hooks(std::move(hooks)) {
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

bool PageScanner::focusFor(QWidget* receiver, QWidget** focus) const {
    QWidget* host = dialogHost(m_page);
    // Another window (a file dialog, a print preview) is not the page's.
    if (!host || receiver->window() != host) return false;
    QWidget* top = m_page->window();
    if (QGraphicsProxyWidget* proxy = top->graphicsProxyWidget()) {
        // The zoom frame: the window's focus is the view, which hands the
        // key on to the page's own focus widget when the page has the focus.
        if (auto* view = qobject_cast<QGraphicsView*>(receiver); view && view->scene() == proxy->scene()) {
            *focus = proxy->hasFocus() ? top->focusWidget() : nullptr;
            return true;
        }
    }
    *focus = receiver == host ? nullptr : receiver;
    return true;
}

namespace {

// A field or a dialog that takes a scanner's keys as typed.
bool takesScans(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (w->property(kTakesScans).toBool()) return true;
        if (w->isWindow()) break;
    }
    return false;
}

// The text field a key for `focus` types into, if any.
QLineEdit* typedField(QWidget* focus) {
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) return edit;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus)) return spin->findChild<QLineEdit*>();
    return nullptr;
}

}  // namespace

bool PageScanner::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide) {
        // A dialog or a loading card went: a waiting code may go on. (Not
        // on a dialog's coming: a refusal shown over what waits would be
        // closed and shown again without end.)
        if (!m_waiting.isEmpty() && !m_offerQueued && watched->isWidgetType() && watched->parent() &&
            watched->parent() == dialogHost(m_page))
            offerSoon();
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        // A click is no scanner's: keys before it and after it are apart.
        m_buffer.interrupt();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!receiver || !m_page->isVisible() || (m_hooks.hears && !m_hooks.hears())) return false;
    // Read once, where the window delivers it: its first receiver is the
    // focus widget (or the window itself when nothing has the focus).
    QWidget* windowFocus = QApplication::focusWidget();
    if (receiver != windowFocus && !(windowFocus == nullptr && receiver->isWindow())) return false;

    QWidget* focus = nullptr;
    if (!focusFor(receiver, &focus)) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const qint64 at = static_cast<qint64>(key->timestamp());
    const bool press = type == QEvent::KeyPress;
    if (m_buffer.beginsBurst(press, at)) {
        // A new burst: a field that reads its own codes keeps it to its end,
        // even if the focus moves meanwhile.
        const bool inPage = focus && (focus == m_page || m_page->isAncestorOf(focus));
        m_burstAside = takesScans(focus) ||
                       (inPage && m_hooks.standsAside && m_hooks.standsAside(focus) && windowDialogs().isEmpty());
        m_fields.clear();
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // A key held down repeats at a quick pace too; a scanner never holds one.
    if (key->isAutoRepeat()) m_burstAside = true;
    const std::optional<QString> code = m_buffer.feed(press, key->key(), key->text(), at);
    if (m_burstAside) return false;
    if (press && !enter) {
        // Each field the burst types into, with the text it had before.
        if (QLineEdit* field = typedField(focus);
            field && std::none_of(m_fields.cbegin(), m_fields.cend(), [field](const auto& f) { return f.first == field; }))
            m_fields.append({field, field->text()});
    }
    if (!code) return false;
    for (const auto& [field, before] : std::as_const(m_fields)) {
        if (!field || field->text() == before) continue;
        // As if the user had taken the characters out again: the pages and
        // dialogs follow their fields' edits.
        field->setText(before);
        emit field->textEdited(before);
    }
    m_fields.clear();
    m_waiting.append(*code);
    offerSoon();
    return true;
}

void PageScanner::offerSoon() {
    if (m_offerQueued) return;
    m_offerQueued = true;
    QTimer::singleShot(0, this, &PageScanner::offerWaiting);
}

void PageScanner::lookupDone() {
    if (!m_waiting.isEmpty()) offerSoon();
}

bool PageScanner::clearTheWay() {
    const QList<QDialog*> open = windowDialogs();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        QPointer<QDialog> d = *it;
        if (!d || !d->isVisible()) continue;
        // A question that must be answered is never answered by a scan, nor
        // is a dialog that takes the scanner's keys as typed closed by one.
        if (d->property("answerRequired").toBool() || d->property(kTakesScans).toBool()) return false;
        if (auto* met = dynamic_cast<MetByNextScan*>(d.data());
            met && met->finishBeforeNextScan() == MetByNextScan::Outcome::Waits)
            return false;
        if (d && d->isVisible()) d->reject();
        // A loading card closes only when its work is done.
        if (d && d->isVisible()) return false;
    }
    m_errorDialog.clear();
    return true;
}

void PageScanner::offerWaiting() {
    m_offerQueued = false;
    if (m_offering) return;
    const QScopedValueRollback<bool> offering(m_offering, true);
    while (!m_waiting.isEmpty()) {
        if (!m_page->isVisible()) return;
        if (!clearTheWay()) return;
        if (m_hooks.onCode && !m_hooks.onCode(m_waiting.constFirst())) return;
        m_waiting.removeFirst();
    }
}
