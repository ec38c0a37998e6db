#pragma once

class PrintingSettingsController;
class QWidget;

// The receipt-printer card of the Printing panel: the connection state,
// search and test buttons, and the paired devices (a tap connects).
namespace BluetoothCard {

QWidget* build(PrintingSettingsController* controller);

}  // namespace BluetoothCard
