/*
 * Finds the picture for a section's icon code in a table built once, at the first call.
 */
#include "core/help_center/help_section_icon.h"

#include <QHash>

// Codes are compared as text, so the case of the digits counts: "0xe533" gives PointOfSale, but
// "0xE533" is not found and gives Info.
AppIcon helpSectionIcon(const QString& iconCode) {
    static const QHash<QString, AppIcon> icons = {
        {QStringLiteral("0xe1b5"), AppIcon::Target},       // getting started
        {QStringLiteral("0xe533"), AppIcon::PointOfSale},  // sales
        {QStringLiteral("0xe0c5"), AppIcon::ShoppingCart}, // purchases
        {QStringLiteral("0xe8cc"), AppIcon::Box},          // inventory
        {QStringLiteral("0xe1b8"), AppIcon::Bank},         // accounting
        {QStringLiteral("0xe85d"), AppIcon::Clipboard},    // statement
        {QStringLiteral("0xe3b4"), AppIcon::Receipt},      // e-invoicing
        {QStringLiteral("0xe8ad"), AppIcon::Print},        // printing
        {QStringLiteral("0xe1bc"), AppIcon::Backup},       // backup
        {QStringLiteral("0xe8fd"), AppIcon::Question},     // questions
        {QStringLiteral("0xe838"), AppIcon::Star},
    };
    // An empty code also ends here with Info, and value() adds nothing to the table.
    return icons.value(iconCode, AppIcon::Info);
}
