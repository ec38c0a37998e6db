#pragma once

#include "controller/company_info/company_info_form_controller.h"

// The add form ("/localCompanyInfoAdd", "/onlineCompanyInfoAdd"). Where the
// store requires it, a logo must be picked first.
class CompanyInfoAddControllerImp : public CompanyInfoFormController {
    Q_OBJECT
public:
    using CompanyInfoFormController::CompanyInfoFormController;

    void addCompanyInfo();
    bool requiresLogo() const override { return store().logoRequired(); }
};

using CompanyInfoAddController = CompanyInfoAddControllerImp;
