#pragma once

#include "widget/general/app_icons.h"

#include <QString>

class InventoryAccountingSettingsController;
class QWidget;

// A switch tile of the stock and journal settings: it shows the stored value
// of `key` and stores a change through the controller (while it lives). The
// switch is named "switch_" + key.
QWidget* inventoryAccountingSwitch(InventoryAccountingSettingsController* c, AppIcon icon, const QString& key,
                                   const QString& title, const QString& subtitle);
