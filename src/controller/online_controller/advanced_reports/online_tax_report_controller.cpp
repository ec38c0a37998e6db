/*
 * Loads the VAT report from the server and turns the reply into TaxReportFigures. Opening the
 * screen, or picking a branch, leads to loadReport, which takes a load number from startLoad and
 * posts the branch, user and date range. The reply goes through three gates (request, reply
 * status, readFigures) and each way out of a current load ends in finishLoad with the same number.
 * Printing takes its company header separately, through withCompany.
 */
#include "controller/online_controller/advanced_reports/online_tax_report_controller.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/functions/money.h"
#include "core/services/my_services.h"
#include "data/model/tax_report_figures.h"
#include "documents/report_docs/online_advanced_print_helper.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {

// Appends the rows found under one key to out. A missing or null list counts as no rows and
// succeeds; any other non-list, or a row that is not an object, fails with the reason in why. Rows
// read before a bad one stay in out, so a caller must discard out on false.
template <typename Row>
bool onlineTaxRows(const QJsonObject& data, const char* key, QList<Row>& out, QString* why) {
    const QJsonValue v = data.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) return true;
    if (!v.isArray()) {
        if (why) *why = QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key));
        return false;
    }
    for (const QJsonValue& item : v.toArray()) {
        if (!item.isObject()) {
            if (why) *why = QStringLiteral("a row of \"%1\" is not an object").arg(QLatin1String(key));
            return false;
        }
        out.append(Row::fromJson(item.toObject().toVariantMap()));
    }
    return true;
}

}  // namespace

void OnlineTaxReportControllerImp::onInit() {
    // The branches may arrive after the screen has closed; the QPointer turns null then and the
    // callback does nothing.
    QPointer<OnlineTaxReportControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (self) self->loadReport();
    });
}

void OnlineTaxReportControllerImp::onBranchPicked(const QString& value) {
    m_branches.onBranchChanged(value == BranchesMixin::kAll ? std::nullopt : std::optional<QString>(value));
    loadReport();
}

// Missing or null data is accepted and read as an empty object, which leaves the three row lists
// as they were. Only a value of another type is refused.
bool OnlineTaxReportControllerImp::readFigures(const QJsonValue& value, TaxReportFigures& f, QString* why) {
    if (!value.isUndefined() && !value.isNull() && !value.isObject()) {
        if (why) *why = QStringLiteral("\"data\" is not an object");
        return false;
    }
    const QJsonObject data = value.toObject();
    f.outputTax = JsonRead::safeDouble(data.value(QStringLiteral("output_tax")).toVariant());
    f.inputTax = JsonRead::safeDouble(data.value(QStringLiteral("input_tax")).toVariant());
    f.returnsTax = JsonRead::safeDouble(data.value(QStringLiteral("returns_tax")).toVariant());
    f.netTax = JsonRead::safeDouble(data.value(QStringLiteral("net_tax")).toVariant());
    // The server sends the returns' tax as one figure; its net, (output -
    // sales returns) - (input - purchase returns), tells how much of it
    // lowered each side, so the screen's cards give the server's own net.
    const double salesLessPurchases = f.outputTax - f.inputTax - f.netTax;
    // Solves two equations: the two parts add up to returnsTax, and their difference is output -
    // input - net. With output 100, input 40, returns 15 and net 55 the difference is 5, so sales
    // returns are (15 + 5) / 2 = 10 and purchase returns 5; (100 - 10) - (40 - 5) gives 55 again.
    f.salesReturnsTax = Money::round((f.returnsTax + salesLessPurchases) / 2.0);
    // Taken as the remainder, not from its own formula, so that rounding cannot pull the two parts
    // away from returnsTax.
    f.purchaseReturnsTax = Money::round(f.returnsTax - f.salesReturnsTax);
    // The && stops at the first list that fails, so why describes that one.
    return onlineTaxRows(data, "sales", f.salesRows, why) && onlineTaxRows(data, "purchases", f.purchaseRows, why) &&
           onlineTaxRows(data, "returns", f.returnRows, why);
}

void OnlineTaxReportControllerImp::loadReport() {
    const quint64 load = startLoad();
    Crud* crud = Crud::get();
    if (!crud) {
        finishLoad(load, StatusRequest::failure, nullptr);
        return;
    }
    // With no branch selected, branch_id is still sent, as empty text.
    const Crud::FormFields fields{
        {QStringLiteral("branch_id"), m_branches.selectedBranchId().value_or(QString())},
        {QStringLiteral("user_id"), prefs().getString(QStringLiteral("id"))},
        {QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
        {QStringLiteral("from_date"), fromText()},
        {QStringLiteral("to_date"), toText()},
        {QStringLiteral("source"), QStringLiteral("journal")},
    };
    crud->postDataInOrder(AppLink::taxReport(), fields, this, [this, load](const CrudResult& r) {
        // A later load has taken over, so this reply must touch neither the figures nor the
        // status.
        if (!isCurrent(load)) return;
        if (!r.isSuccess()) {
            finishLoad(load, r.status, nullptr);
            return;
        }
        if (!CrudOutcome::succeeded(r.data)) {
            finishLoad(load, StatusRequest::failure, nullptr);
            return;
        }
        // The figures live in this callback's frame, so the pointer given to finishLoad is valid
        // only during that call.
        TaxReportFigures f;
        QString why;
        if (!readFigures(r.data.value(QStringLiteral("data")), f, &why)) {
            Console::print(QStringLiteral("Online Tax Report Error: ") + why);
            finishLoad(load, StatusRequest::failure, nullptr);
            return;
        }
        finishLoad(load, StatusRequest::success, &f);
    });
}

void OnlineTaxReportControllerImp::withCompany(std::function<void(std::optional<CompanyInfoModel>)> next) {
    OnlineAdvancedPrintHelper::loadCompanyInfo([next] {
        // With no company held, an empty one is passed on, so next receives a value here and not
        // nullopt.
        CompanyInfoModel company = OnlineAdvancedPrintHelper::heldCompanyInfo().value_or(CompanyInfoModel{});
        // The header names the server's company by its Arabic name, blank
        // when it has none, and never by the local database's.
        company.nameAr = company.nameAr.value_or(QString());
        next(company);
    });
}
