/*
 * Turns requests about cost centers into form fields for the server and reads the replies into
 * models, reports and refusal texts. Lists, saves and deletes go through a temporary
 * OnlineCostCentersData, while the two reports go through CostCenterReportService with their
 * address passed in. The callbacks capture the reply and plain values, not the store, so they do
 * not depend on the store still existing when an answer arrives.
 */
#include "data/data_source/remote/cost_centers/online_cost_centers_store.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/cost_centers/online_cost_centers_data.h"
#include "data/services/cost_center_report_service.h"

#include <QDebug>
#include <QJsonArray>
#include <QSet>

#include <exception>

namespace {

// Reads the rows under "data" in the server's order. A "data" that is absent or not an array gives
// an empty list. An exception from fromJson is not caught here, so callers wrap this in a try.
QList<CostCenterModel> centersOf(const CrudResult& r) {
    const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
    QList<CostCenterModel> centers;
    centers.reserve(data.size());
    for (const QJsonValue& v : data) centers.append(CostCenterModel::fromJson(v.toObject().toVariantMap()));
    return centers;
}

// The server's own words when it gives some, else `failed`.
QString refusalText(const CrudResult& r, const QString& failed, bool blankCounts) {
    const QJsonValue message = r.data.value(QStringLiteral("message"));
    if (!message.isString()) return failed;
    const QString text = message.toString();
    // blankCounts decides what happens to a message made only of spaces: with true it is returned
    // as it stands, with false it gives way to failed. An empty message gives failed either way.
    return (blankCounts ? text.isEmpty() : text.trimmed().isEmpty()) ? failed : text;
}

// A save's answer: no reply (its own error, else `failed`), a word other than
// "success" (the server's message, else `failed`), or done.
StoreAnswer<> saveAnswer(const CrudResult& r, const QString& failed) {
    if (!r.isSuccess()) return StoreAnswer<>::unreachable(r.status, r.error.isEmpty() ? failed : r.error);
    if (!CrudOutcome::succeeded(r.data)) return StoreAnswer<>::refused(refusalText(r, failed, true));
    return StoreAnswer<>::done();
}

// The fields both forms post, in the order the server reads them, after the
// form's own first field (the add's branch, the edit's id).
Crud::FormFields centerFields(const QString& firstName, const QString& firstValue, const CostCenterModel& c) {
    // Absent values are posted and not left out: no parent gives an empty parent_id, no level
    // gives "0". Only an is_active of exactly 1 goes out as "1", so a center whose flag is unset
    // is posted as "0".
    return {
        {firstName, firstValue},
        {QStringLiteral("code"), c.code},
        {QStringLiteral("name_ar"), c.name_ar},
        {QStringLiteral("name_en"), c.name_en.value_or(QString())},
        {QStringLiteral("parent_id"), c.parent_id ? QString::number(*c.parent_id) : QString()},
        {QStringLiteral("level"), QString::number(c.level.value_or(0))},
        {QStringLiteral("manager_name"), c.manager_name.value_or(QString())},
        {QStringLiteral("is_active"), c.is_active.value_or(0) == 1 ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("description"), c.description.value_or(QString())},
    };
}

}  // namespace

void OnlineCostCentersStore::centers(const std::optional<QString>& branch, StoreReply<QList<CostCenterModel>> reply) {
    using Answer = StoreAnswer<QList<CostCenterModel>>;
    // "all" and no branch both become an empty branch_id, and the field is still posted; a chosen
    // "3" goes out as "3".
    const QString branchId = branch && *branch != QLatin1String("all") ? *branch : QString();
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), branchId}};
    OnlineCostCentersData().getData(fields, reply.receiver(), [reply](const CrudResult& r) {
        // A reply whose word is not "success" counts as an empty list.
        const StatusRequest s = CrudOutcome::ofList(r, CrudOutcome::ListReading::emptyUnlessSuccess);
        // Tested before the line below, which would otherwise report an empty list as unreachable.
        if (s == StatusRequest::empty) return reply(Answer::empty());
        if (s != StatusRequest::success) return reply(Answer::unreachable(s));
        QList<CostCenterModel> centers;
        // Only the parsing sits inside the try, so an exception thrown by the reply's own handler
        // is not taken for an unreadable answer.
        try {
            centers = centersOf(r);
        } catch (const std::exception& e) {
            qWarning().noquote() << "cost centers: unreadable reply:" << QString::fromUtf8(e.what());
            return reply(Answer::refused(QString::fromUtf8(e.what())));
        }
        reply(Answer::done(std::move(centers)));
    });
}

