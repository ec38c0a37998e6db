#pragma once

#include "core/constant/app_icon.h"

#include <QString>

class InventoryAccountingSettingsController;
class QWidget;

// A switch tile of the inventory and accounting panels over one of the
// controller's switches (key), named "switch_" + key; a toggle after the
// controller has gone does nothing.
QWidget* inventoryAccountingSwitchTile(InventoryAccountingSettingsController* c, AppIcon icon, const QString& key,
                                       const QString& title, const QString& subtitle);
