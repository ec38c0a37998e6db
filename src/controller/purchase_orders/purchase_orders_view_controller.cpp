/*
 * Drives the purchase-order register: load() empties the list, shows it as loading, asks the store
 * with the current filters and then runs what its caller passed as done. Deletes and conversions
 * check a right first, and they and state changes ask a question before their do… method calls the
 * store. A successful state change or conversion loads the list again, while a successful delete
 * takes the one order out in place. A replaced or shortened list bumps the list version, and
 * changed() follows it so that views read the new state.
 */
#include "controller/purchase_orders/purchase_orders_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"

#include <QPointer>
#include "core/constant/kit_palette.h"

PurchaseOrdersViewController::PurchaseOrdersViewController(std::unique_ptr<PurchaseOrdersStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    // Stays null for a store without branches, which is why onInit() and filter() test it.
    // branchesMixin() dereferences it, so it may be called only when the store has branches.
    if (m_store->branches()) m_branches = std::make_unique<BranchesMixin>(this);
}

void PurchaseOrdersViewController::onInit() {
    // Without branches the list loads at once. With them the first load waits until they are
    // ready, because filter() puts the selected branch's id into the query.
    if (!m_branches) return getData();
    QPointer<PurchaseOrdersViewController> self(this);
    m_branches->ensureBranchesInitialized([self] {
        if (self) self->getData();
    });
}

// The branch id is empty both for a store without branches and while no branch is selected.
PurchaseOrdersFilter PurchaseOrdersViewController::filter() const {
    return {statusFilter, startDate, endDate, m_branches ? m_branches->selectedBranchId().value_or(QString()) : QString()};
}

// The old rows go before the query starts, so they never stand under the new filters. A load
// normally raises the list version twice: from 4 it goes to 5 when the rows are emptied and to 6
// when the answer comes. An overtaken answer changes neither rows, status nor version.
void PurchaseOrdersViewController::load(std::function<void()> done) {
    orders.setRows({});
    bumpList();
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    QPointer<PurchaseOrdersViewController> self(this);
    m_store->list(filter(), orders, StoreReply<PurchaseOrdersRead>(this, [self, done](StoreAnswer<PurchaseOrdersRead> a) {
        // A newer load owns the list; what waited on this one still runs.
        if (!a.value.overtaken) {
            self->statusRequest = a.value.status;
            // When no rows came the list stays empty from the start of the load, and when no stats
            // came the former counts stay.
            if (a.value.came) self->orders.setRows(std::move(*a.value.came));
            if (a.value.stats) self->stats = *a.value.stats;
            self->bumpList();
            Q_EMIT self->changed();
        }
        if (done) done();
    }));
}

// The selected branch is not one of these filters and stays as it is.
void PurchaseOrdersViewController::clearFilters() {
    statusFilter.clear();
    startDate.clear();
    endDate.clear();
    getData();
}

// A store that reads as shown gives its counts in `stats`: "" reads "total" and "sent" reads
// "sent_count", and a missing key counts as 0. For the other store the loaded orders are counted,
// so the number covers only what the last load brought.
int PurchaseOrdersViewController::chipCount(const QString& status) const {
    if (m_store->readsAsShown()) {
        const QString key = status.isEmpty() ? QStringLiteral("total") : status + QStringLiteral("_count");
        return stats.value(key).toInt();
    }
    if (status.isEmpty()) return int(orders.size());
    int n = 0;
    for (const PurchaseOrderModel& o : orders)
        if (o.status == status) ++n;
    return n;
}

// A refused delete shows the error and leaves the list alone. A successful one does not go through
// load(), so the register does not fall back to its loading state.
void PurchaseOrdersViewController::doDelete(qint64 id) {
    QPointer<PurchaseOrdersViewController> self(this);
    m_store->remove(id, StoreReply<QString>(this, [self, id](StoreAnswer<QString> a) {
        if (!a.ok()) return showError(a.message);
        // The counts keep their values until the next load.
        self->removeOrder(id);
        // Only a success turns into empty when the last order goes; a loading or failed status is
        // left for its own load to settle.
        if (self->m_store->readsAsShown() && self->orders.isEmpty() && self->statusRequest == StatusRequest::success)
            self->statusRequest = StatusRequest::empty;
        showSuccess(a.value);
        Q_EMIT self->changed();
    }));
}

