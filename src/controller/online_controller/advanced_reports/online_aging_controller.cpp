#include "controller/online_controller/advanced_reports/online_aging_controller.h"

#include "controller/online_controller/advanced_reports/online_report_branch.h"
#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"
#include "helper/print/online_advanced_print_helper.h"

#include <QJsonObject>
#include <QPointer>

void OnlineAgingController::onInit() {
    QPointer<OnlineAgingController> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (self) self->getData();
    });
}

void OnlineAgingController::filterByBranch(const QString& branchId) {
    m_selectedBranch = branchId;
    getData();
}

void OnlineAgingController::getData() {
    const quint64 load = startLoad();
    Crud* crud = Crud::get();
    if (!crud) {
        finishLoad(load, StatusRequest::failure);
        return;
    }
    const Crud::FormFields fields{
        {QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
        {QStringLiteral("branch_id"), OnlineReportBranch::sent(m_branches, m_selectedBranch)},
        {QStringLiteral("as_of_date"), asOfDate().value_or(QString())},
    };
    const QString address = isCustomers() ? AppLink::advancedReportsCustomersAging() : AppLink::advancedReportsSuppliersAging();
    crud->postDataInOrder(address, fields, this, [this, load](const CrudResult& r) {
        if (!isCurrent(load)) return;
        if (!r.isSuccess()) {
            finishLoad(load, r.status);
            return;
        }
        if (r.data.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            finishLoad(load, StatusRequest::empty);
            return;
        }
        const QJsonValue data = r.data.value(QStringLiteral("data"));
        if (!data.isObject()) {
            Console::print(consoleTag() + QStringLiteral("\"data\" is not an object"));
            finishLoad(load, StatusRequest::failure);
            return;
        }
        finishLoad(load, StatusRequest::success, data.toObject().toVariantMap());
    });
}

void OnlineAgingController::printReport() {
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<OnlineAgingController> self(this);
    auto done = [self] {
        if (self) self->setPrinting(false);
    };
    const std::optional<QString> branch = OnlineReportBranch::printedName(m_branches, m_selectedBranch);
    if (isCustomers()) OnlineAdvancedPrintHelper::printCustomersAging(agingData(), asOfDate(), branch, done);
    else OnlineAdvancedPrintHelper::printSuppliersAging(agingData(), asOfDate(), branch, done);
}
