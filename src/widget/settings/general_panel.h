#pragma once

#include <functional>

class GeneralSettingsController;
class SettingsScreenState;
class QWidget;

// The General panel's sections, top to bottom, drawn from the preferences.
namespace GeneralPanel {

// redraw: draws the settings screen again (folding the payment section).
QWidget* build(GeneralSettingsController* controller, SettingsScreenState* state, std::function<void()> redraw);

}  // namespace GeneralPanel
