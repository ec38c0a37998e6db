#pragma once

#include "controller/company_info/company_info_form_controller.h"

// The edit form ("/localCompanyInfoEdit", "/onlineCompanyInfoEdit") over the
// record the view passed as the route argument "companyInfoModel".
class CompanyInfoEditControllerImp : public CompanyInfoFormController {
    Q_OBJECT
public:
    using CompanyInfoFormController::CompanyInfoFormController;

    // Takes the record from the route's arguments.
    void onInit() override;
    // Fills the form from record as the store opens it.
    void start(const CompanyInfoModel& record);
    const CompanyInfoModel& companyInfoModel() const { return m_record; }

    // An unchanged form warns and goes back to the view; the local edit page
    // stays under the success dialog, the online one is left before it.
    void editCompanyInfo();

private:
    CompanyInfoModel m_record;
};

using CompanyInfoEditController = CompanyInfoEditControllerImp;
