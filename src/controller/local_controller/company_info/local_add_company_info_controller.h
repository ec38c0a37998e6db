#pragma once

#include "controller/company_info/company_info_form_controller.h"

// The local add form ("/localCompanyInfoAdd"): a logo is required; the
// picture is copied into the images folder and the row inserted.
class LocalAddCompanyInfoControllerImp : public CompanyInfoFormController {
    Q_OBJECT
public:
    explicit LocalAddCompanyInfoControllerImp(QObject* parent = nullptr) : CompanyInfoFormController(parent) {}

    void addCompanyInfo();
    bool requiresLogo() const override { return true; }
};

using LocalAddCompanyInfoController = LocalAddCompanyInfoControllerImp;
