/*
 * Closes, reopens and locks periods through the server and fetches their summaries and log. The
 * three changes share periodAction, which sends the request, records the action in the audit trail
 * once the server accepts it, and then calls done. The reads go straight to the data source and
 * answer with an empty map or list on failure. Results arrive through callbacks after the methods
 * have returned.
 */
#include "data/domain/period_closing/online_period_closing_helper.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/periods/online_periods_data.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/online_audit_trail_helper.h"

#include <QJsonArray>
#include <QPointer>

namespace {

// Empty text when MyServices is not registered; the request is then sent with an empty user_id.
QString signedInUserId() {
    MyServices* services = Services::find<MyServices>();
    return services ? services->sharedPreferences().getString(QStringLiteral("id")) : QString();
}

// Asks whether the server accepted the action, which goes further than r.isSuccess(): a request
// can succeed and its reply still be a refusal with a message.
bool isSuccess(const CrudResult& r) {
    return CrudOutcome::accepted(r);
}

// Prefers the error's own text and falls back to a text for the status, so a failure without
// details still gets a message.
QString failureText(const CrudResult& r) {
    if (!r.error.isEmpty()) return r.error;
    return statusRequestText(r.status);
}

// Same keys as the local helper's failure, so a caller can read both alike.
QVariantMap refused(const QString& message) {
    return {{QStringLiteral("success"), false}, {QStringLiteral("message"), message}};
}

// close, reopen and lock: the post, the audit record on success, the result.
void periodAction(const char* action, const QString& branchId, qint64 periodId, QVariantMap fields,
                  const QString& defaultMessage, std::function<QString(const QJsonObject&)> description,
                  std::function<QVariantMap(const QJsonObject&)> success, QObject* receiver,
                  OnlinePeriodClosingHelper::MapDone done) {
    // The ids are sent as text. Both inserts overwrite entries of the same name that the caller
    // put into fields.
    fields.insert(QStringLiteral("period_id"), QString::number(periodId));
    fields.insert(QStringLiteral("user_id"), signedInUserId());
    // Turns null when the receiver is destroyed. It is checked after the audit step, which is not
    // given the receiver. A success is delivered only to a living receiver, so a null one would
    // never hear of it.
    QPointer<QObject> guard(receiver);
    // Captures by copy, since it runs after periodAction has returned. For action only the pointer
    // is copied, so it must be a string literal, as it is in the three callers.
    auto reply = [=](const CrudResult& r) {
        // A request that failed has no reply to read, so its text comes from the result itself and
        // is also written to the console. A refusal by the server, below, is only passed on.
        if (!r.isSuccess()) {
            const QString why = failureText(r);
            JsonRead::console(QStringLiteral("❌ period ") + QLatin1String(action) + QStringLiteral(": ") + why);
            if (done) done(refused(why));
            return;
        }
        if (!isSuccess(r)) {
            const QJsonValue message = r.data.value(QStringLiteral("message"));
            // A non-empty string is shown as it came. A missing or null message gives way to
            // defaultMessage, and a value of another type, such as a number, is turned into text.
            const QString text = message.isString() && !message.toString().isEmpty() ? message.toString()
                                 : message.isUndefined() || message.isNull()         ? defaultMessage
                                                                                     : JsonRead::textOf(message.toVariant());
            if (done) done(refused(text));
            return;
        }
        // The result is built first but handed over only from the audit step's callback, so done
        // runs after that step. The callback carries no outcome, so the answer does not tell how
        // the audit record fared.
        const QVariantMap result = success(r.data);
        OnlineAuditTrailHelper::logAction(QString::fromLatin1(action), branchId, description(r.data), periodId,
                                          [guard, done, result] {
                                              if (guard && done) done(result);
                                          });
    };
    OnlinePeriodsData& data = OnlinePeriodClosingHelper::_onlinePeriodsData();
    const QString a = QString::fromLatin1(action);
    // Any action other than "close" and "reopen" ends up as a lock, so a new action needs its own
    // branch here.
    if (a == QLatin1String("close")) data.closePeriod(fields, receiver, reply);
    else if (a == QLatin1String("reopen")) data.reopenPeriod(fields, receiver, reply);
    else data.lockPeriod(fields, receiver, reply);
}

QVariantMap summaryFields(const QString& branchId, int fiscalYear) {
    return {{QStringLiteral("fiscal_year"), QString::number(fiscalYear)}, {QStringLiteral("branch_id"), branchId}};
}

}  // namespace

OnlinePeriodsData& OnlinePeriodClosingHelper::_onlinePeriodsData() {
    // Made at first use; the Crud is looked up per request, since tests and
    // a change of server register a new one.
    static OnlinePeriodsData data(nullptr);
    // Each call overwrites the one shared object, so a reference kept from an earlier call sees
    // the new Crud too.
    data = OnlinePeriodsData(Crud::get());
    return data;
}

