/*
 * Fills the form from the record in the route's arguments and saves it when something was changed.
 * m_record, as the store opened it, fills the fields, is what sameAs compares them with, and
 * supplies the id and old logo for the save.
 */
#include "controller/company_info/company_info_edit_controller.h"

#include "controller/company_info/company_info_model_metatype.h"
#include "controller/company_info/company_info_navigation.h"
#include "controller/company_info/company_info_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"

void CompanyInfoEditControllerImp::onInit() {
    Navigator* nav = Navigator::get();
    // Without a navigator an empty QVariant is passed on. The fields are filled before the base
    // class sets the first focus.
    start(CompanyInfoArgs::recordFrom(nav ? nav->arguments() : QVariant()));
    CompanyInfoFormController::onInit();
}

void CompanyInfoEditControllerImp::start(const CompanyInfoModel& record) {
    m_record = store().opened(record);
    fillFrom(m_record);
    Q_EMIT changed();
}

void CompanyInfoEditControllerImp::editCompanyInfo() {
    if (saving()) return;
    if (sameAs(m_record)) {
        CompanyInfoNavigation::replaceCurrentLater(CompanyInfoViewControllerImp::route(store(), "CompanyInfoView"));
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    save(false, m_record.id.value_or(QString()), m_record.logo.value_or(QString()), store().online());
}
