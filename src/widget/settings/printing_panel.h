#pragma once

#include <functional>

class PrintingSettingsController;
class QWidget;

// The Printing panel: print settings, invoice template, other settings.
// The controller's values wait for Save; the template, the return policy
// and "Reselect printer" write at once.
namespace PrintingPanel {

// redraw: draws the settings screen again; appRebuild: every open screen.
QWidget* build(PrintingSettingsController* controller, std::function<void()> redraw, std::function<void()> appRebuild);

// The stored values of the two lists, whatever the interface language.
inline constexpr const char* kNetwork = "شبكة";
inline constexpr const char* kThermal = "حراري";

}  // namespace PrintingPanel
