/*
 * Holds one closing for the report page and prints it. The closing comes from the route's
 * arguments, while the company information arrives later from its own request, so the page can
 * show figures before it is known. Printing turns the stored map into a ClosureRecord, obtains the
 * company details and then prints.
 */
#include "controller/online_controller/cashier_closure/online_cashier_closure_report_controller.h"

#include "core/class/navigator.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "documents/closure_print/closure_report_print.h"

#include <QPointer>

OnlineCashierClosureReportController::OnlineCashierClosureReportController(QObject* parent)
    : ClosureReportControllerBase(parent) {
    setObjectName(QStringLiteral("OnlineCashierClosureReportController"));
}

void OnlineCashierClosureReportController::onInit() {
    loadCompanyInfo();
    readArguments(Navigator::get() ? Navigator::get()->arguments() : QVariant());
}

// Old figures are cleared first, so arguments without a closure_data map leave an empty record
// instead of the previous report's.
void OnlineCashierClosureReportController::readArguments(const QVariant& args) {
    const QVariantMap map = args.toMap();
    closureData.clear();
    const QVariant data = map.value(QStringLiteral("closure_data"));
    if (data.typeId() == QMetaType::QVariantMap) closureData = data.toMap();
    closureId = map.value(QStringLiteral("closure_id"));
    branchName = map.value(QStringLiteral("branch_name")).toString();
}

void OnlineCashierClosureReportController::loadCompanyInfo() {
    QPointer<OnlineCashierClosureReportController> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString&) {
        if (self && info) self->companyInfo = info;
    });
}

QString OnlineCashierClosureReportController::shownClosureId() const {
    if (!closureId.isValid() || closureId.isNull()) return QString();
    return closureId.toString();
}

// Record and id are copied before the company details are asked for, so a later readArguments
// cannot change a printout under way. done runs whatever the print's result.
void OnlineCashierClosureReportController::runPrint(std::function<void()> done) {
    const ClosureRecord record = ClosureRecord::of(closureData);
    const QString id = shownClosureId();
    ClosureReportPrint::onlineCompany(companyInfo, this, [record, id, done](const ClosureReportPrint::Company& c) {
        ClosureReportPrint::print(record, id, c, [done](bool) { done(); });
    });
}
