#include "controller/local_controller/cashier_closure/local_closures_history_controller.h"

#include "helper/closure_print/closure_report_print.h"

LocalClosuresHistoryControllerImp::LocalClosuresHistoryControllerImp(QObject* parent)
    : ClosuresHistoryControllerBase(parent) {
    setObjectName(QStringLiteral("LocalClosuresHistoryControllerImp"));
}

void LocalClosuresHistoryControllerImp::printWithCompany(const QVariantMap& record, const QString& id,
                                                         std::function<void()> done) {
    ClosureReportPrint::print(record, id, ClosureReportPrint::localCompany(), [done](bool) { done(); });
}
