/*
 * Configures the shared company form for adding a record: no confirmation, no stored logo, and a
 * submit that calls addCompanyInfo(). The builder returns the form and fills m_logo through the
 * pointer. The submit closure checks its guarded controller first, so it does nothing once that is
 * gone.
 */
#include "screen/online_screen/company_info/online_company_info_add.h"

#include "controller/company_info/company_info_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/company_info/company_info_form_page.h"

#include <QPointer>

OnlineCompanyInfoAdd::OnlineCompanyInfoAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCompanyInfoAdd"));
    QPointer<CompanyInfoAddControllerImp> c = Services::find<CompanyInfoAddControllerImp>();
    m_form = CompanyInfoFormPage::build(this, c, {.online = true, .buttonText = QStringLiteral("30"), .title = QStringLiteral("160"),
                                                  .confirm = false, .storedLogo = std::nullopt,
                                                  .submit = [c] { if (c) c->addCompanyInfo(); }},
                                        &m_logo);
}
