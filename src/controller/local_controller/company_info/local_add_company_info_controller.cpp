/*
 * Saves a new company: it checks for a logo, copies the picture to local storage, inserts the row
 * and then leaves for the list. Each step returns on failure, so a row is inserted only with a
 * stored logo.
 */
#include "controller/local_controller/company_info/local_add_company_info_controller.h"

#include "controller/local_controller/company_info/local_view_company_info_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/image_service.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/company_info/local_company_info_data.h"

void LocalAddCompanyInfoControllerImp::addCompanyInfo() {
    if (statusRequest() == StatusRequest::loading) return;
    if (!file()) {
        CustomDefaultDialogs::warning(txt("8"), txt("47"));
        return;
    }
    setStatus(StatusRequest::loading);
    QString why;
    // An empty result means the copy failed, and why then carries the reason to failSave().
    const QString logo = ImageService().saveImageToLocal(*file(), &why);
    if (logo.isEmpty()) {
        failSave(why);
        return;
    }
    QVariantMap row = formColumns();
    // These two are added after formColumns(), so they replace equal keys from the form.
    row.insert(QStringLiteral("email_smtp"), QStringLiteral("gmail"));
    row.insert(QStringLiteral("logo"), logo);
    qint64 id = 0;
    try {
        id = LocalCompanyInfoData().addData(row);
    } catch (const SqlRunner::Error& e) {
        failSave(e.message());
        return;
    }
    // addData() can also report failure without throwing, by an id below 1.
    if (id < 1) {
        setStatus(StatusRequest::failure);
        return;
    }
    finishSaved(QString::fromLatin1(LocalViewCompanyInfoControllerImp::kRoute), true,
                [] {
                    // The list controller is looked up when the callback runs, not captured, and
                    // the reload is skipped if none is registered.
                    if (auto* list = Services::find<LocalViewCompanyInfoControllerImp>()) list->getData();
                });
}
