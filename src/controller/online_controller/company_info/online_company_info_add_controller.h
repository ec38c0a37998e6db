#pragma once

#include "controller/online_controller/company_info/online_company_info_form_controller.h"

// The online add form ("/onlineCompanyInfoAdd"). The server has no request
// that creates the record, so the add goes out as the edit request with an
// empty id and no old logo, and the answer's "status" decides.
class OnlineCompanyInfoAddControllerImp : public OnlineCompanyInfoFormController {
    Q_OBJECT
public:
    explicit OnlineCompanyInfoAddControllerImp(QObject* parent = nullptr) : OnlineCompanyInfoFormController(parent) {}

    void choseImage() { chooseImage(); }
    void addCompanyInfo() { send(QString(), QString(), true); }
};

using OnlineCompanyInfoAddController = OnlineCompanyInfoAddControllerImp;
