/*
 * Opens a screen through its callback or its route; a route needs a live Navigator.
 */
#include "favorites/screen_entry.h"

#include "core/class/navigator.h"

void ScreenEntry::open() const {
    if (onOpen) {
        onOpen();
        return;
    }
    if (route.isEmpty()) return;
    if (Navigator* nav = Navigator::get()) nav->to(route);
}