// The whole list is read again because the order may no longer match the status filter: one moved
// from "sent" to "confirmed" leaves a list filtered on "sent".
void PurchaseOrdersViewController::doUpdateStatus(qint64 id, const QString& status) {
    QPointer<PurchaseOrdersViewController> self(this);
    m_store->setStatus(id, status, StoreReply<QString>(this, [self](StoreAnswer<QString> a) {
        if (!a.ok()) return showError(a.message);
        // The message is copied out because the answer is gone by the time the load ends, and the
        // success dialog waits for that end.
        const QString words = a.value;
        self->load([words] { showSuccess(words); });
    }));
}

void PurchaseOrdersViewController::doConvert(qint64 id, const QString& method, double taxPercent,
                                             double discountPercent) {
    // Kept so that a refused conversion can put back the status shown before it. The rows are not
    // emptied here, so the old list is still there to show.
    const StatusRequest before = statusRequest;
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    // The invoice is made with the same branch id as the list's own query.
    PurchaseOrderConversion how{method, taxPercent, discountPercent, filter().branchId};
    QPointer<PurchaseOrdersViewController> self(this);
    m_store->convert(id, how, StoreReply<QString>(this, [self, before](StoreAnswer<QString> a) {
        if (!a.ok()) {
            // Nothing was written: the list stays as it was, and usable. A
            // question let go shows nothing.
            self->statusRequest = before;
            if (a.outcome != StoreOutcome::empty) showError(a.message);
            Q_EMIT self->changed();
            return;
        }
        const QString words = a.value;
        self->load([self, words] {
            showSuccess(words);
            // The server's register shows the conversion as done, whatever
            // the list read back.
            if (!self || !self->m_store->online()) return;
            self->statusRequest = StatusRequest::success;
            Q_EMIT self->changed();
        });
    }));
}

// To change one filter and keep the others, pass their present values along: applyFilter("sent")
// alone also empties both dates.
void PurchaseOrdersViewController::applyFilter(const std::optional<QString>& status,
                                               const std::optional<QString>& start,
                                               const std::optional<QString>& end) {
    statusFilter = status.value_or(QString());
    startDate = start.value_or(QString());
    endDate = end.value_or(QString());
    getData();
}

// The match is exact and case-sensitive; any other text, an empty one included, is grey.
QColor PurchaseOrdersViewController::getStatusColor(const QString& status) {
    if (status == QLatin1String("sent")) return KitPalette::navy;
    if (status == QLatin1String("confirmed")) return KitPalette::gold;
    if (status == QLatin1String("partial")) return KitPalette::Material::purple500;
    if (status == QLatin1String("received")) return KitPalette::green;
    if (status == QLatin1String("cancelled")) return KitPalette::red;
    return KitPalette::grey;
}

QString PurchaseOrdersViewController::statusVerb(const QString& status) {
    if (status == QLatin1String("sent")) return translateDatabase("إرسال", "Send");
    if (status == QLatin1String("confirmed")) return translateDatabase("تأكيد", "Confirm");
    if (status == QLatin1String("received")) return translateDatabase("استلام", "Receive");
    if (status == QLatin1String("cancelled")) return translateDatabase("إلغاء", "Cancel");
    return status;
}

// "add" gives "/local-purchase-orders_add" or "/online-purchase-orders_add", so the routes
// registered for both systems must keep this pattern.
QString PurchaseOrdersViewController::route(const char* suffix) const {
    return (isLocal() ? QStringLiteral("/local-purchase-orders_") : QStringLiteral("/online-purchase-orders_")) +
           QLatin1String(suffix);
}

void PurchaseOrdersViewController::goToAdd() {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_edit_invoice")))) return;
    Navigator::get()->to(route("add"));
}

// The edit form takes its lines from the "order" argument. From a store that reads as shown a
// listed row has only a card's fields, so the order passed in should be the one findOrder()
// returns.
void PurchaseOrdersViewController::goToEdit(const PurchaseOrderModel& order) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_edit_invoice")))) return;
    Navigator::get()->to(route("edit"), QVariantMap{{QStringLiteral("order"), QVariant::fromValue(order)}});
}

void PurchaseOrdersViewController::printOrder(const PurchaseOrderModel& order) {
    Navigator::get()->to(route("print"), QVariantMap{{QStringLiteral("order"), QVariant::fromValue(order)}});
}

