/*
 * Serves the store-room screens from the company server. Methods gather form fields, send them
 * through m_data or m_branchesData, and let small helpers turn the CrudResult into a StoreAnswer:
 * listAnswer for lists, writeAnswer for simple writes, voucherAnswer for vouchers. A new voucher
 * alone goes through a SentOnceKind, whose outcome is turned back into a reply so that
 * voucherAnswer can judge it. Lists take the branch from the caller, while added departments,
 * items and counts take it from deviceBranchId.
 */
#include "data/data_source/remote/warehouse/online_warehouse_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "data/services/branch_manager.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <exception>

namespace {

const QString kOnlineWarehouseSource = QStringLiteral("OnlineWarehouseController");

bool replySays(const CrudResult& r, const char* status) {
    // True needs both an answer and the exact word, so false may mean no answer or another status;
    // callers that must tell these apart test isSuccess themselves.
    return r.isSuccess() && CrudOutcome::word(r.data) == QLatin1String(status);
}

QVariantList replyRows(const CrudResult& r) {
    // A missing "data" gives an empty list, which then counts as read: a "success" without rows is
    // done with no rows, not refused.
    return r.data.value(QStringLiteral("data")).toArray().toVariantList();
}

// Reads every row or none: a row that cannot be read fails its list.
template <typename T>
std::optional<QList<T>> readRows(const QVariantList& rows) {
    // If the second of three rows throws, the first is given up too and the error is logged, so a
    // screen does not show part of a list as if it were whole.
    try {
        QList<T> out;
        for (const QVariant& row : rows) out.append(T::fromJson(row.toMap()));
        return out;
    } catch (const std::exception& e) {
        ErrorLogService::logError(kOnlineWarehouseSource, QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// A list reply: its rows on "success" (none read: refused), the empty state
// on "empty", the request's own failure when it got no answer.
template <typename T>
StoreAnswer<QList<T>> listAnswer(const CrudResult& r) {
    if (!r.isSuccess()) return StoreAnswer<QList<T>>::unreachable(r.status, r.error);
    if (replySays(r, "success")) {
        std::optional<QList<T>> rows = readRows<T>(replyRows(r));
        if (!rows) return StoreAnswer<QList<T>>::refused({});
        return StoreAnswer<QList<T>>::done(std::move(*rows));
    }
    if (replySays(r, "empty")) return StoreAnswer<QList<T>>::empty();
    return StoreAnswer<QList<T>>::refused({});
}

// A write's: done on "success"; else the server's message when it answered.
template <typename T = std::monostate>
StoreAnswer<T> writeAnswer(const CrudResult& r, T value = T{}) {
    // The value is worked out by the caller before the status is known, and is used only on
    // success. Unlike listAnswer, an unreachable answer here carries the status without the error
    // text.
    if (replySays(r, "success")) return StoreAnswer<T>::done(std::move(value));
    if (!r.isSuccess()) return StoreAnswer<T>::unreachable(r.status);
    return StoreAnswer<T>::refused(r.data.value(QStringLiteral("message")).toString());
}

QVariantMap listFields(const std::optional<QString>& branch, bool branchOnlyWhenSelected) {
    QVariantMap f{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))}};
    const QString id = branch.value_or(QString());
    // Without a branch, departments send user_type alone, while items, vouchers and counts send
    // branch_id as an empty text as well.
    if (!branchOnlyWhenSelected || !id.isEmpty()) f.insert(QStringLiteral("branch_id"), id);
    return f;
}

// The row type is deduced from the reply, so listDone(reply) picks the right fromJson without
// being told; changing a reply's type changes how its rows are read.
template <typename T>
OnlineEndpoints::Done listDone(StoreReply<QList<T>> reply) {
    return [reply](const CrudResult& r) { reply(listAnswer<T>(r)); };
}

OnlineEndpoints::Done writeDone(StoreReply<> reply) {
    return [reply](const CrudResult& r) { reply(writeAnswer(r)); };
}

// A voucher's outcome as its screen says it: a question let go (nothing
// sent) has no words; a failure's own text (a voucher that may already be
// saved), else the server's reason.
StoreAnswer<> voucherAnswer(const CrudResult& r) {
    // The order matters: an accepted reply is settled first, then status none, and only then does
    // isSuccess separate a server's refusal from a request that got no answer.
    if (CrudOutcome::accepted(r)) return StoreAnswer<>::done();
    if (r.status == StatusRequest::none) return StoreAnswer<>::unsure({});
    if (r.isSuccess()) return StoreAnswer<>::refused(r.data.value(QStringLiteral("message")).toString());
    return StoreAnswer<>::unreachable(r.status, r.error);
}

}  // namespace

