#include "widget/general/print_key.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QList>
#include <QPointer>

namespace {

QList<QPointer<QAbstractButton>>& boundButtons() {
    static QList<QPointer<QAbstractButton>> buttons;
    return buttons;
}

}  // namespace

namespace PrintKey {

void bind(QAbstractButton* button) {
    if (!button) return;
    QList<QPointer<QAbstractButton>>& buttons = boundButtons();
    buttons.removeIf([](const QPointer<QAbstractButton>& b) { return b.isNull(); });
    buttons.append(button);
}

QAbstractButton* shownButton() {
    // The newest bound button on screen: a dialog showing a document over
    // its page was bound after the page.
    const QList<QPointer<QAbstractButton>>& buttons = boundButtons();
    for (qsizetype i = buttons.size() - 1; i >= 0; --i) {
        QAbstractButton* b = buttons.at(i);
        if (b && b->isVisible() && b->isEnabled()) return b;
    }
    return nullptr;
}

}  // namespace PrintKey

bool PrintKeyFilter::isPrintKey(const QKeyEvent* e) {
    return e->key() == Qt::Key_P && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool PrintKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    // The window or widget that receives the key first; what it forwards
    // (the zoom frame's scene) never sees the key again.
    if (!watched->isWidgetType() && !watched->isWindowType()) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isPrintKey(key)) return QObject::eventFilter(watched, event);
    QAbstractButton* button = PrintKey::shownButton();
    if (!button) return QObject::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        // Claimed so that a text field does not take the key for itself.
        event->accept();
        return true;
    }
    // A held key prints once.
    if (!key->isAutoRepeat()) button->click();
    return true;
}