// The loaded list can only find an order that the present filters let in; the other way asks the
// store by id, without the filters.
std::optional<PurchaseOrderModel> PurchaseOrdersViewController::findOrder(qint64 id) const {
    if (m_store->readsAsShown()) return m_store->order(id);
    for (const PurchaseOrderModel& o : orders)
        if (o.id == id) return o;
    return std::nullopt;
}

void PurchaseOrdersViewController::removeOrder(qint64 id) {
    if (m_store->readsAsShown()) {
        // The same filters read again: the list goes on without it.
        m_store->requery(filter(), orders);
    } else {
        // The rows are copied out, shortened and set back as a whole. An id that is not in the
        // list leaves them the same, though the version still rises.
        QList<PurchaseOrderModel> kept = orders.all();
        kept.removeIf([id](const PurchaseOrderModel& o) { return o.id == id; });
        orders.setRows(std::move(kept));
    }
    bumpList();
}

void PurchaseOrdersViewController::showSuccess(const QString& message) {
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), message);
}

void PurchaseOrdersViewController::showError(const QString& message) {
    CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), message);
}

// The right is checked before the question is shown, and nothing reaches the store until the
// answer is yes.
void PurchaseOrdersViewController::deleteOrder(qint64 id) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_delete_invoice")))) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    // Each system words the question its own way.
    r.title = isLocal() ? translateDatabase("تأكيد الحذف", "Confirm Delete")
                        : translateDatabase("تأكيد الحذف", "Confirm Deletion");
    r.message = isLocal() ? translateDatabase("هل تريد حذف أمر الشراء؟", "Delete this purchase order?")
                          : translateDatabase("هل تريد حذف أمر الشراء؟", "Do you want to delete this purchase order?");
    r.confirmText = translateDatabase("حذف", "Delete");
    r.cancelText = translateDatabase("إلغاء", "Cancel");
    r.destructive = true;
    r.id = QStringLiteral("purchaseOrderDelete");
    QPointer<PurchaseOrdersViewController> self(this);
    DialogPresenter::get()->show(r, [self, id](bool yes) {
        if (yes && self) self->doDelete(id);
    });
}

void PurchaseOrdersViewController::updateStatus(qint64 id, const QString& status) {
    const QString verb = statusVerb(status);
    // The verb is already in the current language when it goes into both sentences; for "sent" the
    // English one reads "Do you want to Send this order?".
    const QString question = translateDatabase(QStringLiteral("هل تريد ") + verb + QStringLiteral(" هذا الأمر؟"),
                                               QStringLiteral("Do you want to ") + verb + QStringLiteral(" this order?"));
    QPointer<PurchaseOrdersViewController> self(this);
    DialogPresenter::confirm(
        translateDatabase("تأكيد", "Confirm"), question, translateDatabase("نعم", "Yes"), translateDatabase("لا", "No"),
        [self, id, status](bool yes) {
            if (yes && self) self->doUpdateStatus(id, status);
        },
        QStringLiteral("purchaseOrderStatus"));
}

// "cash" must stay in both lists, since convertToInvoice() passes it as the method shown first.
QList<PurchaseOrdersViewController::PaymentChoice> PurchaseOrdersViewController::paymentChoices() const {
    QList<PaymentChoice> methods{{QStringLiteral("cash"), translateDatabase("نقدي", "Cash")}};
    if (!isLocal()) methods.append({QStringLiteral("bank"), translateDatabase("بنكي", "Bank")});
    methods.append({QStringLiteral("deferred"), translateDatabase("آجل", "Deferred")});
    return methods;
}

void PurchaseOrdersViewController::convertToInvoice(qint64 id) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_approve_invoice")))) return;
    // The method starts as "cash" every time; the percentages are the
    // order's own as loaded.
    const QString initial = QStringLiteral("cash");
    const std::optional<PurchaseOrderModel> order = findOrder(id);
    // An order that is not found is still offered for conversion, with both percentages at 0.
    const double tax = order ? order->taxPercent : 0;
    const double discount = order ? order->discountPercent : 0;
    // The view has to set the asker before the first conversion; without one the call ends here
    // and nothing is converted.
    if (!m_askPayment) {
        Console::print(QStringLiteral("⚠️ no payment dialog for the conversion"));
        return;
    }
    QPointer<PurchaseOrdersViewController> self(this);
    m_askPayment(paymentChoices(), initial, [self, id, tax, discount](const std::optional<QString>& method) {
        if (method && self) self->doConvert(id, *method, tax, discount);
    });
}
