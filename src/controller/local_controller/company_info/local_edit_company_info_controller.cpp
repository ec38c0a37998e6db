/*
 * Edits one company record taken from the route arguments. start() keeps the record in m_record
 * and fills the form from it; editCompanyInfo() compares the form with that record, stores a newly
 * picked logo if there is one, updates the row and returns to the list, which is then reloaded.
 */
#include "controller/local_controller/company_info/local_edit_company_info_controller.h"

#include "controller/company_info/company_info_model_metatype.h"
#include "controller/company_info/company_info_navigation.h"
#include "controller/local_controller/company_info/local_view_company_info_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/image_service.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/company_info/company_email_password.h"
#include "data/data_source/local/company_info/local_company_info_data.h"

void LocalEditCompanyInfoControllerImp::onInit() {
    Navigator* nav = Navigator::get();
    start(CompanyInfoArgs::recordFrom(nav ? nav->arguments() : QVariant()));
    CompanyInfoFormController::onInit();
}

void LocalEditCompanyInfoControllerImp::start(const CompanyInfoModel& record) {
    m_record = record;
    // The password is revealed in m_record itself, before fillFrom(), so the form and the record
    // sameAs() compares it with start from the same clear text.
    if (m_record.emailPassword) m_record.emailPassword = CompanyEmailPassword::reveal(*m_record.emailPassword);
    fillFrom(m_record);
    Q_EMIT changed();
}

void LocalEditCompanyInfoControllerImp::editCompanyInfo() {
    if (statusRequest() == StatusRequest::loading) return;
    // Copied into a local before any route change, as both the unchanged and the saved path need
    // it.
    const QString view = QString::fromLatin1(LocalViewCompanyInfoControllerImp::kRoute);
    // Nothing is written and no picture is copied; the route change is only queued, so the warning
    // and the return still run on a live controller.
    if (sameAs(m_record)) {
        CompanyInfoNavigation::replaceCurrentLater(view);
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    // The stored logo is the default: without a new picture the row gets its old value back, and
    // only a picked file replaces it.
    QString logo = m_record.logo.value_or(QString());
    if (file()) {
        QString why;
        logo = ImageService().saveImageToLocal(*file(), &why);
        if (logo.isEmpty()) {
            failSave(why);
            return;
        }
    }
    QVariantMap row = formColumns();
    // The id comes from the loaded record, not from the form, and tells editData() which row to
    // update.
    row.insert(QStringLiteral("id"), m_record.id.value_or(QString()));
    row.insert(QStringLiteral("email_smtp"), QStringLiteral("gmail"));
    row.insert(QStringLiteral("logo"), logo);
    int changedRows = 0;
    try {
        changedRows = LocalCompanyInfoData().editData(row);
    } catch (const SqlRunner::Error& e) {
        failSave(e.message());
        return;
    }
    // No exception but no changed row either, for example when the id no longer exists, counts as
    // a failed save.
    if (changedRows < 1) {
        setStatus(StatusRequest::failure);
        return;
    }
    finishSaved(view, false, [] {
        if (auto* list = Services::find<LocalViewCompanyInfoControllerImp>()) list->getData();
    });
}
