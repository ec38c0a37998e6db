/*
 * Translates between the store's calls and the server's requests for the company record. Each call
 * builds a short-lived OnlineCompanyInfoData, and its callback captures only the reply, so the
 * store need not outlive the request. Answers are graded in two steps: first whether the request
 * itself succeeded, then what the server's answer says.
 */
#include "data/data_source/remote/company_info/online_company_info_store.h"

#include "core/class/crud_outcome.h"
#include "data/data_source/remote/company_info/online_company_info_data.h"
#include "data/data_source/remote/crud_access.h"

#include <QJsonArray>

// Three columns change their name on the way out: name_ar becomes namear, name_en nameen and
// tax_number taxnumber. A column the record lacks still gets its key, with a null value. The id
// and the old logo come from the record's own members, not from its columns.
QVariantMap OnlineCompanyInfoStore::requestFields(const CompanyInfoSave& record) {
    const QVariantMap& c = record.columns;
    return {
        {QStringLiteral("namear"), c.value(QStringLiteral("name_ar"))},
        {QStringLiteral("nameen"), c.value(QStringLiteral("name_en"))},
        {QStringLiteral("taxnumber"), c.value(QStringLiteral("tax_number"))},
        {QStringLiteral("address"), c.value(QStringLiteral("address"))},
        {QStringLiteral("phone"), c.value(QStringLiteral("phone"))},
        {QStringLiteral("return_date"), c.value(QStringLiteral("return_date"))},
        {QStringLiteral("email"), c.value(QStringLiteral("email"))},
        {QStringLiteral("gmail_email"), c.value(QStringLiteral("gmail_email"))},
        {QStringLiteral("email_password"), c.value(QStringLiteral("email_password"))},
        {QStringLiteral("id"), record.id},
        {QStringLiteral("oldlogo"), record.oldLogo},
    };
}

StoreAnswer<QList<CompanyInfoModel>> OnlineCompanyInfoStore::recordsOf(const CrudResult& r) {
    using Answer = StoreAnswer<QList<CompanyInfoModel>>;
    if (!r.isSuccess()) return Answer::unreachable(r.status);
    switch (CrudOutcome::ofListReply(r.data)) {
        case StatusRequest::success: {
            QList<CompanyInfoModel> out;
            // An entry that is not an object is passed to fromJson as an empty map and not
            // skipped, so the list keeps the server's order and count.
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                out.append(CompanyInfoModel::fromJson(v.toObject().toVariantMap()));
            return Answer::done(std::move(out));
        }
        case StatusRequest::empty: return Answer::empty();
        default: return Answer::refused(QString());
    }
}

void OnlineCompanyInfoStore::records(StoreReply<QList<CompanyInfoModel>> reply) {
    QObject* receiver = reply.receiver();
    OnlineCompanyInfoData(sharedCrudOr(receiver)).getData(receiver, [reply](const CrudResult& r) {
        reply(recordsOf(r));
    });
}

void OnlineCompanyInfoStore::save(const CompanyInfoSave& record, StoreReply<> reply) {
    QObject* receiver = reply.receiver();
    OnlineCompanyInfoData(sharedCrudOr(receiver))
        .editData(requestFields(record), record.file, receiver, [reply](const CrudResult& r) {
            // The transport is tested first, because r.data holds a server answer to judge only
            // when the request succeeded.
            if (!r.isSuccess()) reply(StoreAnswer<>::unreachable(r.status));
            else if (!CrudOutcome::succeeded(r.data)) reply(StoreAnswer<>::refused(QString()));
            else reply(StoreAnswer<>::done());
        });
}
