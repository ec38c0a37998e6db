/*
 * Answers the category screens from the server, sending requests through m_data and translating
 * the replies. Adding, editing and saving a printer share saveDone(), which judges the reply by
 * saveAnswer(); listing and removing judge theirs in their own callbacks. The branch is looked up
 * anew for the requests that carry one, and branchRefusal() tells whether that branch was really
 * chosen or is only the fallback.
 */
#include "data/data_source/remote/categories_data/online_categories_store.h"

#include "core/class/crud_outcome.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/crud_access.h"
#include "data/services/branch_manager.h"

#include <QJsonArray>

namespace {

// A save's: done when accepted; the request's own failure, else refused.
StoreAnswer<> saveAnswer(const CrudResult& r) {
    // Acceptance is tested first, then the transport, so what remains is a reply that arrived and
    // said no. Its message may be empty.
    if (CrudOutcome::accepted(r)) return StoreAnswer<>::done();
    if (!r.isSuccess()) return StoreAnswer<>::unreachable(r.status);
    return StoreAnswer<>::refused(r.data.value(QStringLiteral("message")).toString());
}

OnlineEndpoints::Done saveDone(StoreReply<> reply) {
    return [reply](const CrudResult& r) { reply(saveAnswer(r)); };
}

}  // namespace

OnlineCategoriesStore::OnlineCategoriesStore() : m_data(sharedCrudOr(&m_owner)) {}

QString OnlineCategoriesStore::currentBranchId() {
    const auto id = BranchManager::getSelectedBranchId();
    // An empty id is treated like an absent one, so branch_id is never sent blank.
    return id && !id->isEmpty() ? *id : QStringLiteral("1");
}

CategoryScreens OnlineCategoriesStore::screens() const {
    return {QStringLiteral("/onlineCategoriesView"), QStringLiteral("/onlineCategoriesAdd"),
            QStringLiteral("/onlineCategoriesEdit"), false, false};
}

QString OnlineCategoriesStore::branchRefusal() const {
    // The id "1" alone is ambiguous: it may be the fallback or a real choice. With nothing
    // selected the text is returned; with branch 1 selected, or branch 3, the result is empty.
    return currentBranchId() == QLatin1String("1") && !BranchManager::hasSelectedBranch() ? txt("1351") : QString();
}

void OnlineCategoriesStore::list(StoreReply<QList<CategoriesModel>> reply) {
    m_data.getData({{QStringLiteral("branch_id"), currentBranchId()}}, reply.receiver(), [reply](const CrudResult& r) {
        using Answer = StoreAnswer<QList<CategoriesModel>>;
        if (!r.isSuccess()) {
            reply(Answer::unreachable(r.status));
            return;
        }
        // An empty list is kept apart from a refusal; a refusal here is answered without the
        // server's words.
        const StatusRequest status = CrudOutcome::ofListReply(r.data);
        if (status == StatusRequest::empty) {
            reply(Answer::empty());
        } else if (status != StatusRequest::success) {
            reply(Answer::refused({}));
        } else {
            QList<CategoriesModel> loaded;
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                loaded.append(CategoriesModel::fromJson(v.toObject().toVariantMap()));
            reply(Answer::done(std::move(loaded)));
        }
    });
}

void OnlineCategoriesStore::add(const QString& nameAr, const QString& nameEn, StoreReply<> reply) {
    const QVariantMap fields{{QStringLiteral("namear"), nameAr},
                             {QStringLiteral("nameen"), nameEn},
                             {QStringLiteral("branch_id"), currentBranchId()}};
    m_data.addData(fields, reply.receiver(), saveDone(reply));
}

void OnlineCategoriesStore::edit(const QString& id, const QString& nameAr, const QString& nameEn, StoreReply<> reply) {
    const QVariantMap fields{{QStringLiteral("namear"), nameAr}, {QStringLiteral("nameen"), nameEn}, {QStringLiteral("id"), id}};
    m_data.editData(fields, reply.receiver(), saveDone(reply));
}

// Unlike the saves, a failed request is answered as refused too, not as unreachable.
void OnlineCategoriesStore::remove(const QString& id, StoreReply<> reply) {
    m_data.deleteData({{QStringLiteral("id"), id}}, reply.receiver(), [reply](const CrudResult& r) {
        // The server still has the category unless it says so.
        if (CrudOutcome::accepted(r)) reply(StoreAnswer<>::done());
        else reply(StoreAnswer<>::refused(r.data.value(QStringLiteral("message")).toString()));
    });
}

void OnlineCategoriesStore::savePrinter(const CategoriesModel& c, StoreReply<> reply) {
    // Values not set are still sent, with defaults: a category without printer settings goes out
    // with type "network", enable_printing "0" and blank name and addresses.
    const QVariantMap fields{
        {QStringLiteral("id"), c.id.value_or(QString())},
        {QStringLiteral("printer_ip"), c.printerIp.value_or(QString())},
        {QStringLiteral("printer_name"), c.printerName.value_or(QString())},
        {QStringLiteral("printer_mac_address"), c.printerMacAddress.value_or(QString())},
        {QStringLiteral("printer_type"), c.printerType.value_or(QStringLiteral("network"))},
        {QStringLiteral("enable_printing"), c.enablePrinting.value_or(false) ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("branch_id"), currentBranchId()},
    };
    m_data.updatePrinterSettings(fields, reply.receiver(), saveDone(reply));
}
