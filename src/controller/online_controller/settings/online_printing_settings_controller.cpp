/*
 * Starts loading the printing values once the branches have been initialized; the QPointer turns a
 * late callback into a no-op after the controller is destroyed.
 */
#include "controller/online_controller/settings/online_printing_settings_controller.h"

#include <QPointer>

OnlinePrintingSettingsController::OnlinePrintingSettingsController(QObject* parent)
    : PrintingSettingsController(parent) {}

void OnlinePrintingSettingsController::onInit() {
    QPointer<OnlinePrintingSettingsController> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (self) self->loadSettings();
    });
}
