#pragma once

#include "core/constant/app_icon.h"

#include <QString>

#include <functional>

// One screen a user may pin as a favorite. Title and visibility are asked
// each time the entry is listed, so a change of language, of the signed-in
// user's type or of the chosen country shows at the next redraw.
struct ScreenEntry {
    QString id;  // "local_sales_view"; what the favorites lists store
    std::function<QString()> title;
    AppIcon icon = AppIcon::None;
    QString category;  // one of ScreenRegistry::categoryOrder()
    QString route;     // empty when onOpen opens the screen
    std::function<void()> onOpen;
    std::function<bool()> isVisible;

    // Runs onOpen when set, else opens route (no arguments), else nothing.
    void open() const;
};