void OnlinePeriodClosingHelper::closePeriod(const QString& branchId, qint64 periodId, QObject* receiver, MapDone done) {
    periodAction(
        "close", branchId, periodId, {}, QStringLiteral("فشل إقفال الفترة"),
        [](const QJsonObject& reply) {
            // The net income may come as text or as a number. Text is kept as sent, and a missing
            // or null value leaves the end of the audit text blank.
            const QJsonValue net = reply.value(QStringLiteral("net_income"));
            return QStringLiteral("إقفال فترة محاسبية - صافي الدخل: ") +
                   (net.isUndefined() || net.isNull() ? QString()
                    : net.isString()                  ? net.toString()
                                                      : JsonRead::textOf(net.toVariant()));
        },
        [](const QJsonObject& reply) {
            // The values are passed on as the server sent them, not rounded or converted; a
            // missing key gives an invalid QVariant.
            return QVariantMap{{QStringLiteral("success"), true},
                               {QStringLiteral("netIncome"), reply.value(QStringLiteral("net_income")).toVariant()},
                               {QStringLiteral("journalEntryId"), reply.value(QStringLiteral("journal_entry_id")).toVariant()}};
        },
        receiver, std::move(done));
}

// The reason goes both to the server and into the audit text. It is used as given: an empty one is
// not replaced here.
void OnlinePeriodClosingHelper::reopenPeriod(const QString& branchId, qint64 periodId, const QString& reason,
                                             QObject* receiver, MapDone done) {
    periodAction(
        "reopen", branchId, periodId, {{QStringLiteral("reason"), reason}}, QStringLiteral("فشل إعادة فتح الفترة"),
        [reason](const QJsonObject&) { return QStringLiteral("إعادة فتح فترة محاسبية - السبب: ") + reason; },
        [](const QJsonObject&) { return QVariantMap{{QStringLiteral("success"), true}}; }, receiver, std::move(done));
}

// Nothing is read from the reply beyond its acceptance, so the audit text and the result are
// fixed.
void OnlinePeriodClosingHelper::lockPeriod(const QString& branchId, qint64 periodId, QObject* receiver, MapDone done) {
    periodAction(
        "lock", branchId, periodId, {}, QStringLiteral("فشل القفل النهائي"),
        [](const QJsonObject&) { return QStringLiteral("قفل نهائي للفترة المحاسبية"); },
        [](const QJsonObject&) { return QVariantMap{{QStringLiteral("success"), true}}; }, receiver, std::move(done));
}

// Fetches the summary of the whole year and picks the period out of it, so fiscalYear must be the
// year the period belongs to. An empty map stands for a failed request, a refusal and a period not
// in the list alike.
void OnlinePeriodClosingHelper::getPeriodSummary(const QString& branchId, int fiscalYear, qint64 periodId,
                                                 QObject* receiver, MapDone done) {
    _onlinePeriodsData().getPeriodsSummary(summaryFields(branchId, fiscalYear), receiver, [=](const CrudResult& r) {
        if (!isSuccess(r)) {
            if (!r.isSuccess()) JsonRead::console(QStringLiteral("❌ period summary: ") + failureText(r));
            if (done) done({});
            return;
        }
        const QString wanted = QString::number(periodId);
        for (const QJsonValue& v : r.data.value(QStringLiteral("periods")).toArray()) {
            const QJsonObject entry = v.toObject();
            const QJsonValue id = entry.value(QStringLiteral("id"));
            const QString idText = id.isString() ? id.toString() : JsonRead::textOf(id.toVariant());
            // The id may be text or a number. For period 7, "7" matches as text, and a JSON number
            // 7 also matches by value, whatever text it would be turned into.
            if (idText == wanted || (id.isDouble() && JsonRead::safeDouble(id.toVariant()) == double(periodId))) {
                if (done) done(entry.toVariantMap());
                return;
            }
        }
        if (done) done({});
    });
}

void OnlinePeriodClosingHelper::getFiscalYearSummary(const QString& branchId, int fiscalYear, QObject* receiver,
                                                     MapDone done) {
    _onlinePeriodsData().getPeriodsSummary(summaryFields(branchId, fiscalYear), receiver, [=](const CrudResult& r) {
        if (!r.isSuccess()) JsonRead::console(QStringLiteral("❌ fiscal year summary: ") + failureText(r));
        // The reply is passed on whole, with the server's own keys, unlike the local helper's list
        // of one map per period.
        if (done) done(isSuccess(r) ? r.data.toVariantMap() : QVariantMap());
    });
}

void OnlinePeriodClosingHelper::getClosingLog(qint64 periodId, QObject* receiver, ListDone done) {
    _onlinePeriodsData().getClosingLog({{QStringLiteral("period_id"), QString::number(periodId)}}, receiver,
                                       [=](const CrudResult& r) {
                                           QList<QVariantMap> rows;
                                           // Entries that are not objects are skipped. After a
                                           // failure the list stays empty, and done is still
                                           // called so the caller is not left waiting.
                                           if (isSuccess(r))
                                               for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                                                   if (v.isObject()) rows.append(v.toObject().toVariantMap());
                                           if (!r.isSuccess())
                                               JsonRead::console(QStringLiteral("❌ closing log: ") + failureText(r));
                                           if (done) done(rows);
                                       });
}
