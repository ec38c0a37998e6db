#include "core/class/focus_node.h"

void FocusNode::requestFocus() {
    if (m_target.isNull()) {
        m_pending = true;
        return;
    }
    Q_EMIT focusRequested();
}

void FocusNode::attach(QObject* target) {
    m_target = target;
    if (!target) setHasFocus(false);
}

bool FocusNode::takePendingRequest() {
    const bool p = m_pending;
    m_pending = false;
    return p;
}

void FocusNode::setHasFocus(bool focused) {
    if (focused == m_hasFocus) return;
    m_hasFocus = focused;
    Q_EMIT focusChanged(focused);
}
