/*
 * Answers the store-room's reads and writes from LocalWarehouseData, turning returned rows and
 * status maps into StoreAnswer values. List reads go through readList, with recordsOf building
 * typed records where the data layer gives column maps. Most writes go through tryWrite, which
 * folds an exception into a failure map, and then answerOf, which turns that map into done or
 * refused. The work is synchronous, so a reply runs inside the call that asked for it, but after
 * these helpers have returned: an exception thrown by the reply is not caught there as a failed
 * read or write.
 */
#include "data/data_source/local/warehouse/local_warehouse_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/sql_runner.h"

#include <exception>
#include <functional>

namespace {

// Labels logged errors of the list reads, the voucher list included, and of the department, item
// and count-deletion writes; the label below marks only adding and deleting vouchers.
const QString kLocalWarehouseSource = QStringLiteral("LocalWarehouseController");
const QString kVoucherLogSource = QStringLiteral("LocalWarehouseVouchers");

// Reads one list; a database error or an unreadable row is logged and
// answered refused.
template <class T>
StoreAnswer<QList<T>> readList(const std::function<QList<T>()>& read, bool emptyWhenNone = false) {
    try {
        QList<T> rows = read();
        // Zero rows become the separate empty() answer only on request; otherwise they are still
        // done, with an empty list.
        if (emptyWhenNone && rows.isEmpty()) return StoreAnswer<QList<T>>::empty();
        return StoreAnswer<QList<T>>::done(std::move(rows));
    } catch (const std::exception& e) {
        ErrorLogService::logError(kLocalWarehouseSource, QString::fromUtf8(e.what()));
        return StoreAnswer<QList<T>>::refused(SqlRunner::refusalWords(e));
    }
}

template <class T>
QList<T> recordsOf(const QVariantList& rows) {
    // There is no catch here, so one row that fromJson rejects by throwing ends the whole
    // conversion. Under readList, 20 rows with an unreadable fifth are answered refused, not as
    // four records.
    QList<T> out;
    out.reserve(rows.size());
    for (const QVariant& row : rows) out.append(T::fromJson(row.toMap()));
    return out;
}

// Runs one write; an unexpected database error is logged and refused with
// the refusal's words, when it has them.
QVariantMap tryWrite(const std::function<QVariantMap()>& write, const QString& logSource = kLocalWarehouseSource) {
    try {
        return write();
    } catch (const std::exception& e) {
        ErrorLogService::logError(logSource, QString::fromUtf8(e.what()));
        // Same shape as a refusal returned by the data layer, so answerOf need not tell them
        // apart. Without words the "message" key stays absent, and answerOf reads it as an empty
        // string.
        QVariantMap failed{{QStringLiteral("status"), QStringLiteral("failure")}};
        if (const QString why = SqlRunner::refusalWords(e); !why.isEmpty()) failed.insert(QStringLiteral("message"), why);
        return failed;
    }
}

// T falls to monostate for writes that answer nothing beyond success. The value is dropped on a
// refusal: {"status": "failure", "message": kItemMissing} becomes refused with that text.
template <class T = std::monostate>
StoreAnswer<T> answerOf(const QVariantMap& r, T value = T{}) {
    if (CrudOutcome::succeeded(r)) return StoreAnswer<T>::done(std::move(value));
    return StoreAnswer<T>::refused(r.value(QStringLiteral("message")).toString());
}

// An insert passes withId as false, which leaves the id out even if item.id holds something; an
// update needs it to name the row.
QVariantMap itemFields(const WarehouseItemInput& item, bool withId) {
    QVariantMap f{{QStringLiteral("name_ar"), item.nameAr},
                  {QStringLiteral("name_en"), item.nameEn},
                  {QStringLiteral("category_id"), item.categoryId}};
    if (withId) f.insert(QStringLiteral("id"), item.id);
    return f;
}

}  // namespace

void LocalWarehouseStore::branchList(StoreReply<QList<BranchesModel>> reply) {
    reply(StoreAnswer<QList<BranchesModel>>::done());
}

void LocalWarehouseStore::departments(const std::optional<QString>&, StoreReply<QList<WarehouseCategoryModel>> reply) {
    reply(readList<WarehouseCategoryModel>([this] { return recordsOf<WarehouseCategoryModel>(m_data.getCategories()); }));
}

