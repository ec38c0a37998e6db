/*
 * Edits the company record handed over by the route. start() keeps a copy in m_record beside the
 * filled form, and saving compares the two before it sends anything.
 */
#include "controller/online_controller/company_info/online_company_info_edit_controller.h"

#include "controller/company_info/company_info_model_metatype.h"
#include "controller/company_info/company_info_navigation.h"
#include "controller/online_controller/company_info/online_company_info_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"

void OnlineCompanyInfoEditControllerImp::onInit() {
    Navigator* nav = Navigator::get();
    // The form is filled before the base's own start runs.
    start(CompanyInfoArgs::recordFrom(nav ? nav->arguments() : QVariant()));
    OnlineCompanyInfoFormController::onInit();
}

void OnlineCompanyInfoEditControllerImp::start(const CompanyInfoModel& record) {
    m_record = record;
    fillFrom(record);
    Q_EMIT changed();
}

void OnlineCompanyInfoEditControllerImp::editCompanyInfo() {
    if (statusRequest() == StatusRequest::loading) return;
    // An unchanged form sends no request: it returns to the company page with a warning. The
    // record's id and old logo matter only past this point.
    if (sameAs(m_record)) {
        CompanyInfoNavigation::replaceCurrentLater(QString::fromLatin1(OnlineCompanyInfoViewControllerImp::kRoute));
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    send(m_record.id.value_or(QString()), m_record.logo.value_or(QString()), true);
}
