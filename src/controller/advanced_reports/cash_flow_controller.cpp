/*
 * Loads the cash-flow statement through the inherited load cycle and prints the one held. Setting
 * dates only stores them; a later load sends them. A print raises the printing flag first, and the
 * done callback given to the print helpers lowers it.
 */
#include "controller/advanced_reports/cash_flow_controller.h"

#include "data/model/cash_flow_statement.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include <QPointer>

void CashFlowController::setDateRange(const std::optional<QString>& start, const std::optional<QString>& end) {
    m_start = start;
    m_end = end;
    Q_EMIT changed();
}

// One picked date is enough to ignore the statement's period: with only a start picked, the end
// stays empty instead of being filled from the loaded data. With neither picked, an empty or
// absent period text becomes no date.
std::pair<std::optional<QString>, std::optional<QString>> CashFlowController::printedPeriod() const {
    if (m_start || m_end) return {m_start, m_end};
    const QVariantMap period = reportData().value(QStringLiteral("period")).toMap();
    const QString start = period.value(QStringLiteral("start")).toString();
    const QString end = period.value(QStringLiteral("end")).toString();
    return {start.isEmpty() ? std::nullopt : std::optional<QString>(start),
            end.isEmpty() ? std::nullopt : std::optional<QString>(end)};
}

void CashFlowController::getCashFlow() {
    const quint64 load = startLoad();
    m_store->cashFlow(startDate(), endDate(), sentBranch(), StoreReply<AnalysisRead>(this, [this, load](StoreAnswer<AnalysisRead> a) {
        finishLoad(load, a.value.status, a.value.data);
    }));
}

void CashFlowController::printReport() {
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<CashFlowController> self(this);
    const auto [start, end] = printedPeriod();
    // Both helper calls of a branch receive this callback, because the early return after an
    // unread statement does not lower the flag itself.
    const ReportPrintDone done = [self] {
        if (self) self->setPrinting(false);
    };
    // Each system's paper names its own company (and, online, the branch).
    const auto read = [this] { return CashFlowStatement::fromJson(cashFlowData()); };
    if (isOnline()) {
        std::optional<CashFlowStatement> statement = OnlineAdvancedPrintHelper::readForPrint(read, done);
        if (!statement) return;
        OnlineAdvancedPrintHelper::printCashFlow(std::move(*statement), start, end, printedBranch(), done);
        return;
    }
    std::optional<CashFlowStatement> statement = LocalAdvancedPrintHelper::readForPrint(read, done);
    if (!statement) return;
    LocalAdvancedPrintHelper::printCashFlow(std::move(*statement), start, end, std::nullopt, done);
}
