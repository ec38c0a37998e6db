/*
 * Keeps a focus node and a control in step in both directions: bind() turns the node's requests
 * into setFocus(), and a filter object reports the control's focus events back to the node. Both
 * directions first check that the node still points at this control. focusNext() works without
 * nodes and walks Qt's own focus chain.
 */
#include "widget/general/focus_binding.h"

#include "core/class/focus_node.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class FocusWatcher : public QObject {
public:
    FocusWatcher(FocusNode* node, QWidget* target) : QObject(target), m_node(node), m_target(target) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Once the node is attached to another control, a late FocusOut from this one must not
        // clear the new one's focus.
        if (!m_node || m_node->target() != m_target) return false;
        if (e->type() == QEvent::FocusIn) m_node->setHasFocus(true);
        if (e->type() == QEvent::FocusOut) m_node->setHasFocus(false);
        return false;
    }

private:
    QPointer<FocusNode> m_node;
    // A plain pointer will do: the watcher is the target's child and is deleted with it.
    QWidget* m_target;
};

}  // namespace

namespace FocusBinding {

void bind(FocusNode* node, QWidget* target) {
    if (!node || !target) return;
    node->attach(target);
    QPointer<FocusNode> n(node);
    QObject::connect(node, &FocusNode::focusRequested, target, [n, target] {
        if (n && n->target() == target) target->setFocus(Qt::OtherFocusReason);
    });
    auto* watcher = new FocusWatcher(node, target);
    // A widget with a focus proxy hands the focus on and gets no focus events itself, so the
    // filter sits on the proxy. The proxy has to be set before bind().
    QWidget* receiver = target->focusProxy() ? target->focusProxy() : target;
    receiver->installEventFilter(watcher);
    if (node->takePendingRequest()) {
        // Once the page has been drawn.
        QTimer::singleShot(0, target, [n, target] {
            if (n && n->target() == target) target->setFocus(Qt::OtherFocusReason);
        });
    }
}

bool focusNext(QWidget* from) {
    if (!from) return false;
    QWidget* start = from->focusProxy() ? from->focusProxy() : from;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        // A widget with a proxy is passed over, since the focus would land on the proxy and not on
        // it. The walk ends when the chain comes round to start.
        if (w->window() != start->window() || w->focusProxy()) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible()) continue;
        w->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

}  // namespace FocusBinding
