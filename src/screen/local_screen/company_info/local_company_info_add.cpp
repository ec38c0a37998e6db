/*
 * Builds the local company add page by handing the registered controller and this page's options
 * to CompanyInfoFormPage::build, which also receives the address of m_logo.
 */
#include "screen/local_screen/company_info/local_company_info_add.h"

#include "controller/local_controller/company_info/local_add_company_info_controller.h"
#include "core/services/service_registry.h"
#include "widget/company_info/company_info_form_page.h"

#include <QPointer>

LocalCompanyInfoAdd::LocalCompanyInfoAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCompanyInfoAdd"));
    QPointer<LocalAddCompanyInfoControllerImp> c = Services::find<LocalAddCompanyInfoControllerImp>();
    // The closure tests its QPointer copy when it runs, so submitting after the controller is gone
    // does nothing.
    m_form = CompanyInfoFormPage::build(this, c, {.online = false, .buttonText = QStringLiteral("30"), .title = QStringLiteral("160"),
                                                  .confirm = false, .storedLogo = std::nullopt,
                                                  .submit = [c] { if (c) c->addCompanyInfo(); }},
                                        &m_logo);
}
