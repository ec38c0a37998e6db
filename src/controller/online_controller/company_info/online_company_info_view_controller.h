#pragma once

#include "core/class/controller.h"
#include "core/class/crud.h"
#include "core/class/status_request.h"
#include "data/model/company_info_model.h"

#include <QList>

// The online company page ("/onlineCompanyInfoView"): the records of the
// server's answer as cards, or the invitation to add one.
class OnlineCompanyInfoViewControllerImp : public Controller {
    Q_OBJECT
public:
    static constexpr const char* kRoute = "/onlineCompanyInfoView";

    explicit OnlineCompanyInfoViewControllerImp(QObject* parent = nullptr) : Controller(parent) {}

    void onInit() override { getData(); }

    // Asks the server again: a transport failure becomes the state, "success"
    // gives the records, "empty" the empty state, anything else failure.
    void getData();
    void goToAddCompanyInfo();
    void goToEditCompanyInfo(const CompanyInfoModel& record);

    StatusRequest statusRequest() const { return m_status; }
    const QList<CompanyInfoModel>& data() const { return m_data; }

    // The state and records an answer gives (see getData).
    static StatusRequest applyAnswer(const CrudResult& r, QList<CompanyInfoModel>& out);
    static OnlineCompanyInfoViewControllerImp* findOrPut();

private:
    StatusRequest m_status = StatusRequest::none;
    QList<CompanyInfoModel> m_data;
    int m_generation = 0;  // an older answer never overwrites a newer load
};

using OnlineCompanyInfoViewController = OnlineCompanyInfoViewControllerImp;
