#pragma once

#include "controller/company_info/company_info_form_controller.h"

// The online company forms' save: the edit request of the company server,
// a form post or, with a new logo, one multipart post.
class OnlineCompanyInfoFormController : public CompanyInfoFormController {
    Q_OBJECT
public:
    using CompanyInfoFormController::CompanyInfoFormController;

    // The request fields for a record with this id and current logo.
    QVariantMap requestFields(const QString& id, const QString& oldLogo) const;

protected:
    // Sends the fields (and the picked logo, if any). A transport failure
    // becomes the state (a multipart post that got no answer included: it
    // never stays loading); "success" saves; any other answer is failure.
    // closeFirst: leave the form before the success dialog.
    void send(const QString& id, const QString& oldLogo, bool closeFirst);
};
