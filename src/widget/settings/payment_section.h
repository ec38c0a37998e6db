#pragma once

#include <functional>

class QFrame;

// The card payment section of the General panel: a header with the overall
// state that opens and closes the section, and under it the three gateway
// switches with their key fields. Drawn from the preferences and the secret
// store each time it is built; a switch change stores at once and asks for a
// redraw (of the settings screen only).
namespace PaymentSection {

struct Calls {
    bool expanded = false;
    std::function<void()> toggleExpanded;
    std::function<void()> redraw;
};

QFrame* build(const Calls& calls);

}  // namespace PaymentSection
