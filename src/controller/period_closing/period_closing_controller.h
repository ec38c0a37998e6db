#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "data/domain/period_closing/period_closing_views.h"
#include "core/class/status_request.h"
#include "data/model/accounting_period_model.h"
#include "data/store/periods_store.h"

#include <QList>
#include <QVariantMap>

#include <functional>
#include <memory>

// The period-closing screen of either system over its store: the selected
// fiscal year (and, with a branch store, branch) and its loaded periods, the
// load status, the rights check, the confirmations and the outcome dialogs
// of generate, close, reopen and lock, the printed list and the three
// read-only dialogs. Only the newest load started may change the list.
class PeriodClosingControllerImp : public Controller {
    Q_OBJECT
public:
    explicit PeriodClosingControllerImp(std::unique_ptr<PeriodsStore> store, QObject* parent = nullptr);

    bool isOnline() const { return m_store->online(); }
    // The page offers the branch filter.
    bool hasBranches() const { return m_store->branches(); }
    // With a store that has branches only.
    BranchesMixin& branches() { return *m_branches; }
    // The selected branch for requests: empty text when none.
    QString branchIdForRequests() const;
    void filterByBranch(const QString& branchId);
    StatusRequest statusRequest() const { return m_status; }
    const QList<AccountingPeriodModel>& periods() const { return m_periods; }
    int selectedYear() const { return m_year; }

    void onInit() override;
    // Opened again from the menu: the list is read again.
    void onRevisit() override { getPeriods(); }
    void getPeriods(std::function<void()> done = {});
    void changeYear(int year);
    void generateFiscalYear(int year);
    void closePeriod(qint64 periodId);
    // Asks the page for a reason (reopenReasonRequested); the page's dialog
    // hands it to submitReopenReason.
    void reopenPeriod(qint64 periodId);
    // False (with the warning shown, the dialog left open) for a blank reason;
    // otherwise the reopen starts and the dialog may close.
    bool submitReopenReason(qint64 periodId, const QString& reason);
    void lockPeriod(qint64 periodId);
    void printReport();
    QString getStatusName(const QString& status) const;

    void showClosingDetails(qint64 periodId);
    void showPeriodSummary(qint64 periodId);
    void showFiscalYearSummary();

    // Generating, closing, reopening and locking are for administrators and
    // accountants; anybody else gets the permission dialog.
    static bool mayChangePeriods();

Q_SIGNALS:
    void reopenReasonRequested(qint64 periodId);
    void closingLogReady(const ClosingLogView& view);
    void periodSummaryReady(const PeriodSummaryView& view);
    void fiscalYearSummaryReady(const FiscalYearSummaryView& view);

private:
    void confirmGenerate(int year);
    void generate(int year);
    QString closeQuestion() const;
    // When the period's last day has not ended: that the remaining days'
    // documents will be refused, and the question again (a store whose
    // close guards the documents only).
    QString unendedDaysNote(qint64 periodId) const;
    QString closeSuccessText(const PeriodCloseFigures& figures) const;
    QString lockQuestion() const;

    void setStatus(StatusRequest s);
    ClosingLogView closingLogOf(const QList<QVariantMap>& rows) const;
    static void showError(const QString& message);

    std::unique_ptr<PeriodsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    NewestLoad m_loads;
    StatusRequest m_status = StatusRequest::none;
    QList<AccountingPeriodModel> m_periods;
    int m_year;
};

using PeriodClosingController = PeriodClosingControllerImp;
