/*
 * Builds one switch tile whose starting position is read from the controller once, when the tile
 * is made, and whose later changes go back under the same key while the controller exists.
 */
#include "widget/settings/inventory_accounting_switch.h"

#include "controller/settings/inventory_accounting_settings_controller.h"
#include "widget/settings/settings_tile_kit.h"

#include <QPointer>

QWidget* inventoryAccountingSwitch(InventoryAccountingSettingsController* c, AppIcon icon, const QString& key,
                                   const QString& title, const QString& subtitle) {
    QPointer<InventoryAccountingSettingsController> p(c);
    return SettingsTileKit::buildSwitchTile(
        icon,
        [p, key](bool on) {
            if (p) p->setSwitch(key, on);
        },
        subtitle, title, c->switchValue(key), QStringLiteral("switch_") + key);
}
