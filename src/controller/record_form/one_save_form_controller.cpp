/*
 * Lets one save through at a time: save() raises m_saving before it calls runSave(), so even a
 * save that ends at once finds the flag up for endSave() to lower.
 */
#include "controller/record_form/one_save_form_controller.h"

#include "core/localization/my_translation.h"

OneSaveFormController::OneSaveFormController(bool edit, bool online, QObject* parent)
    : Controller(parent), m_edit(edit), m_online(online) {}

void OneSaveFormController::save() {
    if (m_saving) return;
    const bool marked = !formKey.isAttached() || formKey.validate();
    if (!marked || !requiredFilled()) return;
    m_saving = true;
    Q_EMIT changed();
    runSave();
}

void OneSaveFormController::endSave() {
    m_saving = false;
    Q_EMIT changed();
}

QString OneSaveFormController::requiredText() { return translateDatabase("مطلوب", "Required"); }
