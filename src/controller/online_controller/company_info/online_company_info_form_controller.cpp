/*
 * Sends the company form to the server and settles its status. Both the add and the edit form save
 * through send(), which maps the form's columns to request fields, posts them with the picked file
 * and, on success, finishes the form and reloads the company page's list.
 */
#include "controller/online_controller/company_info/online_company_info_form_controller.h"

#include "controller/online_controller/company_info/online_company_info_view_controller.h"
#include "core/class/crud_outcome.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/company_info/online_company_info_data.h"
#include "data/data_source/remote/crud_access.h"

#include <QPointer>

// The server's names differ from the form's columns in places: "name_ar" goes out as "namear" and
// "tax_number" as "taxnumber". A field renamed on one side must be mapped here.
QVariantMap OnlineCompanyInfoFormController::requestFields(const QString& id, const QString& oldLogo) const {
    const QVariantMap c = formColumns();
    return {
        {QStringLiteral("namear"), c.value(QStringLiteral("name_ar"))},
        {QStringLiteral("nameen"), c.value(QStringLiteral("name_en"))},
        {QStringLiteral("taxnumber"), c.value(QStringLiteral("tax_number"))},
        {QStringLiteral("address"), c.value(QStringLiteral("address"))},
        {QStringLiteral("phone"), c.value(QStringLiteral("phone"))},
        {QStringLiteral("return_date"), c.value(QStringLiteral("return_date"))},
        {QStringLiteral("email"), c.value(QStringLiteral("email"))},
        {QStringLiteral("gmail_email"), c.value(QStringLiteral("gmail_email"))},
        {QStringLiteral("email_password"), c.value(QStringLiteral("email_password"))},
        {QStringLiteral("id"), id},
        {QStringLiteral("oldlogo"), oldLogo},
    };
}

void OnlineCompanyInfoFormController::send(const QString& id, const QString& oldLogo, bool closeFirst) {
    // A second press while a save is pending does nothing, so the same form is not posted twice at
    // once.
    if (statusRequest() == StatusRequest::loading) return;
    setStatus(StatusRequest::loading);
    QPointer<OnlineCompanyInfoFormController> self(this);
    OnlineCompanyInfoData(sharedCrudOr(this))
        .editData(requestFields(id, oldLogo), file(), this, [self, closeFirst](const CrudResult& r) {
            if (!self) return;
            if (!r.isSuccess()) {
                self->setStatus(r.status);
                return;
            }
            if (!CrudOutcome::succeeded(r.data)) {
                self->setStatus(StatusRequest::failure);
                return;
            }
            self->setStatus(StatusRequest::success);
            self->finishSaved(QString::fromLatin1(OnlineCompanyInfoViewControllerImp::kRoute), closeFirst,
                              [] {
                                  // The list is reloaded only if its controller is registered; the
                                  // save does not depend on it.
                                  if (auto* list = Services::find<OnlineCompanyInfoViewControllerImp>()) list->getData();
                              });
        });
}
