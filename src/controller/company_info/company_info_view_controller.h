#pragma once

#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/company_info_model.h"
#include "data/store/company_info_store.h"

#include <QList>
#include <QString>

#include <memory>

// The company page of either system ("/localCompanyInfoView",
// "/onlineCompanyInfoView"): the records as cards, or the invitation to add
// one; the add and edit forms are the system's routes.
class CompanyInfoViewControllerImp : public Controller {
    Q_OBJECT
public:
    explicit CompanyInfoViewControllerImp(std::unique_ptr<CompanyInfoStore> store, QObject* parent = nullptr);
    ~CompanyInfoViewControllerImp() override;

    void onInit() override { getData(); }

    // Reads the records again. A read the store refuses with words shows why
    // and leaves the failure state (with no cards) instead of waiting for
    // ever; an older answer never overwrites a newer load.
    void getData();
    void goToAddCompanyInfo();
    void goToEditCompanyInfo(const CompanyInfoModel& record);

    StatusRequest statusRequest() const { return m_status; }
    const QList<CompanyInfoModel>& data() const { return m_data; }

    // The system's page names: "/local" or "/online" ahead of page.
    static QString route(const CompanyInfoStore& store, const char* page);

private:
    std::unique_ptr<CompanyInfoStore> m_store;
    StatusRequest m_status = StatusRequest::none;
    QList<CompanyInfoModel> m_data;
    NewestLoad m_loads;
};

using CompanyInfoViewController = CompanyInfoViewControllerImp;