void OnlineCostCentersStore::parents(const std::optional<QString>& branch, std::optional<qint64> editedId,
                                     StoreReply<QList<CostCenterModel>> reply) {
    using Answer = StoreAnswer<QList<CostCenterModel>>;
    // "admin" stands in only when the key is absent; a value that is stored but empty is sent as
    // it is.
    const QString userType =
        prefs().contains(QStringLiteral("userType")) ? prefs().getString(QStringLiteral("userType")) : QStringLiteral("admin");
    Crud::FormFields fields{{QStringLiteral("user_type"), userType}, {QStringLiteral("is_active"), QStringLiteral("1")}};
    // Without a branch the field is left out altogether, where centers posts an empty one.
    if (branch && !branch->isEmpty()) fields.append({QStringLiteral("branch_id"), *branch});
    OnlineCostCentersData().getActiveCostCenters(fields, reply.receiver(), [reply, editedId](const CrudResult& r) {
        if (!CrudOutcome::accepted(r)) return reply(Answer::refused({}));
        QList<CostCenterModel> all;
        try {
            all = centersOf(r);
        } catch (const std::exception& e) {
            qWarning().noquote() << "cost center parents: unreadable reply:" << QString::fromUtf8(e.what());
            return reply(Answer::unreachable(StatusRequest::failure, QString::fromUtf8(e.what())));
        }
        // The edited center and everything below it would close a loop.
        QSet<qint64> excluded;
        // With center 1 above 2 and 2 above 3, editing 2 excludes 2 and 3 and leaves 1 on offer.
        // For a new center editedId is empty, so nothing is excluded.
        if (editedId) excluded = CostCenterModel::subtreeOf(all, *editedId);
        QList<CostCenterModel> parents;
        // A row without an id cannot be matched against the excluded set and is kept. The test for
        // a missing id must come first, since *c.id needs a value.
        for (const CostCenterModel& c : all)
            if (!c.id || !excluded.contains(*c.id)) parents.append(c);
        reply(Answer::done(std::move(parents)));
    });
}

void OnlineCostCentersStore::add(const CostCenterModel& center, const QString& branch, StoreReply<> reply) {
    // The fallback text is made before the request goes out and travels with the callback, so it
    // keeps the language in use when the save began. The same holds for edit.
    const QString failed = translateDatabase("فشل إضافة المركز", "Failed to add cost center");
    OnlineCostCentersData().addData(centerFields(QStringLiteral("branch_id"), branch, center), reply.receiver(),
                                    [reply, failed](const CrudResult& r) { reply(saveAnswer(r, failed)); });
}

void OnlineCostCentersStore::edit(const CostCenterModel& center, StoreReply<> reply) {
    const QString failed = translateDatabase("فشل تعديل المركز", "Failed to update cost center");
    // A center without an id is posted with an empty id and not stopped here.
    OnlineCostCentersData().editData(centerFields(QStringLiteral("id"), center.id ? QString::number(*center.id) : QString(), center),
                                     reply.receiver(), [reply, failed](const CrudResult& r) { reply(saveAnswer(r, failed)); });
}

void OnlineCostCentersStore::remove(const QString& id, StoreReply<> reply) {
    OnlineCostCentersData().deleteData({{QStringLiteral("id"), id}}, reply.receiver(), [reply](const CrudResult& r) {
        const QString failed = translateDatabase("فشل حذف المركز", "Failed to delete cost center");
        // A failed request shows the fixed text and leaves r.error aside, unlike saveAnswer, which
        // prefers the request's own error.
        if (!r.isSuccess()) return reply(StoreAnswer<>::unreachable(r.status, failed));
        if (CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<>::done());
        // With false, a server message of only spaces is replaced by the fixed text, so the user
        // does not get a blank refusal.
        reply(StoreAnswer<>::refused(refusalText(r, failed, false)));
    });
}

void OnlineCostCentersStore::report(qint64 centerId, const QString& start, const QString& end,
                                    StoreReply<CostCenterReport> reply) {
    CostCenterReportService::getOnlineReport(
        AppLink::costCentersReport(), centerId, start, end, reply.receiver(), [reply](const QVariantMap& data) {
            // The service hands over a map and no status, so whatever the cause of an empty map,
            // it is answered as empty.
            if (data.isEmpty()) return reply(StoreAnswer<CostCenterReport>::empty());
            CostCenterReport report;
            // An exception from the reading becomes a refusal that carries its text, and does not
            // escape from the callback.
            try {
                report = CostCenterReport::read(data);
            } catch (const std::exception& e) {
                return reply(StoreAnswer<CostCenterReport>::refused(QStringLiteral("❌ خطأ في تقرير المركز الأونلاين: ") +
                                                                     QString::fromUtf8(e.what())));
            }
            reply(StoreAnswer<CostCenterReport>::done(std::move(report)));
        });
}

void OnlineCostCentersStore::performance(const std::optional<QString>& branch, const QString& start, const QString& end,
                                         StoreReply<CostCentersPerformance> reply) {
    CostCenterReportService::getAllCentersPerformanceOnline(
        AppLink::costCentersPerformance(), branch, start, end, reply.receiver(), [reply](const QVariantMap& data) {
            const QVariant centers = data.value(QStringLiteral("centers"));
            // An absent or null "centers" means there is nothing to show, but an empty list
            // passes: {"centers": []} is answered as done, with no rows and the totals that came
            // with it.
            if (data.isEmpty() || !centers.isValid() || centers.isNull())
                return reply(StoreAnswer<CostCentersPerformance>::empty());
            CostCentersPerformance p;
            // Rows stay raw maps, so reading their columns is left to whoever uses p.rows. The
            // totals below come from their own keys and are not summed from these rows.
            for (const QVariant& v : centers.toList()) p.rows.append(v.toMap());
            p.totalRevenue = JsonRead::safeDouble(data.value(QStringLiteral("total_revenue")));
            p.totalExpenses = JsonRead::safeDouble(data.value(QStringLiteral("total_expenses")));
            p.netIncome = JsonRead::safeDouble(data.value(QStringLiteral("net_income")));
            reply(StoreAnswer<CostCentersPerformance>::done(std::move(p)));
        });
}
