/*
 * Fills the local company page through the shared buildCompanyInfoPage template, given this page's
 * controller type and the local frame, and keeps the returned content and status widgets.
 */
#include "screen/local_screen/company_info/local_company_info_view.h"

#include "controller/company_info/company_info_view_controller.h"
#include "widget/company_info/company_info_page.h"
#include "widget/general/custom_local_main_layout.h"

LocalCompanyInfoView::LocalCompanyInfoView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCompanyInfoView"));
    const CompanyInfoPageParts parts = buildCompanyInfoPage<CompanyInfoViewControllerImp, CustomLocalMainLayout>(this, false);
    m_content = parts.content;
    m_status = parts.status;
}
