/*
 * Drives the online purchase-order register: it loads the orders, deletes one, changes a status
 * and converts an order into an invoice. A load empties the list, takes a ticket and fills the
 * list only if that ticket is still the newest when the reply comes. A conversion is a chain of
 * callbacks: the guarded send, the journal summary, a fresh load, then the message with the
 * invoice number. Callbacks that touch the controller hold it through a QPointer, because a reply
 * can arrive after it is gone.
 */
#include "controller/online_controller/purchase_orders/online_purchase_orders_view_controller.h"
#include "data/data_source/remote/sent_once/document_steps.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "core/functions/app_clock.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/functions/json_read.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QUrl>

namespace {

// Blank text, text that is no whole number and 0 all mean that no cost center is set; " 12 " is
// trimmed and gives 12.
std::optional<qint64> onlineCostCenter() {
    bool ok = false;
    const qint64 id = prefs().getString(QStringLiteral("default_purchases_cost_center")).trimmed().toLongLong(&ok);
    if (!ok || id == 0) return std::nullopt;
    return id;
}

// An empty stored id falls back to "1", so the conversion and its entry carry a user id.
QString onlineUserId() {
    const QString id = prefs().getString(QStringLiteral("id"));
    return id.isEmpty() ? QStringLiteral("1") : id;
}

}  // namespace

OnlinePurchaseOrdersViewControllerImp::OnlinePurchaseOrdersViewControllerImp(QObject* parent)
    : PurchaseOrdersViewController(parent) {}

void OnlinePurchaseOrdersViewControllerImp::onInit() {
    QPointer<OnlinePurchaseOrdersViewControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (self) self->getData();
    });
}

// The fallback serves only a missing or null message. An empty string from the server is returned
// as it is, and a value of another type is turned into text.
QString OnlinePurchaseOrdersViewControllerImp::messageOf(const QJsonObject& reply, const QString& fallback) {
    const QJsonValue m = reply.value(QStringLiteral("message"));
    if (m.isUndefined() || m.isNull()) return fallback;
    return m.isString() ? m.toString() : JsonRead::textOf(m.toVariant());
}

void OnlinePurchaseOrdersViewControllerImp::load(std::function<void()> done) {
    // The rows go before the request is sent, so orders of the former filter are neither shown nor
    // counted while the new answer is awaited.
    orders.setRows({});
    bumpList();
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    const QString userType = prefs().getString(QStringLiteral("userType"));
    const Crud::FormFields fields = {
        {QStringLiteral("user_type"), userType.isEmpty() ? QStringLiteral("user") : userType},
        {QStringLiteral("branch_id"), m_branches.selectedBranchId().value_or(QString())},
        {QStringLiteral("status"), statusFilter},
        {QStringLiteral("start_date"), startDate},
        {QStringLiteral("end_date"), endDate}};
    // Only the newest load's answer is kept.
    const quint64 ticket = ++m_loadTicket;
    QPointer<OnlinePurchaseOrdersViewControllerImp> self(this);
    m_data.getData(fields, this, [self, ticket, done](const QJsonObject& reply) {
        if (!self) return;
        // With loads 4 and 5 under way m_loadTicket is 5, so reply 4 leaves rows and status alone
        // whether it comes before or after reply 5.
        if (ticket != self->m_loadTicket) {
            // A newer load owns the list; what waited on this one still runs.
            if (done) done();
            return;
        }
        const StatusRequest status = CrudOutcome::ofListReply(reply);
        // This stays empty for every status but success, so a failed load also ends with an empty
        // list beside its status.
        QList<PurchaseOrderModel> came;
        if (status == StatusRequest::success) {
            const QJsonArray data = reply.value(QStringLiteral("data")).toArray();
            for (const QJsonValue& v : data)
                if (v.isObject()) came.append(PurchaseOrderModel::fromJson(v.toObject().toVariantMap()));
        }
        self->statusRequest = status;
        self->orders.setRows(std::move(came));
        self->bumpList();
        Q_EMIT self->changed();
        if (done) done();
    });
}

// An empty status stands for all loaded orders; any other is compared as exact text.
int OnlinePurchaseOrdersViewControllerImp::chipCount(const QString& status) const {
    if (status.isEmpty()) return int(orders.size());
    int n = 0;
    for (const PurchaseOrderModel& o : orders)
        if (o.status == status) ++n;
    return n;
}

void OnlinePurchaseOrdersViewControllerImp::doDelete(qint64 id) {
    QPointer<OnlinePurchaseOrdersViewControllerImp> self(this);
    m_data.deleteData({{QStringLiteral("id"), QString::number(id)}}, this, [self, id](const QJsonObject& reply) {
        if (!self) return;
        if (!CrudOutcome::succeeded(reply)) {
            showError(messageOf(reply, translateDatabase("فشل الحذف", "Deletion failed")));
            return;
        }
        // The row is taken out locally without a new load, which is why changed() has to follow.
        // After a refusal the row stays.
        self->removeOrder(id);
        showSuccess(translateDatabase("تم الحذف", "Deleted successfully"));
        Q_EMIT self->changed();
    });
}

void OnlinePurchaseOrdersViewControllerImp::doUpdateStatus(qint64 id, const QString& status) {
    QPointer<OnlinePurchaseOrdersViewControllerImp> self(this);
    m_data.updateStatus({{QStringLiteral("id"), QString::number(id)}, {QStringLiteral("status"), status}}, this,
                        [self](const QJsonObject& reply) {
                            if (!self) return;
                            if (!CrudOutcome::succeeded(reply)) {
                                showError(messageOf(reply, QString()));
                                return;
                            }
                            // The list is loaded again because an order with a new status may no
                            // longer fit the status filter. The message waits for the load's done,
                            // which also runs when a newer load has overtaken this one.
                            self->load([] {
                                showSuccess(translateDatabase("تم تحديث الحالة", "Status updated successfully"));
                            });
                        });
}

