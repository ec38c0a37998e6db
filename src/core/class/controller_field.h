#pragma once

#include "core/class/controller.h"

#include <utility>

// A form's setter: stores what the page chose and has the page repaint, so a
// setter that does only that states it in one line and the rule lives here.
template <class T, class V>
void setAndRepaint(Controller& controller, T& field, V&& value) {
    field = std::forward<V>(value);
    Q_EMIT controller.changed();
}
