#pragma once

#include "data/services/cost_center_service.h"

class InventoryAccountingSettingsController;
class SettingsScreenState;
class QWidget;

// The Accounting panel: the journal switches and the three default cost
// centers. Every control writes its key at once.
namespace AccountingPanel {

// centers: where the cards' pickers get their list (the local database or
// the company server for the screen's branch).
QWidget* build(InventoryAccountingSettingsController* controller, SettingsScreenState* state,
               CostCenterService::Loader centers);

}  // namespace AccountingPanel
