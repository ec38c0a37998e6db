/*
 * Sends the accounting period requests, each public method adding only its address and, where
 * needed, a sending mode. They all go through post, which holds the one check for a missing
 * client, so callers get their failure through the same callback as a server reply.
 */
#include "data/data_source/remote/periods/online_periods_data.h"

#include "core/constant/app_link.h"

void OnlinePeriodsData::post(const QString& address, const QVariantMap& fields, QObject* receiver, Crud::Callback done,
                             Crud::Sending sending) {
    // Without a client, done is called before post returns, not later from the event loop. Callers
    // must be ready for an answer that comes during the call.
    if (!m_crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server client")));
        return;
    }
    m_crud->postDataAs(address, Crud::fieldsOf(fields), receiver, std::move(done), sending);
}

void OnlinePeriodsData::getPeriodsByYear(int year, QVariantMap fields, QObject* receiver, Crud::Callback done) {
    // fields is taken by value, so the caller's map is untouched. A fiscal_year already in it is
    // overwritten.
    fields.insert(QStringLiteral("fiscal_year"), QString::number(year));
    post(AppLink::periodsView(), fields, receiver, std::move(done));
}
void OnlinePeriodsData::getPeriodsSummary(const QVariantMap& fields, QObject* receiver, Crud::Callback done) {
    post(AppLink::periodsSummary(), fields, receiver, std::move(done));
}
void OnlinePeriodsData::getClosingLog(const QVariantMap& fields, QObject* receiver, Crud::Callback done) {
    post(AppLink::periodsClosingLog(), fields, receiver, std::move(done));
}
void OnlinePeriodsData::closePeriod(const QVariantMap& fields, QObject* receiver, Crud::Callback done) {
    // Closing and generating a year are sent Once. The other requests use the default MayRepeat,
    // so a new endpoint that must not run twice has to name Once itself.
    post(AppLink::periodsClose(), fields, receiver, std::move(done), Crud::Sending::Once);
}
void OnlinePeriodsData::reopenPeriod(const QVariantMap& fields, QObject* receiver, Crud::Callback done) {
    post(AppLink::periodsReopen(), fields, receiver, std::move(done));
}
void OnlinePeriodsData::lockPeriod(const QVariantMap& fields, QObject* receiver, Crud::Callback done) {
    post(AppLink::periodsLock(), fields, receiver, std::move(done));
}
void OnlinePeriodsData::generateFiscalYear(const QVariantMap& fields, QObject* receiver, Crud::Callback done) {
    post(AppLink::periodsGenerateYear(), fields, receiver, std::move(done), Crud::Sending::Once);
}
