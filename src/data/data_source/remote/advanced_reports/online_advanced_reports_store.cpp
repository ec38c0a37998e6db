/*
 * Fetches the aging, cash flow and tax reports and works out the tax figures. Aging and cash flow
 * share postReport, which hands back the reply's "data" as a raw map; tax posts by itself because
 * readFigures has to turn its reply into typed figures and rows. The three kinds of load have a
 * counter each: a call takes the next number, and a server reply whose number is no longer the
 * latest is dropped, so an older request cannot overwrite a newer one.
 */
#include "data/data_source/remote/advanced_reports/online_advanced_reports_store.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"
#include "core/services/my_services.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Appends the rows found under key to out. A missing or null list counts as no rows and succeeds,
// while any other value that is not a list fails. Rows read before a bad one stay in out, so a
// caller must not use it after false. why may be null and is written only on failure.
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

void OnlineAdvancedReportsStore::postReport(const QString& address, const Crud::FormFields& fields,
                                            const QString& notObjectMessage, std::function<bool()> isCurrent,
                                            StoreReply<AnalysisRead> reply) {
    using A = StoreAnswer<AnalysisRead>;
    Crud* crud = Crud::get();
    // Without a registered client the failure is answered at once, before isCurrent is ever asked.
    if (!crud) return reply(A::done({StatusRequest::failure, {}}));
    crud->postDataInOrder(address, fields, reply.receiver(),
                          [notObjectMessage, isCurrent = std::move(isCurrent), reply](const CrudResult& r) {
                              // Comes before the other checks so that even a late failure is
                              // ignored. With loads 1 and 2 sent, the reply to 1 compares 1 with 2
                              // and ends here; its StoreReply is not called, and only load 2
                              // answers.
                              if (!isCurrent()) return;
                              if (!r.isSuccess()) return reply(A::done({r.status, {}}));
                              // A reply that arrived without success is reported as empty, whereas
                              // a transport failure above keeps its own status and a malformed
                              // "data" below is a failure.
                              if (!CrudOutcome::succeeded(r.data)) return reply(A::done({StatusRequest::empty, {}}));
                              const QJsonValue data = r.data.value(QStringLiteral("data"));
                              if (!data.isObject()) {
                                  Console::print(notObjectMessage);
                                  return reply(A::done({StatusRequest::failure, {}}));
                              }
                              reply(A::done({StatusRequest::success, data.toObject().toVariantMap()}));
                          });
}

void OnlineAdvancedReportsStore::aging(bool customers, const std::optional<QString>& asOf, const QString& branchId,
                                       AgingRows&, StoreReply<AnalysisRead> reply) {
    // Without a date, as_of_date is still sent, as empty text.
    const Crud::FormFields fields{
        {QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
        {QStringLiteral("branch_id"), branchId},
        {QStringLiteral("as_of_date"), asOf.value_or(QString())},
    };
    const QString address = customers ? AppLink::advancedReportsCustomersAging() : AppLink::advancedReportsSuppliersAging();
    const QString tag = customers ? QStringLiteral("❌ getCustomersAging: ") : QStringLiteral("❌ getSuppliersAging: ");
    // Customers and suppliers share this counter, so asking for one drops a pending reply of the
    // other. The number is copied into the check, while m_agingLoad is read when the reply comes.
    const quint64 load = ++m_agingLoad;
    postReport(address, fields, tag + QStringLiteral("\"data\" is not an object"),
               [this, load] { return load == m_agingLoad; }, std::move(reply));
}

void OnlineAdvancedReportsStore::cashFlow(const std::optional<QString>& start, const std::optional<QString>& end,
                                          const QString& branchId, StoreReply<AnalysisRead> reply) {
    const Crud::FormFields fields{
        {QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
        {QStringLiteral("branch_id"), branchId},
        {QStringLiteral("start_date"), start.value_or(QString())},
        {QStringLiteral("end_date"), end.value_or(QString())},
    };
    // Counted apart from aging and tax, so loading the cash flow leaves their pending replies
    // valid.
    const quint64 load = ++m_cashLoad;
    postReport(AppLink::advancedReportsCashFlow(), fields,
               QStringLiteral("❌ getCashFlow: \"data\" is missing or not an object"),
               [this, load] { return load == m_cashLoad; }, std::move(reply));
}

bool OnlineAdvancedReportsStore::readFigures(const QJsonValue& value, TaxReportFigures& f, QString* why) {
    // A missing or null "data" is accepted: toObject then gives an empty object, no rows are added
    // and the read succeeds. Only a value of another type, such as a list or text, is refused.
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
    // The returns' tax is the sum of both sides and salesLessPurchases their difference, so half
    // of the two added is the sales side. With output 150, input 60, returns 20 and net 80 the
    // difference is 150 - 60 - 80 = 10, giving (20 + 10) / 2 = 15 for sales returns and 20 - 15 =
    // 5 for purchase returns; (150 - 15) - (60 - 5) is 80 again.
    f.salesReturnsTax = Money::round((f.returnsTax + salesLessPurchases) / 2.0);
    // Taken as the remainder after the rounded sales side, not halved by itself, so that rounding
    // does not pull the sum of the two away from returnsTax.
    f.purchaseReturnsTax = Money::round(f.returnsTax - f.salesReturnsTax);
    // Stops at the first list that cannot be read, so why names that list and the later ones are
    // left unread.
    return onlineTaxRows(data, "sales", f.salesRows, why) && onlineTaxRows(data, "purchases", f.purchaseRows, why) &&
           onlineTaxRows(data, "returns", f.returnRows, why);
}

void OnlineAdvancedReportsStore::tax(const QString& from, const QString& to, const QString& branchId,
                                     StoreReply<TaxRead> reply) {
    using A = StoreAnswer<TaxRead>;
    // Taken before the client is looked up, so a call that fails at once still makes an older
    // pending reply stale.
    const quint64 load = ++m_taxLoad;
    Crud* crud = Crud::get();
    if (!crud) return reply(A::done({StatusRequest::failure, std::nullopt}));
    const Crud::FormFields fields{
        {QStringLiteral("branch_id"), branchId},
        {QStringLiteral("user_id"), prefs().getString(QStringLiteral("id"))},
        {QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
        {QStringLiteral("from_date"), from},
        {QStringLiteral("to_date"), to},
        {QStringLiteral("source"), QStringLiteral("journal")},
    };
    crud->postDataInOrder(AppLink::taxReport(), fields, reply.receiver(), [this, load, reply](const CrudResult& r) {
        if (load != m_taxLoad) return;
        if (!r.isSuccess()) return reply(A::done({r.status, std::nullopt}));
        // Unlike in postReport, an answer without success is a failure here and not an empty
        // report.
        if (!CrudOutcome::succeeded(r.data)) return reply(A::done({StatusRequest::failure, std::nullopt}));
        TaxReportFigures f;
        QString why;
        // f is local and handed on only after a true result, so figures filled in before a bad row
        // list do not reach the caller.
        if (!readFigures(r.data.value(QStringLiteral("data")), f, &why)) {
            Console::print(QStringLiteral("Online Tax Report Error: ") + why);
            return reply(A::done({StatusRequest::failure, std::nullopt}));
        }
        reply(A::done({StatusRequest::success, f}));
    });
}
