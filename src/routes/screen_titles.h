#pragma once

#include "core/constant/main_menu.h"

#include <QString>

// What a route's screen is called and which system's frame it sits in,
// for the frames of screens that are not built yet. A built screen names
// itself; this table only has to agree with it.
struct ScreenTitle {
    // A text key or an Arabic/English pair; empty when the route is unknown.
    MenuLabel label;
    // The home dashboard and the financial reports screen have no title bar.
    bool titleBar = true;
    // For the stock history screens: the key of the title followed by the
    // item's name, used instead of `label` when a name was passed.
    QString withNameKey{};

    bool isEmpty() const { return label.key.isEmpty() && label.ar.isEmpty(); }
};

namespace ScreenTitles {
ScreenTitle of(const QString& route);
// "/local…" routes are the local system's, "/online…" and the device
// approval routes the online system's; a route both systems share follows
// the preference "mode".
AppSystem systemOf(const QString& route);
}  // namespace ScreenTitles
