#pragma once

#include "controller/online_controller/company_info/online_company_info_form_controller.h"

// The online edit form ("/onlineCompanyInfoEdit") over the record the view
// passed as the route argument "companyInfoModel".
class OnlineCompanyInfoEditControllerImp : public OnlineCompanyInfoFormController {
    Q_OBJECT
public:
    explicit OnlineCompanyInfoEditControllerImp(QObject* parent = nullptr) : OnlineCompanyInfoFormController(parent) {}

    void onInit() override;
    void start(const CompanyInfoModel& record);
    const CompanyInfoModel& companyInfoModel() const { return m_record; }

    void choseImage() { chooseImage(); }
    void editCompanyInfo();

private:
    CompanyInfoModel m_record;
};

using OnlineCompanyInfoEditController = OnlineCompanyInfoEditControllerImp;
