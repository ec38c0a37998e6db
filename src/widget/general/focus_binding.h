#pragma once

class FocusNode;
class QWidget;

// Ties a controller's focus nodes to the kit's controls.
namespace FocusBinding {
// Makes target the control of node: a request on the node focuses target,
// target's focus shows in node->hasFocus(), and a request that waited for a
// control is honoured once target is on screen.
void bind(FocusNode* node, QWidget* target);
// Moves the focus to the next control of from's window in the traversal
// order (what Tab does); false when there is none.
bool focusNext(QWidget* from);
}  // namespace FocusBinding
