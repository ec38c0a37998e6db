#pragma once

#include "controller/company_info/company_info_view_controller_base.h"
#include "controller/newest_load.h"
#include "core/class/crud.h"

// The online company page ("/onlineCompanyInfoView"): the records of the
// server's answer as cards, or the invitation to add one.
class OnlineCompanyInfoViewControllerImp : public CompanyInfoViewControllerBase {
    Q_OBJECT
public:
    static constexpr const char* kRoute = "/onlineCompanyInfoView";

    explicit OnlineCompanyInfoViewControllerImp(QObject* parent = nullptr)
        : CompanyInfoViewControllerBase(QStringLiteral("/online"), parent) {}

    // Asks the server again: a transport failure becomes the state, "success"
    // gives the records, "empty" the empty state, anything else failure.
    void getData() override;

    // The state and records an answer gives (see getData).
    static StatusRequest applyAnswer(const CrudResult& r, QList<CompanyInfoModel>& out);

private:
    NewestLoad m_loads;  // an older answer never overwrites a newer load
};

using OnlineCompanyInfoViewController = OnlineCompanyInfoViewControllerImp;
