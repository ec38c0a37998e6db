#pragma once

#include <QString>

// One choice of a drop-down: its value and the text shown for it (given
// ready, already in the interface language).
template <class T>
struct DropdownItem {
    T value;
    QString text;
};
