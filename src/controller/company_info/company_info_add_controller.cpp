/*
 * Starts the save of a new company record, unless one is running or a required logo is missing.
 */
#include "controller/company_info/company_info_add_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

void CompanyInfoAddControllerImp::addCompanyInfo() {
    if (saving()) return;
    if (requiresLogo() && !file()) {
        CustomDefaultDialogs::warning(txt("8"), txt("47"));
        return;
    }
    // The empty texts are the id and the old logo, which a new record lacks.
    save(true, QString(), QString(), true);
}
