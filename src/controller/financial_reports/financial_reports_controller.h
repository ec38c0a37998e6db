#pragma once

// The financial reports screen of both systems: the period, the thirteen
// report maps, one load status, the tab, the load sequences and the print
// run, over a store that fetches one report and gathers the company's header
// data. The online store's reports are a branch's: the branches load first,
// the company record comes at start and again at every print, and an
// administrator can pick the branch.
//
// Loads: a loader (getSalesReport, ...) sets the status to loading, fetches
// and judges the answer; success replaces the kind's map whole, failure
// keeps it. A sequence (loadAllReports: the five basic kinds,
// loadAdvancedReports: the eight others, loadCompleteReports: all thirteen)
// takes the answers in its kinds' order and reports "k of n" (progressDone /
// progressTotal): reportLoaded, changed and the status follow that order
// whether the system fetches one report after another or all of them side by
// side (fetchesSideBySide; an answer that comes early waits for those before
// it). Starting a sequence supersedes any load still running:
// its answers are dropped, so the maps never mix two periods. The status
// after a sequence is that of its last report.

#include "controller/branches/branches_mixin.h"
#include "core/functions/app_clock.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/store/financial_reports_store.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class FinancialReportsController : public Controller {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit FinancialReportsController(std::unique_ptr<FinancialReportsStore> store, QObject* parent = nullptr);

    // The month period, then the five basic reports (not awaited); online,
    // after the branches, with the company information (not awaited).
    void onInit() override;
    // The local screen's maps go with it.
    void onClose() override;
    // Empties the thirteen maps and sets the status to none.
    void clearAllData() { clearMaps(); }
    // Runs reports on the interface thread's connection instead of the
    // worker (tests that step through a load).
    void setRunOnInterfaceThreadForTesting(bool on) { m_store->setRunOnInterfaceThread(on); }

    bool isOnline() const { return m_store->branches(); }
    BranchesMixin& branches() { return *m_branches; }
    const BranchesMixin& branches() const { return *m_branches; }
    std::optional<CompanyInfoModel> companyInfo() const { return m_store->companyInfo(); }
    // The branch sent with every request: a non-administrator's own branch,
    // else the selected one unless "all"; none when it is no number.
    std::optional<qint64> _getBranchIdForAPI() const;
    // Reads the company record from the server; keeps the old one on failure.
    void loadCompanyInfo(std::function<void()> done = {});
    // The branch line of a printed header.
    QString getBranchNameForReport() const;
    // The administrator's branch filter: pick, then load all thirteen.
    void onBranchChanged(const std::optional<QString>& branchId);

    // The thirteen kind keys in load order, and the two groups.
    static const QStringList& reportKinds();
    static const QStringList& basicKinds();
    static const QStringList& advancedKinds();

    StatusRequest statusRequest() const { return m_status; }
    const QString& selectedPeriod() const { return m_selectedPeriod; }
    const std::optional<QDate>& fromDate() const { return m_fromDate; }
    const std::optional<QDate>& toDate() const { return m_toDate; }
    int selectedTab() const { return m_selectedTab; }
    QStringList reportTabs() const;
    bool isPrinting() const { return m_isPrinting; }

    // The last good map of a kind (empty before its first successful load).
    QVariantMap report(const QString& kind) const { return m_maps.value(kind); }
    QVariantMap profitLossData() const { return report(QStringLiteral("profit_loss")); }
    QVariantMap salesData() const { return report(QStringLiteral("sales")); }
    QVariantMap purchasesData() const { return report(QStringLiteral("purchases")); }
    QVariantMap expensesData() const { return report(QStringLiteral("expenses")); }
    QVariantMap salariesData() const { return report(QStringLiteral("salaries")); }
    QVariantMap cashFlowData() const { return report(QStringLiteral("cash_flow")); }
    QVariantMap inventoryData() const { return report(QStringLiteral("inventory")); }
    QVariantMap topSellingData() const { return report(QStringLiteral("top_selling")); }
    QVariantMap customersData() const { return report(QStringLiteral("customers")); }
    QVariantMap suppliersData() const { return report(QStringLiteral("suppliers")); }
    QVariantMap returnsData() const { return report(QStringLiteral("returns")); }
    QVariantMap taxData() const { return report(QStringLiteral("tax")); }
    QVariantMap employeePerformanceData() const { return report(QStringLiteral("employee_performance")); }

    // The profit and loss figures the printed report and the screen's card
    // show: costs are purchases, salaries and general expenses.
    double getTotalRevenue() const;
    double getTotalCosts() const;
    double getNetProfit() const;
    double getProfitMargin() const;

    // A sequence or a single load of the current generation is running.
    bool isLoading() const { return m_sequenceRunning || m_inFlight > 0; }
    // Reports finished / in the running (or last) sequence.
    int progressDone() const { return m_progressDone; }
    int progressTotal() const { return m_progressTotal; }
    // "k of n" in the interface language.
    QString progressText() const;

    void setPeriod(const QString& kind);
    void setCustomDateRange(const QDate& from, const QDate& to);
    void changeTab(int index);

    void loadAllReports();
    void loadAdvancedReports();
    void loadCompleteReports();
    // One report of the given kind (one of reportKinds()).
    void loadReport(const QString& kind);
    void getProfitLossReport() { loadReport(QStringLiteral("profit_loss")); }
    void getSalesReport() { loadReport(QStringLiteral("sales")); }
    void getPurchasesReport() { loadReport(QStringLiteral("purchases")); }
    void getExpensesReport() { loadReport(QStringLiteral("expenses")); }
    void getSalariesReport() { loadReport(QStringLiteral("salaries")); }
    void getCashFlowReport() { loadReport(QStringLiteral("cash_flow")); }
    void getInventoryValuationReport() { loadReport(QStringLiteral("inventory")); }
    void getTopSellingItemsReport() { loadReport(QStringLiteral("top_selling")); }
    void getCustomersReport() { loadReport(QStringLiteral("customers")); }
    void getSuppliersReport() { loadReport(QStringLiteral("suppliers")); }
    void getReturnsReport() { loadReport(QStringLiteral("returns")); }
    void getTaxReport() { loadReport(QStringLiteral("tax")); }
    void getEmployeePerformanceReport() { loadReport(QStringLiteral("employee_performance")); }

    // Prints (or shares) the document of a kind; see FinancialReportPrint.
    // Ends with the success dialog ("24"/"1011") once the document went out,
    // nothing when the user cancelled the print dialog, or the error dialog
    // ("105"/"1012"). printFinished tells when the run is over.
    void printFinancialReport(const QString& kind);

    // The clock of the periods and the print date (tests).
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock ? m_clock() : AppClock::now(); }

    static QString loaderName(const QString& kind);

