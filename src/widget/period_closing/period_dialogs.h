#pragma once

#include "data/domain/period_closing/period_closing_views.h"

class PeriodClosingControllerImp;
using PeriodClosingController = PeriodClosingControllerImp;
class QWidget;

// The period screen's own dialogs, each a card over the window that `from`
// belongs to, opened without waiting: the reopen reason, and the closing
// log, period summary and fiscal-year summary the controller prepared.
namespace PeriodDialogs {

// A blank reason leaves it open with the controller's warning over it.
void showReopenReason(PeriodClosingController* controller, qint64 periodId, QWidget* from);
void showClosingLog(const ClosingLogView& view, QWidget* from);
void showPeriodSummary(const PeriodSummaryView& view, QWidget* from);
void showFiscalYearSummary(const FiscalYearSummaryView& view, QWidget* from);

}  // namespace PeriodDialogs
