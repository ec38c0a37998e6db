#pragma once

#include "controller/company_info/company_info_form_controller.h"

// The local edit form ("/localCompanyInfoEdit") over the record the view
// passed as the route argument "companyInfoModel".
class LocalEditCompanyInfoControllerImp : public CompanyInfoFormController {
    Q_OBJECT
public:
    explicit LocalEditCompanyInfoControllerImp(QObject* parent = nullptr) : CompanyInfoFormController(parent) {}

    // Takes the record from the route's arguments.
    void onInit() override;
    // Fills the form from record; a sealed password is read back in clear.
    void start(const CompanyInfoModel& record);
    const CompanyInfoModel& companyInfoModel() const { return m_record; }

    void editCompanyInfo();

private:
    CompanyInfoModel m_record;
};

using LocalEditCompanyInfoController = LocalEditCompanyInfoControllerImp;
