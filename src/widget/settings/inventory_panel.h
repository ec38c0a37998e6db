#pragma once

class InventoryAccountingSettingsController;
class QWidget;

// The Inventory panel: negative stock, the low-stock alert and its
// threshold. Every control writes its key at once.
namespace InventoryPanel {

QWidget* build(InventoryAccountingSettingsController* controller);

}  // namespace InventoryPanel
