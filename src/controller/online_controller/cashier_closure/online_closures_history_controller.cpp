#include "controller/online_controller/cashier_closure/online_closures_history_controller.h"

#include "data/data_source/remote/company_info/company_info_remote.h"
#include "helper/closure_print/closure_figures.h"
#include "helper/closure_print/closure_report_print.h"

#include <QPointer>

OnlineClosuresHistoryControllerImp::OnlineClosuresHistoryControllerImp(QObject* parent)
    : ClosuresHistoryControllerBase(parent) {
    setObjectName(QStringLiteral("OnlineClosuresHistoryControllerImp"));
}

void OnlineClosuresHistoryControllerImp::onInit() {
    loadCompanyInfo();
    ClosuresHistoryControllerBase::onInit();
}

void OnlineClosuresHistoryControllerImp::loadCompanyInfo() {
    QPointer<OnlineClosuresHistoryControllerImp> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString&) {
        if (self && info) self->companyInfo = info;
    });
}

QString OnlineClosuresHistoryControllerImp::_formatMoney(const QVariant& value) {
    return ClosureFigures::money(ClosureFigures::number(value));
}

void OnlineClosuresHistoryControllerImp::printWithCompany(const QVariantMap& record, const QString& id,
                                                          std::function<void()> done) {
    ClosureReportPrint::onlineCompany(companyInfo, this, [record, id, done](const ClosureReportPrint::Company& c) {
        ClosureReportPrint::print(record, id, c, [done](bool) { done(); });
    });
}
