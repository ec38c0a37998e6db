#pragma once

#include "core/constant/app_icon.h"
#include "core/table/table_action.h"

#include <QColor>
#include <QList>
#include <QString>

// One cell of a kit table: a text (optionally in its own colour, or on a
// coloured badge) or one or more actions; a badge with actions is drawn
// stacked, the badge over its buttons (a narrow line tile's total, edit and
// delete). A plain string converts to a cell, and so does a single action:
//
//   TableRow{id, {name, TableCell::badge(status, bg, fg), TableAction{...}}}
struct TableCell {
    QString text{};
    QList<TableAction> actions{};
    QColor foreground{};  // the table's dark text when not set
    QColor badge{};     // when set, the text sits on a rounded badge of this colour
    bool bold = false;
    // A mark before the text, inside its badge when it has one: a small round
    // dot of this colour (a record's state beside its name) ...
    QColor dot{};
    // ... or an icon in the text's colour (a status beside its word).
    AppIcon icon = AppIcon::None;
    // The chosen currency's symbol drawn after the text's first n characters
    // (the amount they hold); 0: none. One line, no badge.
    int currencyAfter = 0;

    TableCell() = default;
    TableCell(QString t) : text(std::move(t)) {}  // NOLINT: a text is a cell
    TableCell(const char* t) : text(QString::fromUtf8(t)) {}  // NOLINT
    TableCell(TableAction a) : actions{std::move(a)} {}  // NOLINT: an action is a cell

    static TableCell withActions(QList<TableAction> list) {
        TableCell c;
        c.actions = std::move(list);
        return c;
    }
    static TableCell badged(QString text, QColor background, QColor textColor) {
        TableCell c(std::move(text));
        c.badge = background;
        c.foreground = textColor;
        c.bold = true;
        return c;
    }

    bool hasActions() const { return !actions.isEmpty(); }
    // A badge over the cell's actions.
    bool stacked() const { return hasActions() && badge.isValid() && !text.isEmpty(); }
};
