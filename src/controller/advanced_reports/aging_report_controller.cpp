#include "controller/advanced_reports/aging_report_controller.h"

#include "core/functions/console_print.h"
#include "core/services/report_read/report_read.h"
#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "data/model/aging_report.h"
#include "documents/report_docs/local_advanced_print_helper.h"

#include <QPointer>

void AgingReportController::setAsOfDate(const QString& date) {
    m_asOfDate = date;
    Q_EMIT changed();
}

QString AgingReportController::consoleTag() const {
    return m_customers ? QStringLiteral("❌ getCustomersAging: ") : QStringLiteral("❌ getSuppliersAging: ");
}

void LocalAgingController::getData() {
    const quint64 load = startLoad();
    const std::optional<QString> asOf = asOfDate();
    const bool customers = isCustomers();
    ReportRead::run(
        this,
        [asOf, customers](QSqlDatabase& db) {
            return QVariant(customers ? LocalAgingReportsHelper::getCustomersAging(db, asOf)
                                      : LocalAgingReportsHelper::getSuppliersAging(db, asOf));
        },
        [this, load](const ReportRead::Result& r) {
            if (!isCurrent(load)) return;
            if (!r.ok()) {
                Console::print(consoleTag() + r.error);
                finishLoad(load, StatusRequest::failure);
                return;
            }
            finishLoad(load, StatusRequest::success, r.value.toMap());
        });
}

void LocalAgingController::printReport() {
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<LocalAgingController> self(this);
    auto done = [self] {
        if (self) self->setPrinting(false);
    };
    AgingReport report = AgingReport::fromJson(agingData(), isCustomers());
    if (isCustomers()) LocalAdvancedPrintHelper::printCustomersAging(std::move(report), asOfDate(), std::nullopt, done);
    else LocalAdvancedPrintHelper::printSuppliersAging(std::move(report), asOfDate(), std::nullopt, done);
}
