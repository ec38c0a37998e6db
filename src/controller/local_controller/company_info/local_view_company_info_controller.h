#pragma once

#include "controller/company_info/company_info_view_controller_base.h"

// The local company page ("/localCompanyInfoView"): every row of
// company_info as a card, or the invitation to add one.
class LocalViewCompanyInfoControllerImp : public CompanyInfoViewControllerBase {
    Q_OBJECT
public:
    static constexpr const char* kRoute = "/localCompanyInfoView";

    explicit LocalViewCompanyInfoControllerImp(QObject* parent = nullptr)
        : CompanyInfoViewControllerBase(QStringLiteral("/local"), parent) {}

    // Reads every row again. A read that fails shows why and leaves the
    // failure state (with no cards) instead of waiting for ever.
    void getData() override;
};

using LocalViewCompanyInfoController = LocalViewCompanyInfoControllerImp;
