#pragma once

#include "core/class/crud.h"
#include "data/store/advanced_reports_store.h"

#include <functional>

// The aging, cash-flow and VAT reports asked of the company server for a
// branch (no default dates: the server reports the period it used). Only
// the newest load of each report answers.
class OnlineAdvancedReportsStore : public AdvancedReportsStore {
public:
    bool online() const override { return true; }
    void aging(bool customers, const std::optional<QString>& asOf, const QString& branchId, AgingRows& rows,
               StoreReply<AnalysisRead> reply) override;
    bool bandsInAnswer() const override { return true; }
    void cashFlow(const std::optional<QString>& start, const std::optional<QString>& end, const QString& branchId,
                  StoreReply<AnalysisRead> reply) override;
    void tax(const QString& from, const QString& to, const QString& branchId, StoreReply<TaxRead> reply) override;

    // The reply's "data" read into figures; false when it cannot be read.
    static bool readFigures(const QJsonValue& data, TaxReportFigures& out, QString* why);

private:
    // Posts one report request and answers the server's "data" object on
    // success, "empty" when the server's status is not "success", failure
    // (after printing notObjectMessage) when "data" is no object.
    static void postReport(const QString& address, const Crud::FormFields& fields, const QString& notObjectMessage,
                           std::function<bool()> isCurrent, StoreReply<AnalysisRead> reply);

    quint64 m_agingLoad = 0;
    quint64 m_cashLoad = 0;
    quint64 m_taxLoad = 0;
};
