/*
 * Configures the shared company form for changing a record, with a confirmation and a submit that
 * calls editCompanyInfo() while the controller exists. The builder returns the form and fills
 * m_logo through the pointer.
 */
#include "screen/online_screen/company_info/online_company_info_edit.h"

#include "controller/company_info/company_info_edit_controller.h"
#include "core/services/service_registry.h"
#include "widget/company_info/company_info_form_page.h"

#include <QPointer>

OnlineCompanyInfoEdit::OnlineCompanyInfoEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCompanyInfoEdit"));
    QPointer<CompanyInfoEditControllerImp> c = Services::find<CompanyInfoEditControllerImp>();
    std::optional<LogoUploadSection::StoredLogo> stored;
    // Without a controller the value stays empty; a record without a logo still gives a
    // StoredLogo, with an empty string in it.
    if (c) stored = LogoUploadSection::StoredLogo{c->companyInfoModel().logo.value_or(QString()), true};
    m_form = CompanyInfoFormPage::build(this, c, {.online = true, .buttonText = QStringLiteral("32"), .title = QStringLiteral("161"),
                                                  .confirm = true, .storedLogo = stored,
                                                  .submit = [c] { if (c) c->editCompanyInfo(); }},
                                        &m_logo);
}
