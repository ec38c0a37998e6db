#pragma once

#include "core/class/focus_node.h"

#include <array>
#include <memory>

// The 24 focus nodes of a form controller and the focus that the form's
// first field receives when the form opens. The controller calls
// initializeFocusNodes() and requestInitialFocus() from onInit(), and
// disposeFocusNodes() from onClose().
class FocusNodeMixin {
public:
    static constexpr int kNodeCount = 24;

    virtual ~FocusNodeMixin();

    void initializeFocusNodes();
    void disposeFocusNodes();
    // Gives node the focus once the event loop has drawn the form. Does
    // nothing once the initial focus has been given.
    void requestInitialFocus(FocusNode* node);
    bool initialFocusGiven() const { return m_initialFocusGiven; }

    // n from 1 to 24; nullptr before initializeFocusNodes or after dispose.
    FocusNode* focusNode(int n) const;
    FocusNode* focus1() const { return focusNode(1); }
    FocusNode* focus2() const { return focusNode(2); }
    FocusNode* focus3() const { return focusNode(3); }
    FocusNode* focus4() const { return focusNode(4); }
    FocusNode* focus5() const { return focusNode(5); }
    FocusNode* focus6() const { return focusNode(6); }
    FocusNode* focus7() const { return focusNode(7); }
    FocusNode* focus8() const { return focusNode(8); }
    FocusNode* focus9() const { return focusNode(9); }
    FocusNode* focus10() const { return focusNode(10); }
    FocusNode* focus11() const { return focusNode(11); }
    FocusNode* focus12() const { return focusNode(12); }
    FocusNode* focus13() const { return focusNode(13); }
    FocusNode* focus14() const { return focusNode(14); }
    FocusNode* focus15() const { return focusNode(15); }
    FocusNode* focus16() const { return focusNode(16); }
    FocusNode* focus17() const { return focusNode(17); }
    FocusNode* focus18() const { return focusNode(18); }
    FocusNode* focus19() const { return focusNode(19); }
    FocusNode* focus20() const { return focusNode(20); }
    FocusNode* focus21() const { return focusNode(21); }
    FocusNode* focus22() const { return focusNode(22); }
    FocusNode* focus23() const { return focusNode(23); }
    FocusNode* focus24() const { return focusNode(24); }

private:
    std::array<std::unique_ptr<FocusNode>, kNodeCount> m_nodes;
    bool m_initialFocusGiven = false;
};
