#include "controller/advanced_reports/cash_flow_controller.h"

#include "core/functions/app_clock.h"

#include "core/functions/console_print.h"
#include "core/services/report_read/report_read.h"
#include "data/domain/local_cash_flow_helper/local_cash_flow_helper.h"
#include "data/model/cash_flow_statement.h"
#include "documents/report_docs/local_advanced_print_helper.h"

#include <QDateTime>
#include <QPointer>

void CashFlowController::setDateRange(const std::optional<QString>& start, const std::optional<QString>& end) {
    m_start = start;
    m_end = end;
    Q_EMIT changed();
}

std::pair<std::optional<QString>, std::optional<QString>> CashFlowController::printedPeriod() const {
    if (m_start || m_end) return {m_start, m_end};
    const QVariantMap period = reportData().value(QStringLiteral("period")).toMap();
    const QString start = period.value(QStringLiteral("start")).toString();
    const QString end = period.value(QStringLiteral("end")).toString();
    return {start.isEmpty() ? std::nullopt : std::optional<QString>(start),
            end.isEmpty() ? std::nullopt : std::optional<QString>(end)};
}

void LocalCashFlowControllerImp::getCashFlow() {
    const quint64 load = startLoad();
    const QDateTime now = AppClock::now();
    const QString start = startDate().value_or(now.addSecs(-31536000).toString(Qt::ISODate).section(QLatin1Char('T'), 0, 0));
    const QString end = endDate().value_or(now.toString(Qt::ISODate).section(QLatin1Char('T'), 0, 0));
    ReportRead::run(
        this, [start, end](QSqlDatabase& db) { return QVariant(LocalCashFlowHelper::calculateCashFlow(db, start, end)); },
        [this, load](const ReportRead::Result& r) {
            if (!isCurrent(load)) return;
            if (!r.ok()) {
                Console::print(QStringLiteral("❌ getCashFlow: ") + r.error);
                finishLoad(load, StatusRequest::failure);
                return;
            }
            finishLoad(load, StatusRequest::success, r.value.toMap());
        });
}

void LocalCashFlowControllerImp::printReport() {
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<LocalCashFlowControllerImp> self(this);
    const auto [start, end] = printedPeriod();
    const ReportPrintDone done = [self] {
        if (self) self->setPrinting(false);
    };
    std::optional<CashFlowStatement> statement =
        LocalAdvancedPrintHelper::readForPrint([this] { return CashFlowStatement::fromJson(cashFlowData()); }, done);
    if (!statement) return;
    LocalAdvancedPrintHelper::printCashFlow(std::move(*statement), start, end, std::nullopt, done);
}