void LocalWarehouseStore::items(const std::optional<QString>&, StoreReply<QList<WarehouseItemModel>> reply) {
    // The true makes a store-room without items answer empty(), unlike the other lists.
    reply(readList<WarehouseItemModel>([this] { return recordsOf<WarehouseItemModel>(m_data.getItems()); }, true));
}

void LocalWarehouseStore::vouchers(const std::optional<QString>&, StoreReply<QList<WarehouseTransactionModel>> reply) {
    reply(readList<WarehouseTransactionModel>([this] { return m_data.getTransactionRecords(); }));
}

void LocalWarehouseStore::counts(const std::optional<QString>&, StoreReply<QList<InventoryReportModel>> reply) {
    reply(readList<InventoryReportModel>([this] { return recordsOf<InventoryReportModel>(m_data.getInventoryReports()); }));
}

void LocalWarehouseStore::countLines(qint64 reportId, StoreReply<QList<InventoryReportItemModel>> reply) {
    // Unlogged as before: a count's lines that cannot be read fail where they are read.
    reply(StoreAnswer<QList<InventoryReportItemModel>>::done(
        recordsOf<InventoryReportItemModel>(m_data.getInventoryReportItems(reportId))));
}

void LocalWarehouseStore::addDepartment(const WarehouseDepartmentInput& d, StoreReply<> reply) {
    const QVariantMap fields{{QStringLiteral("name_ar"), d.nameAr}, {QStringLiteral("name_en"), d.nameEn},
                             {QStringLiteral("prefix"), d.prefix},  {QStringLiteral("color"), d.color},
                             {QStringLiteral("icon"), d.icon},      {QStringLiteral("is_active"), 1}};
    // Capturing by reference is enough in these writes because tryWrite runs the lambda before it
    // returns.
    reply(answerOf(tryWrite([&] { return m_data.addCategory(fields); })));
}

void LocalWarehouseStore::addItem(const WarehouseItemInput& item, StoreReply<QString> reply) {
    const QVariantMap r = tryWrite([&] { return m_data.addItem(itemFields(item, false)); });
    // The code can be read before the outcome is known: an absent key gives an empty string, and
    // answerOf drops the value on a refusal.
    reply(answerOf<QString>(r, r.value(QStringLiteral("code")).toString()));
}

QString LocalWarehouseStore::addedItemWords(const QString& code) const {
    return txt("1565") + QStringLiteral(" : ") + code;
}

void LocalWarehouseStore::updateItem(const WarehouseItemInput& item, StoreReply<> reply) {
    reply(answerOf(tryWrite([&] { return m_data.updateItem(itemFields(item, true)); })));
}

void LocalWarehouseStore::deleteItem(const QString& id, StoreReply<> reply) {
    reply(answerOf(tryWrite([&] { return m_data.deleteItem(id); })));
}

void LocalWarehouseStore::saveCount(const QVariantList& lines, const QString& notes, StoreReply<> reply) {
    StoreAnswer<> answer;
    try {
        // Does not use tryWrite or answerOf: a failure status is refused without the data layer's
        // message, an exception goes to the console, and the new report_id is not passed on.
        answer = CrudOutcome::succeeded(m_data.saveInventoryReport(lines, notes)) ? StoreAnswer<>::done()
                                                                                   : StoreAnswer<>::refused({});
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("inventory count not saved: ") + QString::fromUtf8(e.what()));
        answer = StoreAnswer<>::refused(SqlRunner::refusalWords(e));
    }
    // Called after the try block, so an exception from the reply is not taken for an unsaved count
    // once the rows are written.
    reply(std::move(answer));
}

void LocalWarehouseStore::deleteCount(qint64 reportId, StoreReply<> reply) {
    reply(answerOf(tryWrite([&] { return m_data.deleteInventoryReport(reportId); })));
}

void LocalWarehouseStore::addVoucher(const WarehouseVoucherForm& form, const QString& type, const QDateTime& date,
                                     const QList<WarehouseItemModel>& items, const std::optional<QString>&,
                                     StoreReply<> reply) {
    const QVariantMap voucher = form.voucher(type, date, items);
    reply(answerOf(tryWrite([&] { return m_data.addTransaction(voucher); }, kVoucherLogSource)));
}

void LocalWarehouseStore::deleteVoucher(const QString& id, StoreReply<> reply) {
    reply(answerOf(tryWrite([&] { return m_data.deleteTransaction(id); }, kVoucherLogSource)));
}
