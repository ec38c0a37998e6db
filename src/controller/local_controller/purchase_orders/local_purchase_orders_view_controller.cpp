/*
 * Runs the local purchase order register: the filters become a paged query held in orders, while
 * m_store reads and changes single orders. load() empties the list, reads it again, settles
 * statusRequest and then calls its continuation, where a status change or a conversion shows its
 * success message. A delete rereads only the list. A PurchaseOrderError ends in a log line or an
 * error dialog, depending on the operation.
 */
#include "controller/local_controller/purchase_orders/local_purchase_orders_view_controller.h"

#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/sqlite_service.h"

namespace {

// An empty filter is passed as no value, not as an empty text to be matched.
std::optional<QString> filterText(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text;
}

// Reads the preference text as an id: " 7 " gives 7, while an empty text, "abc" and "0" give no
// cost center.
std::optional<qint64> purchasesCostCenter() {
    bool ok = false;
    const qint64 id = prefs().getString(QStringLiteral("default_purchases_cost_center")).trimmed().toLongLong(&ok);
    if (!ok || id == 0) return std::nullopt;
    return id;
}

}  // namespace

LocalPurchaseOrdersViewControllerImp::LocalPurchaseOrdersViewControllerImp(QObject* parent)
    : PurchaseOrdersViewController(parent) {}

void LocalPurchaseOrdersViewControllerImp::load(std::function<void()> done) {
    // The old rows go before the first changed(), so listeners are not shown them beside the
    // loading status.
    orders.setRows({});
    bumpList();
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    try {
        // The count and the first page: the cards are read as they are shown.
        readOrders();
        // A read error is kept in lastError(); thrown here, it shares the catch below with a
        // failure of getStats().
        if (!orders.lastError().isEmpty()) throw PurchaseOrderError(orders.lastError());
        statusRequest = orders.isEmpty() ? StatusRequest::empty : StatusRequest::success;
        // Read last inside the try: if it throws, the status just set becomes failure and the rows
        // are emptied, while stats keeps its earlier values.
        stats = m_store.getStats();
    } catch (const PurchaseOrderError& e) {
        Console::print(QStringLiteral("⚠️ purchase orders not read: ") + e.message());
        orders.setRows({});
        statusRequest = StatusRequest::failure;
    }
    bumpList();
    Q_EMIT changed();
    // Called after a failed read too, so a continuation cannot take the call as proof that the
    // list was read.
    if (done) done();
}

void LocalPurchaseOrdersViewControllerImp::readOrders() {
    orders.setQuery(SqliteService::db(),
                    LocalPurchaseOrdersData::registerQuery(filterText(statusFilter), filterText(startDate),
                                                           filterText(endDate)),
                    &LocalPurchaseOrdersData::registerRow, [](const PurchaseOrderModel& o) { return o.id.value_or(0); });
    // The answer is not used. Asking for it makes the query read now, so an error is already in
    // lastError() when load() checks it.
    orders.isEmpty();
}

std::optional<PurchaseOrderModel> LocalPurchaseOrdersViewControllerImp::findOrder(qint64 id) const {
    try {
        return m_store.getRecord(id);
    } catch (const PurchaseOrderError& e) {
        Console::print(QStringLiteral("⚠️ purchase order not read: ") + e.message());
        return std::nullopt;
    }
}

void LocalPurchaseOrdersViewControllerImp::removeOrder(qint64) {
    // The same filters read again: the list goes on without it.
    readOrders();
    bumpList();
}

void LocalPurchaseOrdersViewControllerImp::clearFilters() {
    statusFilter.clear();
    startDate.clear();
    endDate.clear();
    getData();
}

// An empty status asks for "total", and "draft" would ask for "draft_count". A key missing from
// stats counts as 0, as does everything before the first load.
int LocalPurchaseOrdersViewControllerImp::chipCount(const QString& status) const {
    const QString key = status.isEmpty() ? QStringLiteral("total") : status + QStringLiteral("_count");
    return stats.value(key).toInt();
}

void LocalPurchaseOrdersViewControllerImp::doDelete(qint64 id) {
    try {
        m_store.deleteData(id);
    } catch (const PurchaseOrderError& e) {
        showError(e.message());
        return;
    }
    // The counts keep their values until the next load.
    removeOrder(id);
    // Deleting the last order shown turns success into empty; a loading or failure status is left
    // alone.
    if (orders.isEmpty() && statusRequest == StatusRequest::success) statusRequest = StatusRequest::empty;
    showSuccess(translateDatabase("تم حذف أمر الشراء", "Purchase order deleted"));
    Q_EMIT changed();
}

void LocalPurchaseOrdersViewControllerImp::doUpdateStatus(qint64 id, const QString& status) {
    try {
        m_store.updateStatus(id, status);
    } catch (const PurchaseOrderError& e) {
        showError(e.message());
        return;
    }
    // A full load, because a new status changes the counts and can move the order out of the
    // current filter.
    load([] { showSuccess(translateDatabase("تم تحديث الحالة بنجاح", "Status updated successfully")); });
}

void LocalPurchaseOrdersViewControllerImp::doConvert(qint64 id, const QString& method, double taxPercent,
                                                     double discountPercent) {
    // Kept because the loading status replaces it before the store is called. On an error the rows
    // are still untouched, so putting this value back is enough to restore the screen.
    const StatusRequest before = statusRequest;
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    LocalPurchaseOrdersData::Conversion how;
    how.paymentMethod = method;
    how.taxPercent = taxPercent;
    how.discountPercent = discountPercent;
    how.postEntry = FeaturesHelper::journalAutoPurchases();
    how.costCenterId = purchasesCostCenter();
    qint64 invoiceId = 0;
    try {
        invoiceId = m_store.convertToInvoice(id, how);
    } catch (const PurchaseOrderError& e) {
        // Nothing was written: the list stays as it was, and usable.
        statusRequest = before;
        showError(e.message());
        Q_EMIT changed();
        return;
    }
    const QString number = QString::number(invoiceId);
    // load() sets the final status itself, which also ends the loading status set above.
    load([number] {
        showSuccess(translateDatabase(QStringLiteral("تم إنشاء فاتورة المشتريات رقم: ") + number,
                                      QStringLiteral("Purchase invoice #") + number +
                                          QStringLiteral(" created successfully")));
    });
}
