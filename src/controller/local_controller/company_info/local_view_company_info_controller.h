#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/company_info_model.h"

#include <QList>

// The local company page ("/localCompanyInfoView"): every row of
// company_info as a card, or the invitation to add one.
class LocalViewCompanyInfoControllerImp : public Controller {
    Q_OBJECT
public:
    static constexpr const char* kRoute = "/localCompanyInfoView";

    explicit LocalViewCompanyInfoControllerImp(QObject* parent = nullptr) : Controller(parent) {}

    void onInit() override { getData(); }

    // Reads every row again. A read that fails shows why and leaves the
    // failure state (with no cards) instead of waiting for ever.
    void getData();
    void goToAddCompanyInfo();
    void goToEditCompanyInfo(const CompanyInfoModel& record);

    StatusRequest statusRequest() const { return m_status; }
    const QList<CompanyInfoModel>& data() const { return m_data; }

    // The registered instance, or a new one registered for the current route.
    static LocalViewCompanyInfoControllerImp* findOrPut();

private:
    StatusRequest m_status = StatusRequest::none;
    QList<CompanyInfoModel> m_data;
};

using LocalViewCompanyInfoController = LocalViewCompanyInfoControllerImp;
