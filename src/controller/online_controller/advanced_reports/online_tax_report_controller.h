#pragma once

#include "controller/advanced_reports/tax_report_controller.h"
#include "controller/branches/branches_mixin.h"

// The VAT report from the company server. A failed request or a reply other
// than "success" shows as a failed load with no figures (never as the
// previous range's figures under a success).
class OnlineTaxReportControllerImp : public TaxReportController {
    Q_OBJECT
public:
    explicit OnlineTaxReportControllerImp(QObject* parent = nullptr) : TaxReportController(parent) {}
    void onInit() override;
    void loadReport() override;

    bool isOnline() const override { return true; }
    BranchesMixin* branchesMixin() override { return &m_branches; }
    BranchesMixin& branches() { return m_branches; }
    // "all" clears the selected branch, a branch id sets it; reloads.
    void onBranchPicked(const QString& value) override;

    // The reply's "data" read into figures; false when it cannot be read.
    static bool readFigures(const QJsonValue& data, TaxReportFigures& out, QString* why);

protected:
    // The company's name and VAT number from the server's company information.
    void withCompany(std::function<void(std::optional<CompanyInfoModel>)> next) override;

private:
    BranchesMixin m_branches{this};
};

using OnlineTaxReportController = OnlineTaxReportControllerImp;
