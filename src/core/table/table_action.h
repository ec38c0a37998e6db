#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>

// A button inside a table cell, as data: the table's delegate draws it and
// answers the pointer and the keyboard, so a list of any length makes no
// widget per row. The callback gets the key of the row it sits in, which lets
// one callback serve every row.
//
//   TableAction{.id = "edit", .icon = AppIcon::Edit, .toolTip = txt("32"), .look = TableAction::Look::Icon,
//               .onTriggered = [c](const QVariant& key) { c->edit(key.toInt()); }}
struct TableAction {
    enum class Look { Filled, Outlined, Icon };

    QString id{};          // names the action (tests, the accessible text when there is no text)
    QString text{};        // shown on the button; empty for an icon-only action
    AppIcon icon = AppIcon::None;
    QString toolTip{};     // an icon-only action always needs one
    Look look = Look::Filled;
    QColor color{};        // fill, outline or icon colour; navy when not set
    bool enabled = true;
    std::function<void(const QVariant& rowKey)> onTriggered{};
    // A picture drawn round in the icon's place (an icon-only action), by
    // its name in the table's picture source; the icon shows until then.
    QString picture{};

    // What a screen reader and the tooltip fall back to.
    QString spokenText() const {
        if (!text.isEmpty()) return text;
        return toolTip.isEmpty() ? id : toolTip;
    }
};
