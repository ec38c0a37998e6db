/*
 * Fetches the categories and items that an Excel export writes, and hands out the sink that an
 * import feeds. Each request takes its receiver from the StoreReply, gets its client through
 * client(), names a branch in "branch_id" and answers from the callback. Rows are decoded one at a
 * time, so a malformed record is logged and left out while the rest of the list goes on.
 */
#include "data/data_source/remote/items_data/online_items_excel_store.h"

#include "core/class/crud_outcome.h"
#include "core/excel/items_excel_texts.h"
#include "core/functions/json_read.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/categories_data/online_categories_data.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/items_data/online_items_data.h"
#include "data/data_source/remote/items_data/online_items_import_sink.h"
#include "data/services/branch_manager.h"

#include <QJsonArray>

namespace {

// Why a list request gave nothing usable, for the export's error dialog.
QString onlineReplyFailure(const CrudResult& r) {
    return ItemsExcelTexts::pick("تعذّر الوصول إلى الخادم", "The server could not be reached") +
           (r.error.isEmpty() ? QString() : QStringLiteral(": ") + r.error);
}

// The try sits inside the loop, so a RecordReadError costs one row: three rows with a bad second
// one give two models. A "data" that is missing or not an array gives an empty list, because
// toArray() then returns an empty array.
template <class M> QList<M> recordsOf(const QJsonObject& reply, const QString& skipped) {
    QList<M> out;
    for (const QJsonValue& v : reply.value(QStringLiteral("data")).toArray()) {
        try {
            out.append(M::fromJson(v.toObject().toVariantMap()));
        } catch (const JsonRead::RecordReadError& e) {
            JsonRead::console(skipped + e.message());
        }
    }
    return out;
}

QList<CategoriesModel> categoriesOf(const QJsonObject& reply) {
    return recordsOf<CategoriesModel>(reply, QStringLiteral("❌ category skipped: "));
}

}  // namespace

Crud* OnlineItemsExcelStore::client(QObject* receiver) {
    if (!m_crud) m_crud = sharedCrudOr(receiver);
    return m_crud;
}

QString OnlineItemsExcelStore::currentBranchId() {
    const auto id = BranchManager::getSelectedBranchId();
    // An absent id and a stored empty one both become "1", so callers get a non-empty id.
    return id && !id->isEmpty() ? *id : QStringLiteral("1");
}

bool OnlineItemsExcelStore::exportBranchUnchosen() const {
    // The id "1" alone is ambiguous, being also the fallback, so hasSelectedBranch() tells a
    // chosen branch 1 from no choice at all. An id of "7" gives false at the first test.
    return currentBranchId() == QLatin1String("1") && !BranchManager::hasSelectedBranch();
}

void OnlineItemsExcelStore::exportCategories(StoreReply<QList<CategoriesModel>> reply) {
    QObject* receiver = reply.receiver();
    OnlineCategoriesData(client(receiver)).getData({{QStringLiteral("branch_id"), currentBranchId()}}, receiver,
                                                   [reply](const CrudResult& r) {
        using A = StoreAnswer<QList<CategoriesModel>>;
        if (!r.isSuccess()) return reply(A::unreachable(StatusRequest::offlineFailure, onlineReplyFailure(r)));
        const QList<CategoriesModel> categories = categoriesOf(r.data);
        // A reply that arrived but was not accepted is answered as empty, yet still carries the
        // rows that could be read.
        reply(CrudOutcome::accepted(r) ? A::done(categories) : A{StoreOutcome::empty, categories, {}});
    });
}

void OnlineItemsExcelStore::branchCategories(const QString& branchId, StoreReply<QList<CategoriesModel>> reply) {
    QObject* receiver = reply.receiver();
    OnlineCategoriesData(client(receiver)).getData({{QStringLiteral("branch_id"), branchId}}, receiver,
                                                   [reply](const CrudResult& r) {
        using A = StoreAnswer<QList<CategoriesModel>>;
        // Unlike exportCategories(), a request that failed and a reply that was not accepted look
        // the same to the caller: empty, without a text.
        reply(CrudOutcome::accepted(r) ? A::done(categoriesOf(r.data)) : A::empty());
    });
}

void OnlineItemsExcelStore::exportItems(StoreReply<QList<ItemsModel>> reply) {
    QObject* receiver = reply.receiver();
    QString userType = prefs().getString(QStringLiteral("userType"));
    if (userType.isEmpty()) userType = QStringLiteral("user");
    const QVariantMap fields{{QStringLiteral("user_type"), userType}, {QStringLiteral("branch_id"), currentBranchId()}};
    OnlineItemsData(client(receiver)).getData(fields, receiver, [reply](const CrudResult& r) {
        using A = StoreAnswer<QList<ItemsModel>>;
        if (!r.isSuccess()) return reply(A::unreachable(StatusRequest::offlineFailure, onlineReplyFailure(r)));
        // The reply's status word is not consulted here: once the request succeeded the answer is
        // done, with an empty list when no row could be read.
        reply(A::done(recordsOf<ItemsModel>(r.data, QStringLiteral("❌ item skipped: "))));
    });
}

std::unique_ptr<ItemsImportSink> OnlineItemsExcelStore::importSink(const QString& branchId, const QString& categoryId,
                                                                   QObject* receiver) {
    return std::make_unique<OnlineItemsImportSink>(client(receiver), receiver, branchId, categoryId);
}