void OnlinePurchaseOrdersViewControllerImp::doConvert(qint64 id, const QString& method, double taxPercent,
                                                      double discountPercent) {
    // Kept so that a refused conversion can put the view back as it was, since the loading status
    // set next would otherwise stay.
    const StatusRequest before = statusRequest;
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    const QString userId = onlineUserId();
    const Crud::FormFields fields = {{QStringLiteral("order_id"), QString::number(id)},
                                     {QStringLiteral("payment_method"), method},
                                     {QStringLiteral("tax_percent"), OnlinePurchaseOrdersData::percentText(taxPercent)},
                                     {QStringLiteral("discount_percent"),
                                      OnlinePurchaseOrdersData::percentText(discountPercent)},
                                     {QStringLiteral("user_id"), userId}};
    QPointer<OnlinePurchaseOrdersViewControllerImp> self(this);
    const QString orderId = QString::number(id);
    // Sent once: a conversion whose reply was lost is looked for on the
    // orders' list (the order converted since, with its invoice) before it
    // is sent again.
    const SentOnceKind& kind = SentOnceKinds::purchaseOrderInvoice();
    // An order has one invoice: a later answer that names one booked before
    // names that invoice again (the road keeps it anew under this attempt).
    QStringList booked;
    // The list is taken before the send, so it names only invoices booked by earlier attempts and
    // not the one this attempt may bring.
    for (const OnlineSaleGuard::Owned& kept : kind.guard(orderId).owned())
        if (kept.booked) booked << kept.id;
    // Capturing kind by reference holds because it refers to a function's static object, which
    // outlives the request.
    kind.send(fields, this, [self, &kind, orderId, method, userId, before, booked](const OnlineSaleGuard::Outcome& o) {
        if (!self) return;
        const CrudResult r = SentOnceKinds::asReply(kind, o);
        // Two tests are needed: the request itself may have failed, or it went through and the
        // server's reply reports a refusal.
        if (!r.isSuccess() || !CrudOutcome::succeeded(r.data)) {
            // Refused, or a question let go: nothing changed on the server,
            // the list stays as it was. A lost reply says the invoice may
            // already be saved.
            self->statusRequest = before;
            // Status none shows no message. Otherwise the text is the server's own when the
            // request went through, and the request's error when it did not.
            if (r.status != StatusRequest::none) showError(r.isSuccess() ? messageOf(r.data, QString()) : r.error);
            Q_EMIT self->changed();
            return;
        }
        const QString invoiceId = o.invoiceId.trimmed();
        const bool bookedBefore = booked.contains(invoiceId);
        // The summary comes before the reload, so the user sees the invoice number only after both
        // steps have ended.
        self->postEntry(orderId, invoiceId, bookedBefore, method, userId, [self, invoiceId] {
            if (!self) return;
            self->load([self, invoiceId] {
                showSuccess(translateDatabase(QStringLiteral("فاتورة رقم: ") + invoiceId,
                                              QStringLiteral("Invoice number: ") + invoiceId));
                // The message needs only the captured number, so it is shown even if the
                // controller is gone; the members below need the test.
                if (!self) return;
                self->statusRequest = StatusRequest::success;
                Q_EMIT self->changed();
            });
        });
    }, orderId);
}

// In the test below bookOnce stands last, so the guard is asked to book only when automatic
// purchase entries are on and the invoice was not booked before.
void OnlinePurchaseOrdersViewControllerImp::postEntry(const QString& orderId, const QString& invoiceId,
                                                      bool bookedBefore, const QString& method, const QString& userId,
                                                      std::function<void()> next) {
    // The road keeps the invoice as the order's document: its summary goes
    // once, whatever answer names it again.
    if (!FeaturesHelper::journalAutoPurchases() || bookedBefore ||
        !SentOnceKinds::purchaseOrderInvoice().guard(orderId).bookOnce(invoiceId)) {
        // A skipped entry must still run next, because the reload that ends the conversion's
        // loading status hangs on it.
        next();
        return;
    }
    const QString branch = m_branches.selectedBranchId().value_or(QString());
    const QString branchId = branch.isEmpty() ? QStringLiteral("1") : branch;
    // Its amounts and supplier are the invoice's as the server keeps it,
    // read when the summary is first sent: a read that fails leaves the
    // summary kept for the next start.
    Crud::FormFields fields = Crud::fieldsOf(OnlineJournalEntryHelper::purchaseInvoiceEntryFields(
        branchId, onlineCostCenter(), invoiceId, method, std::nullopt, userId, 0, 0, 0));
    // The builder was given zeros for the amounts; emptying the field named "amount" keeps such a
    // zero from standing there as the invoice's real amount.
    for (auto& f : fields)
        if (f.first == QLatin1String("amount")) f.second = QString();
    DocumentSteps::run(DocumentStepKinds::orderInvoiceSummary(),
                       DocumentSteps::begin(DocumentStepKinds::orderInvoiceSummary(), {{0, fields, {}}}), this,
                       [next](const DocumentSteps::Outcome& o) {
                           // A finished run can still hold refused steps, so both are tested, and
                           // the first refusal's text is preferred to the general message.
                           // Whatever the outcome, next runs: the invoice exists and the register
                           // has to reload.
                           if (o.kind != DocumentSteps::Outcome::Kind::Finished || !o.refused.isEmpty())
                               Console::print(QStringLiteral("⚠️ فشل القيد: ") +
                                              (o.refused.isEmpty() ? o.message : o.refused.first().second));
                           next();
                       });
}
