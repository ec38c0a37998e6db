#pragma once

#include "controller/newest_load.h"
#include "controller/period_closing/period_closing_controller.h"
#include "controller/branches/branches_mixin.h"
#include "data/data_source/remote/periods/online_periods_data.h"

// The period-closing screen's controller in the online system: the periods
// of the selected year and branch from the company server, the closing
// through OnlinePeriodClosingHelper, the printed list with the branch's name.
class OnlinePeriodClosingControllerImp : public PeriodClosingController {
    Q_OBJECT
public:
    explicit OnlinePeriodClosingControllerImp(QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    // The selected branch for requests: empty text when none.
    QString branchIdForRequests() const;

    void onInit() override;
    void getPeriods(std::function<void()> done = {}) override;
    void filterByBranch(const QString& branchId);
    void generateFiscalYear(int year) override;
    void printReport() override;
    void showClosingDetails(qint64 periodId) override;
    void showPeriodSummary(qint64 periodId) override;
    void showFiscalYearSummary() override;

protected:
    void runClose(qint64 periodId, MapDone done) override;
    void runReopen(qint64 periodId, const QString& reason, MapDone done) override;
    void runLock(qint64 periodId, MapDone done) override;
    QString closeQuestion() const override;
    QString closeSuccessText(const QVariantMap& result) const override;
    QString lockQuestion() const override;

private:
    void confirmGenerate(int year);
    void generate(int year);

    BranchesMixin m_branches{this};
    OnlinePeriodsData m_data;
    NewestLoad m_loads;
};

using OnlinePeriodClosingController = OnlinePeriodClosingControllerImp;