Q_SIGNALS:
    // A report's answer was taken (ok) or judged a failure.
    void reportLoaded(const QString& kind, bool ok);
    // A sequence ran to its end (a superseded one never does).
    void sequenceFinished();
    // A print run is over; ok when the document went out (printed, shared or
    // the dialog closed).
    void printFinished(bool ok);

protected:
    using Answer = FinancialReportAnswer;
    using AnswerDone = std::function<void(const Answer&)>;
    // Fetches a kind for the current period (and branch); done runs once on
    // the interface thread, unless this controller is gone by then.
    void fetchReport(const QString& kind, AnswerDone done);
    // " (Local)" in the local system's console lines.
    QString consoleSuffix() const { return m_store->consoleSuffix(); }
    // The line that starts a sequence (online adds the branch).
    QString sequenceStartNote() const;
    bool fetchesSideBySide() const { return m_store->fetchesSideBySide(); }
    // A new sequence or a clear: fetches not started yet need not run (their
    // answers would be dropped).
    void dropQueuedFetches() { m_store->dropQueued(); }

    using PrintCompany = FinancialReportsCompany;
    // Gathers the header's company data (may ask the server).
    void gatherPrintCompany(std::function<void(const PrintCompany&)> done);

    void clearMaps();
    void setStatus(StatusRequest s) { m_status = s; }
    static void console(const QString& line);
    QDate today() const { return now().date(); }

private:
    void runSequence(const QStringList& kinds, const QString& operation, const QString& startLine,
                     const QString& endLine);
    void runNext(quint64 generation);
    void runSideBySide(quint64 generation);
    void takeInOrder(quint64 generation, const std::pair<QDate, QDate>& period);
    void finishSequence();
    void loadOne(const QString& kind, quint64 generation, std::function<void()> then);
    // Fetches a kind; onAnswer runs on the interface thread unless the
    // controller is gone or the generation was superseded by then.
    void fetchInto(const QString& kind, quint64 generation, std::function<void(const Answer&)> onAnswer);
    // Takes one answer into the maps, the status and the signals.
    void takeAnswer(const QString& kind, const std::pair<QDate, QDate>& period, const Answer& a);
    std::pair<QDate, QDate> currentPeriod() const { return {m_fromDate.value_or(QDate()), m_toDate.value_or(QDate())}; }
    void finishPrint(bool ok, const QString& error);
    // Lays out and hands out the map of a kind loaded for period.
    void printLoaded(const QString& kind, const QDateTime& at, const QVariantMap& loaded,
                     const std::pair<QDate, QDate>& period);

    std::unique_ptr<FinancialReportsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    StatusRequest m_status = StatusRequest::none;
    QString m_selectedPeriod = QStringLiteral("month");
    std::optional<QDate> m_fromDate;
    std::optional<QDate> m_toDate;
    QHash<QString, QVariantMap> m_maps;
    // The period each map was loaded for (invalid dates: none was set).
    QHash<QString, std::pair<QDate, QDate>> m_loadedPeriods;
    int m_selectedTab = 0;
    bool m_isPrinting = false;
    Clock m_clock;

    quint64 m_generation = 0;
    bool m_sequenceRunning = false;
    int m_inFlight = 0;
    QStringList m_sequenceKinds;
    int m_progressDone = 0;
    int m_progressTotal = 0;
    QString m_sequenceOperation;
    QString m_sequenceEndLine;
    // Side by side: the answers that came before their turn, by position.
    QList<std::optional<Answer>> m_sequenceAnswers;
    bool m_takingAnswers = false;
};
