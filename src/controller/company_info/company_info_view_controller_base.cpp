/*
 * Opens the add and edit forms under the route prefix given at construction, handing the edit form
 * its record; without a navigator neither call does anything.
 */
#include "controller/company_info/company_info_view_controller_base.h"

#include "controller/company_info/company_info_model_metatype.h"
#include "core/class/navigator.h"

void CompanyInfoViewControllerBase::goToAddCompanyInfo() {
    if (Navigator* nav = Navigator::get()) nav->to(m_routePrefix + QStringLiteral("CompanyInfoAdd"));
}

void CompanyInfoViewControllerBase::goToEditCompanyInfo(const CompanyInfoModel& record) {
    if (Navigator* nav = Navigator::get())
        nav->to(m_routePrefix + QStringLiteral("CompanyInfoEdit"), CompanyInfoArgs::editArguments(record));
}
