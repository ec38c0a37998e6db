#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/settings/printing_settings_controller.h"

// The online settings screen's printing preferences. It carries the branch
// state of every online controller and loads the printing values once that
// is ready (a failed branch load still ends, so the values always load).
class OnlinePrintingSettingsController : public PrintingSettingsController {
    Q_OBJECT
public:
    explicit OnlinePrintingSettingsController(QObject* parent = nullptr);
    void onInit() override;

    BranchesMixin& branches() { return m_branches; }

private:
    BranchesMixin m_branches{this};
};