// Both endpoint objects are built from sharedCrudOr with the same m_owner. Members are built in
// declaration order, so m_owner has to be declared before them.
OnlineWarehouseStore::OnlineWarehouseStore() : m_data(sharedCrudOr(&m_owner)), m_branchesData(sharedCrudOr(&m_owner)) {}

QString OnlineWarehouseStore::addRefusal() const {
    // An empty text means adding is allowed.
    return BranchManager::hasSelectedBranch() ? QString() : txt("1351");
}

QString OnlineWarehouseStore::deviceBranchId() {
    // The fallback "1" gives a write a branch even when none is selected.
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

void OnlineWarehouseStore::branchList(StoreReply<QList<BranchesModel>> reply) {
    m_branchesData.getData(reply.receiver(), listDone(reply));
}

void OnlineWarehouseStore::departments(const std::optional<QString>& branch,
                                       StoreReply<QList<WarehouseCategoryModel>> reply) {
    // The only list that leaves branch_id out when no branch is selected.
    m_data.getCategories(listFields(branch, true), reply.receiver(), listDone(reply));
}

void OnlineWarehouseStore::items(const std::optional<QString>& branch, StoreReply<QList<WarehouseItemModel>> reply) {
    m_data.getItems(listFields(branch, false), reply.receiver(), listDone(reply));
}

void OnlineWarehouseStore::vouchers(const std::optional<QString>& branch,
                                    StoreReply<QList<WarehouseTransactionModel>> reply) {
    m_data.getTransactions(listFields(branch, false), reply.receiver(), listDone(reply));
}

void OnlineWarehouseStore::counts(const std::optional<QString>& branch, StoreReply<QList<InventoryReportModel>> reply) {
    m_data.getInventoryReports(listFields(branch, false), reply.receiver(), listDone(reply));
}

void OnlineWarehouseStore::countLines(qint64 reportId, StoreReply<QList<InventoryReportItemModel>> reply) {
    m_data.getInventoryReportItems(QString::number(reportId), reply.receiver(), listDone(reply));
}

void OnlineWarehouseStore::addDepartment(const WarehouseDepartmentInput& d, StoreReply<> reply) {
    // The department goes to the device's branch, whichever branch the list was asked for.
    const QVariantMap fields{{QStringLiteral("name_ar"), d.nameAr}, {QStringLiteral("name_en"), d.nameEn},
                             {QStringLiteral("prefix"), d.prefix},  {QStringLiteral("color"), d.color},
                             {QStringLiteral("icon"), d.icon},      {QStringLiteral("branch_id"), deviceBranchId()}};
    m_data.addCategory(fields, reply.receiver(), writeDone(reply));
}

void OnlineWarehouseStore::addItem(const WarehouseItemInput& item, StoreReply<QString> reply) {
    const QVariantMap fields{{QStringLiteral("name_ar"), item.nameAr},
                             {QStringLiteral("name_en"), item.nameEn},
                             {QStringLiteral("category_id"), item.categoryId},
                             {QStringLiteral("branch_id"), deviceBranchId()}};
    m_data.addItem(fields, reply.receiver(), [reply](const CrudResult& r) {
        // The server does the numbering, so the new item's code comes from its reply; on a failure
        // the text read here is discarded.
        reply(writeAnswer<QString>(r, JsonRead::textOf(r.data.value(QStringLiteral("code")).toVariant())));
    });
}

QString OnlineWarehouseStore::addedItemWords(const QString& code) const {
    return txt("1565") + QStringLiteral(": ") + code;
}

void OnlineWarehouseStore::updateItem(const WarehouseItemInput& item, StoreReply<> reply) {
    // No branch_id is sent: the item is found by its id, and an edit does not move it to another
    // branch by these fields.
    const QVariantMap fields{{QStringLiteral("item_id"), item.id},
                             {QStringLiteral("name_ar"), item.nameAr},
                             {QStringLiteral("name_en"), item.nameEn},
                             {QStringLiteral("category_id"), item.categoryId}};
    m_data.updateItem(fields, reply.receiver(), writeDone(reply));
}

void OnlineWarehouseStore::deleteItem(const QString& id, StoreReply<> reply) {
    m_data.deleteItem(id, reply.receiver(), writeDone(reply));
}

void OnlineWarehouseStore::saveCount(const QVariantList& lines, const QString& notes, StoreReply<> reply) {
    // The lines travel as one form field holding compact JSON text, so two lines become
    // "[{...},{...}]" and no lines become "[]".
    const QJsonArray items = QJsonArray::fromVariantList(lines);
    const QVariantMap fields{{QStringLiteral("branch_id"), deviceBranchId()},
                             {QStringLiteral("notes"), notes},
                             {QStringLiteral("items"), QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact))}};
    // The server's reason for a refused count is not shown.
    m_data.saveInventoryReport(fields, reply.receiver(), [reply](const CrudResult& r) {
        // No answer and a refusal come out alike here, as refused without words, so the caller
        // cannot tell a lost connection from a rejected count.
        reply(replySays(r, "success") ? StoreAnswer<>::done() : StoreAnswer<>::refused({}));
    });
}

