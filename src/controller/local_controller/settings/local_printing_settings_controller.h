#pragma once

#include "controller/settings/printing_settings_controller.h"

// The local settings screen's printing preferences: loaded as the route opens.
class LocalPrintingSettingsController : public PrintingSettingsController {
    Q_OBJECT
public:
    explicit LocalPrintingSettingsController(QObject* parent = nullptr) : PrintingSettingsController(parent) {}
    void onInit() override { loadSettings(); }
};
