#pragma once

#include "data/model/company_info_model.h"
#include "data/store/store_answer.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariantMap>

#include <optional>

// One report asked for: its kind, the period, the moment it is asked at,
// and (online) the branch.
struct FinancialReportAsk {
    QString kind;
    std::optional<QDate> from;
    std::optional<QDate> to;
    QDateTime at;
    bool englishNames = false;  // items named as the interface names them
    std::optional<qint64> branchId;
};

// One report's answer, judged.
struct FinancialReportAnswer {
    bool ok = false;
    QVariantMap map{};
    QString detail{};     // why it failed (console)
    bool raised = false;  // an error, not a failure answer
    QString errorKind{};  // the error's kind, for the console
};

// What the header of a printed report needs from the system.
struct FinancialReportsCompany {
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;
    QImage logo;
    std::optional<QString> branchLine;
};

// Where the financial reports screen reads its thirteen reports and the
// company's header data.
class FinancialReportsStore {
public:
    virtual ~FinancialReportsStore() = default;

    // The reports are a branch's: the controller loads the branches first.
    virtual bool branches() const = 0;
    // " (Local)" in the local system's console lines.
    virtual QString consoleSuffix() const = 0;
    // Whether a sequence fetches all its reports at once (each answer still
    // taken in the sequence's order) rather than one after another.
    virtual bool fetchesSideBySide() const = 0;
    // Runs the reports on the interface thread's connection (tests that step
    // through a load); a store without workers ignores it.
    virtual void setRunOnInterfaceThread(bool) {}
    // Fetches not started yet need not run (their answers would be dropped).
    virtual void dropQueued() {}
    // Always answers with the judged report (once, on the interface thread);
    // throws std::exception for a failure found before anything is asked.
    virtual void fetch(const FinancialReportAsk& ask, StoreReply<FinancialReportAnswer> reply) = 0;

    // The company record the header prints, kept from its last good read
    // (the server's); a store that reads it at print time has none kept.
    virtual std::optional<CompanyInfoModel> companyInfo() const { return std::nullopt; }
    virtual void loadCompanyInfo(StoreReply<> reply) { reply(StoreAnswer<>::done()); }
    // Before the printing state is raised; throws std::exception when the
    // company cannot be read.
    virtual void beforePrinting() {}
    // The header's names and logo (not the branch line).
    virtual void printCompany(StoreReply<FinancialReportsCompany> reply) = 0;
    // The map a kind prints: the loaded one, with the lists only the
    // document shows when the store reads those at print time. Throws
    // std::exception when they cannot be read.
    virtual QVariantMap printMap(const QString& kind, const QVariantMap& loaded) const { Q_UNUSED(kind); return loaded; }
};
