#pragma once

#include "controller/cashier_closure/closure_report_controller_base.h"
#include "data/model/company_info_model.h"

#include <optional>

// The online closure report's controller: the closure the closing handed
// over in the route's arguments, and the company information (fetched at
// start, silently absent when it cannot be read) for the printout.
class OnlineCashierClosureReportController : public ClosureReportControllerBase {
    Q_OBJECT
public:
    explicit OnlineCashierClosureReportController(QObject* parent = nullptr);

    std::optional<CompanyInfoModel> companyInfo;
    QVariantMap closureData;
    QVariant closureId;
    QString branchName;

    void onInit() override;
    void loadCompanyInfo();
    // The route's arguments: closure_id, closure_data, branch_name. The page
    // reads them at each build, so a report pushed over another shows its own.
    void readArguments(const QVariant& args);

    QVariantMap shownRecord() const override { return closureData; }
    QString shownClosureId() const override;
    QString homeRoute() const override { return QStringLiteral("/onlineHome"); }
    bool isOnline() const override { return true; }

protected:
    void runPrint(std::function<void()> done) override;
};
