#pragma once

#include "data/data_source/remote/financial_reports/online_financial_reports_data.h"
#include "data/store/financial_reports_store.h"

#include <functional>

// The online system's financial reports: each asked of the company server
// for the period and the branch; the company's name and logo come from the
// server at start and again at every print (the logo falls back to the
// program's own).
class OnlineFinancialReportsStore : public FinancialReportsStore {
public:
    bool branches() const override { return true; }
    QString consoleSuffix() const override { return QString(); }
    bool fetchesSideBySide() const override { return false; }
    void fetch(const FinancialReportAsk& ask, StoreReply<FinancialReportAnswer> reply) override;

    std::optional<CompanyInfoModel> companyInfo() const override { return m_companyInfo; }
    // Keeps the old record on failure.
    void loadCompanyInfo(StoreReply<> reply) override;
    void printCompany(StoreReply<FinancialReportsCompany> reply) override;

private:
    void loadCompanyLogo(QObject* receiver, std::function<void(const QImage&)> done);

    OnlineFinancialReportsData m_data;
    std::optional<CompanyInfoModel> m_companyInfo;
};
