/*
 * Turns a category's printer settings into a table cell with two actions. make() takes the badge
 * text from badgeText(), which takes the address from shownAddress(), and both actions get the
 * same callback. Unset fields are read as printing off and as empty text, so a category without
 * printer settings still yields a full cell.
 */
#include "widget/category_printer/category_printer_cell.h"

#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"

QString CategoryPrinterCell::shownAddress(const CategoriesModel& c) {
    const bool bluetooth = c.printerType.value_or(QString()) == QLatin1String("bluetooth");
    const QString address = bluetooth ? c.printerMacAddress.value_or(QString()) : c.printerIp.value_or(QString());
    // A 17-character Bluetooth address is cut to 15 characters plus the dots; a 15-character IP
    // address is shown whole.
    return address.size() > kAddressShown ? address.left(kAddressShown) + QStringLiteral("...") : address;
}

QString CategoryPrinterCell::badgeText(const CategoriesModel& c) {
    if (!c.enablePrinting.value_or(false)) return txt("1516");
    const QString name = c.printerName.value_or(QString());
    const QString address = shownAddress(c);
    QString text = name.isEmpty() ? txt("457") : name;
    // The separator comes with the address, so a printer without one shows just its name or "457".
    if (!address.isEmpty()) text += QStringLiteral(" · ") + address;
    return text;
}

TableCell CategoryPrinterCell::make(const CategoriesModel& c, std::function<void(const QVariant&)> open) {
    const bool on = c.enablePrinting.value_or(false);
    const bool bluetooth = c.printerType.value_or(QString()) == QLatin1String("bluetooth");
    const TableAction badge{.id = QStringLiteral("printerStatus"),
                            .text = badgeText(c),
                            .icon = on ? (bluetooth ? AppIcon::Devices : AppIcon::Waves) : AppIcon::Print,
                            .toolTip = txt("1513"),
                            .look = TableAction::Look::Outlined,
                            .color = on ? KitPalette::green : KitPalette::grey,
                            .onTriggered = open};
    // open is moved here, so the badge, which copies it, has to be built first.
    const TableAction settings{.id = QStringLiteral("printerSettings"),
                               .icon = AppIcon::Settings,
                               .toolTip = txt("1513"),
                               .look = on ? TableAction::Look::Filled : TableAction::Look::Icon,
                               .color = on ? KitPalette::navy : KitPalette::grey,
                               .onTriggered = std::move(open)};
    return TableCell::withActions({badge, settings});
}
