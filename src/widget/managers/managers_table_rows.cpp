/*
 * Turns a user record into a table row: plain cells, coloured badges, permission chips and the
 * edit and delete actions. row() puts the cells together and columns() gives the headings, so the
 * two must keep the same order and the same online condition. The actions receive the row's key
 * from the table, and row() sets that key to the user's id.
 */
#include "widget/managers/managers_table_rows.h"

#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/managers/user_type_look.h"

namespace ManagersTableRows {

namespace {

// One permission: the flag asked of the record, and how its chip looks. The label comes either
// from a text key or from the Arabic and English pair.
struct Chip {
    const char* flag;
    const char* key;  // a text key, or empty for the inline pair
    const char* ar;
    const char* en;
    QColor color;
};

// The order matters, because permissionsCell() shows the first three granted entries and only
// counts the rest.
const QList<Chip>& chips() {
    static const QList<Chip> list = {
        {"can_view_all_branches", "1419", "", "", KitPalette::navy},
        {"can_approve_invoice", "", "اعتماد", "Approve", KitPalette::blue},
        {"can_view_reports", "", "تقارير", "Reports", KitPalette::Material::deepOrange700},
        {"can_update_stock", "1360", "", "", KitPalette::green},
        {"can_add_items", "1362", "", "", KitPalette::Material::purple700},
        {"can_delete_items", "1364", "", "", KitPalette::red},
        {"can_edit_invoice", "", "تعديل فواتير", "Edit Inv.", KitPalette::navy},
        {"can_manage_customers", "", "عملاء", "Customers", KitPalette::blue},
        {"can_export_data", "", "تصدير", "Export", KitPalette::Material::brown500},
    };
    return list;
}

QString chipLabel(const Chip& c) {
    // The test reads the first character, so key must point to a string and never be null.
    if (*c.key) return txt(c.key);
    return translateDatabase(QString::fromUtf8(c.ar), QString::fromUtf8(c.en));
}

TableAction action(const QString& id, AppIcon icon, const QString& tip, TableAction::Look look, const QColor& color) {
    return TableAction{.id = id, .icon = icon, .toolTip = tip, .look = look, .color = color};
}

// A chip is a label on a tint: drawn by the table as an outlined action
// that does nothing when pressed.
TableAction chip(const QString& id, const QString& label, const QColor& color, const QString& tip,
                 AppIcon icon = AppIcon::None) {
    TableAction a = action(id, icon, tip, TableAction::Look::Outlined, color);
    a.text = label;
    a.onTriggered = [](const QVariant&) {};
    return a;
}

// A row's icon action that hands run the row's id.
TableAction iconAction(const QString& id, AppIcon icon, const QString& tip, const QColor& color,
                       const std::function<void(const QString&)>& run) {
    TableAction a = action(id, icon, tip, TableAction::Look::Icon, color);
    // Keeps a copy of run, since the action lives on after this function returns. An unset run
    // makes the press do nothing.
    a.onTriggered = [run](const QVariant& key) {
        if (run) run(key.toString());
    };
    return a;
}

}  // namespace

// Eight headings, or nine online, where the branch stands between the name and the permissions.
QStringList columns(bool online) {
    QStringList c = {txt("45"), txt("36"), txt("27"), txt("28")};
    if (online) c << txt("95");
    c << txt("1356") << txt("868") << txt("32") << txt("34");
    return c;
}

TableCell typeCell(const ManagersModel& m) {
    const UserTypeLook look = UserTypeLook::of(m.userType.value_or(QString()));
    return TableCell::badged(m.getUserTypeDisplayName(), KitPalette::alpha(look.color, 0.12), look.color);
}

TableCell branchCell(const ManagersModel& m) {
    // Tested first, so a user who may view all branches gets that label even when the record names
    // a branch.
    if (m.can(QStringLiteral("can_view_all_branches"))) {
        TableCell c(txt("1349"));
        c.bold = true;
        c.foreground = KitPalette::navy;
        return c;
    }
    // The Arabic name decides whether a branch is shown at all; a missing English name is passed
    // on as an empty string.
    TableCell c(m.branchNameAr ? translateDatabase(*m.branchNameAr, m.branchNameEn.value_or(QString())) : txt("457"));
    c.foreground = KitPalette::grey;
    return c;
}

TableCell permissionsCell(const ManagersModel& m) {
    // Pointers are enough here, because they point into the static list of chips(), which outlives
    // the cell. Looping over a copy of the list would leave them dangling.
    QList<const Chip*> on;
    for (const Chip& c : chips())
        if (m.can(QString::fromLatin1(c.flag))) on.append(&c);
    if (on.isEmpty())
        return TableCell(chip(QStringLiteral("none"), txt("1420"), KitPalette::grey, QString(), AppIcon::Cancel));
    // Each chip has the full summary as its tool tip, so the permissions behind the "+" chip can
    // still be read.
    const QString summary = m.getPermissionsSummary();
    QList<TableAction> shown;
    for (qsizetype i = 0; i < on.size() && i < 3; ++i)
        shown.append(chip(QString::fromLatin1(on[i]->flag), chipLabel(*on[i]), on[i]->color, summary));
    // Five granted flags give three chips and "+2"; exactly three give no extra chip.
    if (on.size() > 3)
        shown.append(chip(QStringLiteral("more"), QStringLiteral("+") + QString::number(on.size() - 3), KitPalette::grey,
                          summary));
    return TableCell::withActions(shown);
}

TableCell statusCell(const ManagersModel& m) {
    // A record that does not say whether it is active counts as active. row() uses the same
    // default, so the badge and the delete button agree.
    if (m.isActive.value_or(true)) return TableCell::badged(txt("723"), KitPalette::paleGreen, KitPalette::green);
    return TableCell::badged(txt("350"), KitPalette::paleRed, KitPalette::red);
}

TableRow row(const ManagersModel& m, bool online, const Actions& actions) {
    const QString id = m.id.value_or(QString());
    const bool active = m.isActive.value_or(true);
    const TableAction edit = iconAction(QStringLiteral("edit"), AppIcon::Edit, txt("32"), KitPalette::navy, actions.edit);
    TableAction remove = iconAction(QStringLiteral("delete"), AppIcon::Delete, txt("34"), KitPalette::red, actions.remove);
    // Delete is offered only for an active user; the cell stays in the row, disabled, so the
    // columns still line up.
    remove.enabled = active;
    TableRow r;
    r.key = id;
    r.cells = {TableCell(id), typeCell(m), TableCell(m.userName.value_or(QString())), TableCell(m.name.value_or(QString()))};
    if (online) r.cells << branchCell(m);
    // Edit and delete close the row in the order of the last two headings.
    r.cells << permissionsCell(m) << statusCell(m) << TableCell(edit) << TableCell(remove);
    return r;
}

}  // namespace ManagersTableRows
