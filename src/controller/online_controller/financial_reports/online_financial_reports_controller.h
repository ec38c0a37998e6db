#pragma once

// The online system's financial reports controller: every report is asked of
// the company server (OnlineFinancialReportsData) for the period and the
// branch of _getBranchIdForAPI; the company's name and logo come from the
// server at start and again at every print.

#include "controller/financial_reports/financial_reports_controller.h"
#include "controller/branches/branches_mixin.h"
#include "data/data_source/remote/financial_reports/online_financial_reports_data.h"
#include "data/model/company_info_model.h"

#include <optional>

class OnlineFinancialReportsControllerImp : public FinancialReportsController {
    Q_OBJECT
public:
    explicit OnlineFinancialReportsControllerImp(QObject* parent = nullptr);

    // Branches first; then company information (not awaited), the month
    // period and the five basic reports.
    void onInit() override;

    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_companyInfo; }

    // The branch sent with every request: a non-administrator's own branch,
    // else the selected one unless "all"; none when it is no number.
    std::optional<qint64> _getBranchIdForAPI() const;
    // Reads the company record from the server; keeps the old one on failure.
    void loadCompanyInfo(std::function<void()> done = {});
    // The branch line of a printed header.
    QString getBranchNameForReport() const;
    // The administrator's branch filter: pick, then load all thirteen.
    void onBranchChanged(const std::optional<QString>& branchId);

protected:
    void fetchReport(const QString& kind, AnswerDone done) override;
    QString sequenceStartNote() const override;
    void gatherPrintCompany(std::function<void(const PrintCompany&)> done) override;

private:
    void _loadCompanyLogo(std::function<void(const QImage&)> done);

    BranchesMixin m_branches{this};
    OnlineFinancialReportsData m_data;
    std::optional<CompanyInfoModel> m_companyInfo;
};

using OnlineFinancialReportsController = OnlineFinancialReportsControllerImp;
