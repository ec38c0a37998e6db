#pragma once

#include "controller/period_closing/period_closing_controller.h"
#include "data/data_source/local/periods/local_periods_data.h"

// The period-closing screen's controller in the local system: the periods
// of the selected year from the local database, the closing engine
// LocalPeriodClosingHelper, the printed list through the local print helper.
class LocalPeriodClosingControllerImp : public PeriodClosingController {
    Q_OBJECT
public:
    explicit LocalPeriodClosingControllerImp(QObject* parent = nullptr);

    void getPeriods(std::function<void()> done = {}) override;
    void generateFiscalYear(int year) override;
    void printReport() override;
    void showClosingDetails(qint64 periodId) override;
    void showPeriodSummary(qint64 periodId) override;
    void showFiscalYearSummary() override;

protected:
    void runClose(qint64 periodId, MapDone done) override;
    void runReopen(qint64 periodId, const QString& reason, MapDone done) override;
    void runLock(qint64 periodId, MapDone done) override;

private:
    LocalPeriodsData m_data;
};

using LocalPeriodClosingController = LocalPeriodClosingControllerImp;
