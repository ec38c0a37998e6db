/*
 * Has the shared template build the page for the online controller and layout, and keeps the two
 * parts it returns so that the accessors can hand them out.
 */
#include "screen/online_screen/company_info/online_company_info_view.h"

#include "controller/company_info/company_info_view_controller.h"
#include "widget/company_info/company_info_page.h"
#include "widget/general/custom_online_main_layout.h"

OnlineCompanyInfoView::OnlineCompanyInfoView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCompanyInfoView"));
    const CompanyInfoPageParts parts = buildCompanyInfoPage<CompanyInfoViewControllerImp, CustomOnlineMainLayout>(this, true);
    m_content = parts.content;
    m_status = parts.status;
}