void OnlineWarehouseStore::addVoucher(const WarehouseVoucherForm& form, const QString& type, const QDateTime& date,
                                      const QList<WarehouseItemModel>& items, const std::optional<QString>& branch,
                                      StoreReply<> reply) {
    // The form receives two branches: the device's and the chosen one. With device branch "1" and
    // chosen "3" it gets "1" and "3"; with none chosen it gets "1" twice. An empty text counts as
    // chosen, since value_or replaces only nullopt.
    const QString current = deviceBranchId();
    const QVariantMap voucher = form.voucher(type, date, items, current, branch.value_or(current));
    // Sent once: a voucher whose reply was lost is looked for on the
    // server's list of vouchers before it is sent again.
    const SentOnceKind& kind = SentOnceKinds::warehouseTransaction();
    // asReply puts the guard's outcome into the shape of an ordinary reply, so adding and deleting
    // share one reading of results. The callback refers to kind, which must live until the outcome
    // comes.
    kind.send(Crud::fieldsOf(voucher), reply.receiver(), [reply, &kind](const OnlineSaleGuard::Outcome& o) {
        reply(voucherAnswer(SentOnceKinds::asReply(kind, o)));
    });
}

void OnlineWarehouseStore::deleteVoucher(const QString& id, StoreReply<> reply) {
    // Judged like an added voucher, so the server's reason or the request's own error text reaches
    // the caller, unlike deleteCount below.
    m_data.deleteTransaction(id, reply.receiver(), [reply](const CrudResult& r) { reply(voucherAnswer(r)); });
}

void OnlineWarehouseStore::deleteCount(qint64 reportId, StoreReply<> reply) {
    m_data.deleteInventoryReport(QString::number(reportId), reply.receiver(), [reply](const CrudResult& r) {
        // As in saveCount, whatever is not "success" is refused without words, a missing answer
        // included.
        reply(replySays(r, "success") ? StoreAnswer<>::done() : StoreAnswer<>::refused({}));
    });
}
