#include "core/class/focus_node_mixin.h"

#include <QTimer>

FocusNodeMixin::~FocusNodeMixin() = default;

void FocusNodeMixin::initializeFocusNodes() {
    for (auto& node : m_nodes) node = std::make_unique<FocusNode>();
}

void FocusNodeMixin::disposeFocusNodes() {
    for (auto& node : m_nodes) node.reset();
}

FocusNode* FocusNodeMixin::focusNode(int n) const {
    if (n < 1 || n > kNodeCount) return nullptr;
    return m_nodes[size_t(n - 1)].get();
}

void FocusNodeMixin::requestInitialFocus(FocusNode* node) {
    if (m_initialFocusGiven || !node) return;
    // Queued behind the form's first paint; the node as context drops the
    // action when the form closes first.
    QTimer::singleShot(0, node, [this, node] {
        node->requestFocus();
        m_initialFocusGiven = true;
    });
}
