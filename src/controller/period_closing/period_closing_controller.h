#pragma once

#include "data/domain/period_closing/period_closing_views.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/accounting_period_model.h"

#include <QList>
#include <QVariantMap>

#include <functional>

// What the local and online period-closing controllers share: the selected
// fiscal year and its loaded periods, the load status, the rights check, the
// confirmations and the outcome dialogs of generate, close, reopen and lock.
// Each system supplies its own reads and writes.
class PeriodClosingController : public Controller {
    Q_OBJECT
public:
    explicit PeriodClosingController(bool online, QObject* parent = nullptr);

    bool isOnline() const { return m_online; }
    StatusRequest statusRequest() const { return m_status; }
    const QList<AccountingPeriodModel>& periods() const { return m_periods; }
    int selectedYear() const { return m_year; }

    void onInit() override;
    // Opened again from the menu: the list is read again.
    void onRevisit() override { getPeriods(); }
    virtual void getPeriods(std::function<void()> done = {}) = 0;
    void changeYear(int year);
    virtual void generateFiscalYear(int year) = 0;
    void closePeriod(qint64 periodId);
    // Asks the page for a reason (reopenReasonRequested); the page's dialog
    // hands it to submitReopenReason.
    void reopenPeriod(qint64 periodId);
    // False (with the warning shown, the dialog left open) for a blank reason;
    // otherwise the reopen starts and the dialog may close.
    bool submitReopenReason(qint64 periodId, const QString& reason);
    void lockPeriod(qint64 periodId);
    virtual void printReport() = 0;
    QString getStatusName(const QString& status) const;

    virtual void showClosingDetails(qint64 periodId) = 0;
    virtual void showPeriodSummary(qint64 periodId) = 0;
    virtual void showFiscalYearSummary() = 0;

    // Generating, closing, reopening and locking are for administrators and
    // accountants; anybody else gets the permission dialog.
    static bool mayChangePeriods();

Q_SIGNALS:
    void reopenReasonRequested(qint64 periodId);
    void closingLogReady(const ClosingLogView& view);
    void periodSummaryReady(const PeriodSummaryView& view);
    void fiscalYearSummaryReady(const FiscalYearSummaryView& view);

protected:
    using MapDone = std::function<void(const QVariantMap&)>;
    virtual void runClose(qint64 periodId, MapDone done) = 0;
    virtual void runReopen(qint64 periodId, const QString& reason, MapDone done) = 0;
    virtual void runLock(qint64 periodId, MapDone done) = 0;
    virtual QString closeQuestion() const;
    // When the period's last day has not ended: that the remaining days'
    // documents will be refused, and the question again (local file only).
    QString unendedDaysNote(qint64 periodId) const;
    virtual QString closeSuccessText(const QVariantMap& result) const;
    virtual QString lockQuestion() const;

    void setStatus(StatusRequest s);
    void setPeriods(QList<AccountingPeriodModel> periods) { m_periods = std::move(periods); }
    ClosingLogView closingLogOf(const QList<QVariantMap>& rows) const;
    // A failed action's text from its result, or the fallback.
    static QString messageOr(const QVariantMap& result, const QString& fallback);
    static void showError(const QString& message);

    bool m_online;
    StatusRequest m_status = StatusRequest::none;
    QList<AccountingPeriodModel> m_periods;
    int m_year;
};
