/*
 * Carries out the purchase order screens' work against the company server: lists, deletes, status
 * changes, saves, and the conversion of an order into an invoice. Plain requests go through
 * m_data. A new order and a conversion go through their SentOnceKind instead, since sending them
 * twice would book them twice. A conversion has a second stage, in which postEntry sends the
 * invoice's journal summary before the caller gets its answer. The pickers for suppliers and items
 * use short-lived data objects of their own.
 */
#include "data/data_source/remote/purchase_orders/online_purchase_orders_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/items_data/online_items_data.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "data/data_source/remote/parties/online_party_data.h"
#include "data/data_source/remote/sent_once/document_steps.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <memory>

namespace {

// Only a whole number other than 0 counts as a cost center: " 7 " gives 7, while a blank text,
// "abc" and "0" all give none.
std::optional<qint64> onlineCostCenter() {
    bool ok = false;
    const qint64 id = prefs().getString(QStringLiteral("default_purchases_cost_center")).trimmed().toLongLong(&ok);
    if (!ok || id == 0) return std::nullopt;
    return id;
}

// Falls back to "1" when the preferences hold no user id, so the field is never sent empty.
QString onlineUserId() {
    const QString id = prefs().getString(QStringLiteral("id"));
    return id.isEmpty() ? QStringLiteral("1") : id;
}

// Used by the order list and the catalogue. suppliers sends the stored type as it is, even when it
// is empty.
QString userTypeOr(const QString& fallback) {
    const QString t = prefs().getString(QStringLiteral("userType"));
    return t.isEmpty() ? fallback : t;
}

QString messageOf(const QJsonObject& reply, const QString& fallback) {
    const QJsonValue m = reply.value(QStringLiteral("message"));
    // The fallback is for a message that is absent or null. A message that is an empty string is
    // passed on empty.
    if (m.isUndefined() || m.isNull()) return fallback;
    return m.isString() ? m.toString() : JsonRead::textOf(m.toVariant());
}

// Lets Qt do the quoting and escaping of a single value. A QJsonDocument holds only an array or an
// object, so the value is wrapped in an array and the two brackets are cut off again: 5 becomes
// [5] and then 5.
QByteArray jsonScalar(const QVariant& v) {
    const QByteArray doc = QJsonDocument(QJsonArray{QJsonValue::fromVariant(v)}).toJson(QJsonDocument::Compact);
    return doc.mid(1, doc.size() - 2);
}

}  // namespace

void OnlinePurchaseOrdersStore::list(const PurchaseOrdersFilter& f, SqlPagedRows<PurchaseOrderModel>&,
                                     StoreReply<PurchaseOrdersRead> reply) {
    const Crud::FormFields fields = {{QStringLiteral("user_type"), userTypeOr(QStringLiteral("user"))},
                                     {QStringLiteral("branch_id"), f.branchId},
                                     {QStringLiteral("status"), f.status},
                                     {QStringLiteral("start_date"), f.startDate},
                                     {QStringLiteral("end_date"), f.endDate}};
    // Only the newest load's answer is kept.
    const quint64 ticket = ++m_loadTicket;
    // The ticket was raised before this request went out, so an older request can recognise
    // itself: with tickets 1 and 2 on their way, the answer to 1 finds m_loadTicket at 2.
    m_data.getData(fields, reply.receiver(), [this, ticket, reply](const QJsonObject& answer) {
        PurchaseOrdersRead read;
        if (ticket != m_loadTicket) {
            // An overtaken load is still answered, marked as such and without rows, so the caller
            // gets its reply and knows to leave its present rows alone.
            read.overtaken = true;
            return reply(StoreAnswer<PurchaseOrdersRead>::done(read));
        }
        read.status = CrudOutcome::ofListReply(answer);
        QList<PurchaseOrderModel> came;
        // Any other status leaves the list empty. The store's answer is done in each case, and the
        // caller has to look at read.status to see how the load ended.
        if (read.status == StatusRequest::success) {
            for (const QJsonValue& v : answer.value(QStringLiteral("data")).toArray())
                if (v.isObject()) came.append(PurchaseOrderModel::fromJson(v.toObject().toVariantMap()));
        }
        read.came = std::move(came);
        reply(StoreAnswer<PurchaseOrdersRead>::done(read));
    });
}

void OnlinePurchaseOrdersStore::remove(qint64 id, StoreReply<QString> reply) {
    m_data.deleteData({{QStringLiteral("id"), QString::number(id)}}, reply.receiver(), [reply](const QJsonObject& r) {
        // A request that never reached the server also ends here as refused, because m_data
        // reports it as a reply with status error and no message. The user then sees the fallback
        // text.
        if (!CrudOutcome::succeeded(r))
            return reply(StoreAnswer<QString>::refused(messageOf(r, translateDatabase("فشل الحذف", "Deletion failed"))));
        reply(StoreAnswer<QString>::done(translateDatabase("تم الحذف", "Deleted successfully")));
    });
}

void OnlinePurchaseOrdersStore::setStatus(qint64 id, const QString& status, StoreReply<QString> reply) {
    m_data.updateStatus({{QStringLiteral("id"), QString::number(id)}, {QStringLiteral("status"), status}},
                        reply.receiver(), [reply](const QJsonObject& r) {
                            // There is no fallback text here, so a failure without a message is
                            // refused with an empty string and the wording is left to the caller.
                            if (!CrudOutcome::succeeded(r)) return reply(StoreAnswer<QString>::refused(messageOf(r, QString())));
                            reply(StoreAnswer<QString>::done(translateDatabase("تم تحديث الحالة", "Status updated successfully")));
                        });
}

void OnlinePurchaseOrdersStore::convert(qint64 id, const PurchaseOrderConversion& how, StoreReply<QString> reply) {
    // The method, branch and user id are copied out now because they are needed again for the
    // journal summary, when how may no longer exist.
    QObject* receiver = reply.receiver();
    const QString userId = onlineUserId();
    const QString method = how.method;
    const QString branch = how.branchId;
    const Crud::FormFields fields = {{QStringLiteral("order_id"), QString::number(id)},
                                     {QStringLiteral("payment_method"), method},
                                     {QStringLiteral("tax_percent"), OnlinePurchaseOrdersData::percentText(how.taxPercent)},
                                     {QStringLiteral("discount_percent"),
                                      OnlinePurchaseOrdersData::percentText(how.discountPercent)},
                                     {QStringLiteral("user_id"), userId}};
    const QString orderId = QString::number(id);
    // Sent once: a conversion whose reply was lost is looked for on the
    // orders' list (the order converted since, with its invoice) before it
    // is sent again.
    const SentOnceKind& kind = SentOnceKinds::purchaseOrderInvoice();
    // An order has one invoice: a later answer that names one booked before
    // names that invoice again (the road keeps it anew under this attempt).
    QStringList booked;
    // Must be collected before sending, as the answer itself is kept under this attempt. If
    // invoice 57 was booked earlier and the reply names 57 again, it is found here and its summary
    // is not sent a second time.
    for (const OnlineSaleGuard::Owned& kept : kind.guard(orderId).owned())
        if (kept.booked) booked << kept.id;
    // Becomes null when the receiver is destroyed, which lets the callback stop before it starts
    // the journal step for an owner that is gone.
    QPointer<QObject> alive(receiver);
    // The callback holds kind by reference, so that object has to outlive the request. orderId is
    // passed as the last argument and is the same key used with guard above and in postEntry.
    kind.send(fields, receiver,
              [alive, reply, &kind, orderId, method, userId, branch, booked](const OnlineSaleGuard::Outcome& o) {
                  if (!alive) return;
                  const CrudResult r = SentOnceKinds::asReply(kind, o);
                  if (!r.isSuccess() || !CrudOutcome::succeeded(r.data)) {
                      // Refused, or a question let go: nothing changed on the
                      // server. A lost reply says the invoice may already be saved.
                      if (r.status == StatusRequest::none) return reply(StoreAnswer<QString>::empty());
                      // Here the request got no usable reply, so its status and text are passed
                      // on. A reply that arrived but was not a success is refused below with the
                      // server's message.
                      if (!r.isSuccess()) return reply(StoreAnswer<QString>::unreachable(r.status, r.error));
                      return reply(StoreAnswer<QString>::refused(messageOf(r.data, QString())));
                  }
                  // Trimmed so that the same invoice compares equal to the booked ids and is kept
                  // under one spelling: " 57 " and "57" must not count as two.
                  const QString invoiceId = o.invoiceId.trimmed();
                  const bool bookedBefore = booked.contains(invoiceId);
                  // The answer waits for the journal step but does not depend on its result: once
                  // the invoice exists, the conversion is reported as done with its number.
                  postEntry(alive, orderId, invoiceId, bookedBefore, method, userId, branch, [reply, invoiceId] {
                      reply(StoreAnswer<QString>::done(translateDatabase(QStringLiteral("فاتورة رقم: ") + invoiceId,
                                                                         QStringLiteral("Invoice number: ") + invoiceId)));
                  });
              },
              orderId);
}

// Runs next whether or not a summary is sent. bookOnce is tested last because it does more than
// look: it records the invoice, so it must not be reached when automatic entries are off or the
// invoice was booked before.
void OnlinePurchaseOrdersStore::postEntry(QObject* receiver, const QString& orderId, const QString& invoiceId,
                                          bool bookedBefore, const QString& method, const QString& userId,
                                          const QString& branch, std::function<void()> next) {
    // The road keeps the invoice as the order's document: its summary goes
    // once, whatever answer names it again.
    if (!FeaturesHelper::journalAutoPurchases() || bookedBefore ||
        !SentOnceKinds::purchaseOrderInvoice().guard(orderId).bookOnce(invoiceId)) {
        // No summary is due, so the caller goes on at once, before postEntry returns.
        next();
        return;
    }
    // The summary needs a branch, and "1" stands in when the conversion named none.
    const QString branchId = branch.isEmpty() ? QStringLiteral("1") : branch;
    // Its amounts and supplier are the invoice's as the server keeps it,
    // read when the summary is first sent: a read that fails leaves the
    // summary kept for the next start.
    Crud::FormFields fields = Crud::fieldsOf(OnlineJournalEntryHelper::purchaseInvoiceEntryFields(
        branchId, onlineCostCenter(), invoiceId, method, std::nullopt, userId, 0, 0, 0));
    // The entry was built with zeros in place of its figures. The amount is emptied so that it is
    // not taken for a real amount of 0.
    for (auto& f : fields)
        if (f.first == QLatin1String("amount")) f.second = QString();
    // begin sets up the summary as a document step first, and run then carries it out. The invoice
    // is already on the server by now, so nothing here can undo the conversion.
    DocumentSteps::run(DocumentStepKinds::orderInvoiceSummary(),
                       DocumentSteps::begin(DocumentStepKinds::orderInvoiceSummary(), {{0, fields, {}}}), receiver,
                       [next](const DocumentSteps::Outcome& o) {
                           // A run can finish and still hold a refused step, so both are checked.
                           // The refusal's own text is printed when there is one, otherwise the
                           // general message.
                           if (o.kind != DocumentSteps::Outcome::Kind::Finished || !o.refused.isEmpty())
                               Console::print(QStringLiteral("⚠️ فشل القيد: ") +
                                              (o.refused.isEmpty() ? o.message : o.refused.first().second));
                           // A failed summary is only printed. The caller goes on in the same way,
                           // because the invoice itself was made.
                           next();
                       });
}

void OnlinePurchaseOrdersStore::suppliers(const QString& branchId, StoreReply<QList<SupplierModel>> reply) {
    const QVariantMap fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                             {QStringLiteral("branch_id"), branchId}};
    // The data object lives only for this statement, so the callback captures reply and nothing of
    // the object.
    OnlineSupplierData(Crud::get()).getData(fields, reply.receiver(), [reply](const CrudResult& r) {
        using A = StoreAnswer<QList<SupplierModel>>;
        if (!r.isSuccess()) {
            Console::print(txt("263") + QStringLiteral(": ") + r.error);
            return reply(A::unreachable(r.status, r.error));
        }
        // A reply that arrived without success is refused with no text, unlike a failed request,
        // which keeps its status and error.
        if (!CrudOutcome::succeeded(r.data)) return reply(A::refused(QString()));
        // Each row gives a model, even one that is not an object, which is read as an empty
        // record. The order list skips such rows instead.
        QList<SupplierModel> out;
        for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
            out.append(SupplierModel::fromJson(v.toObject().toVariantMap()));
        reply(A::done(out));
    });
}

void OnlinePurchaseOrdersStore::catalogue(const std::optional<QString>& branchId, StoreReply<QList<ItemsModel>> reply) {
    QVariantMap fields{{QStringLiteral("user_type"), userTypeOr(QStringLiteral("user"))}};
    // No branch leaves the field out altogether, which is a different request from sending an
    // empty branch_id.
    if (branchId) fields.insert(QStringLiteral("branch_id"), *branchId);
    OnlineItemsData(Crud::get()).getData(fields, reply.receiver(), [reply](const CrudResult& r) {
        using A = StoreAnswer<QList<ItemsModel>>;
        // ofList judges the request and the reply together, so one status covers a failed
        // transport as well as the server's own word.
        const StatusRequest status = CrudOutcome::ofList(r);
        if (status == StatusRequest::success) {
            QList<ItemsModel> loaded;
            const QJsonArray rows = r.data.value(QStringLiteral("data")).toArray();
            loaded.reserve(rows.size());
            for (const QJsonValue& v : rows) loaded.append(ItemsModel::fromJson(v.toObject().toVariantMap()));
            return reply(A::done(std::move(loaded)));
        }
        if (status == StatusRequest::empty) return reply(A::empty());
        // A request that failed on its way has an error text. For a reply the server turned down
        // the text may be empty, and the word drawn from the result is used.
        const QString why = r.error.isEmpty() ? CrudOutcome::word(r) : r.error;
        Console::print(why);
        // Refusals also leave as unreachable here, so the status and not the outcome tells the
        // caller what happened.
        reply(A::unreachable(status, why));
    });
}

// Written by hand because a QJsonObject would sort the keys, while orderedJson gives them in an
// order that is to be kept. Two items give the form [{"a":1,"b":null},{"a":2,"b":"x"}], and an
// empty list gives [].
QString OnlinePurchaseOrdersStore::encodeItems(const QList<PurchaseOrderItemModel>& items) {
    QByteArray out = "[";
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += '{';
        bool first = true;
        for (const auto& [key, value] : items[i].orderedJson()) {
            // The comma goes before each pair but the first, so none is left hanging at the end of
            // the object.
            if (!first) out += ',';
            first = false;
            out += jsonScalar(key);
            out += ':';
            // A null or invalid variant is written as a bare null, so the key stays in the object
            // and each item keeps its full set of keys.
            out += value.isNull() || !value.isValid() ? QByteArray("null") : jsonScalar(value);
        }
        out += '}';
    }
    out += ']';
    return QString::fromUtf8(out);
}

// Builds the form for both a new order and an edit, and the order of the appends is the order
// sent. A new order carries branch_id and created_by, an edit carries id instead of both, so an
// edit does not move the order to another branch or change its author.
Crud::FormFields OnlinePurchaseOrdersStore::requestFields(const PurchaseOrderDraft& d) {
    Crud::FormFields f;
    if (d.asNew)
        f.append({QStringLiteral("branch_id"), d.branchId});
    else
        f.append({QStringLiteral("id"), d.id ? QString::number(*d.id) : QString()});
    // The id is left out when no supplier was picked, while the name below is sent in either case.
    if (!d.supplierId.isEmpty()) f.append({QStringLiteral("supplier_id"), d.supplierId});
    f.append({QStringLiteral("supplier_name"), d.supplierName});
    f.append({QStringLiteral("order_date"), d.orderDate});
    f.append({QStringLiteral("expected_delivery_date"), d.deliveryDate});
    f.append({QStringLiteral("tax_percent"), OnlinePurchaseOrdersData::percentText(d.taxPercent)});
    f.append({QStringLiteral("discount_percent"), OnlinePurchaseOrdersData::percentText(d.discountPercent)});
    f.append({QStringLiteral("tax_inclusive"), d.taxInclusive ? QStringLiteral("1") : QStringLiteral("0")});
    f.append({QStringLiteral("notes"), d.notes});
    if (d.asNew) f.append({QStringLiteral("created_by"), prefs().getString(QStringLiteral("id"), QStringLiteral("1"))});
    // The items travel as one form field holding JSON text, not as separate fields.
    f.append({QStringLiteral("items"), encodeItems(d.items)});
    return f;
}

void OnlinePurchaseOrdersStore::save(const PurchaseOrderDraft& d, StoreReply<QString> reply) {
    const bool asNew = d.asNew;
    // Shared by both roads, so an edit and a new order judge a reply in the same way. asNew is
    // copied because d is a reference and may be gone when the answer comes.
    auto done = [reply, asNew](const QJsonObject& r) {
        if (!CrudOutcome::succeeded(r))
            return reply(StoreAnswer<QString>::refused(
                messageOf(r, asNew ? translateDatabase("فشل الحفظ", "Save failed")
                                   : translateDatabase("فشل التعديل", "Update failed"))));
        reply(StoreAnswer<QString>::done(
            asNew ? translateDatabase("أمر الشراء: ", "Purchase order: ") +
                        JsonRead::textOf(r.value(QStringLiteral("order_number")).toVariant())
                  : translateDatabase("تم تعديل أمر الشراء", "Purchase order updated")));
    };
    // An edit names an existing order and is sent as a plain request, outside the guard that new
    // orders go through.
    if (!asNew) return m_data.editData(requestFields(d), reply.receiver(), done);
    // Sent once: an order whose reply was lost is looked for on the server's
    // list of orders before it is sent again.
    const SentOnceKind& kind = SentOnceKinds::purchaseOrder();
    kind.send(requestFields(d), reply.receiver(), [reply, done, &kind](const OnlineSaleGuard::Outcome& o) {
        using K = OnlineSaleGuard::Outcome::Kind;
        // The form stays as filled; a lost reply says it may already be saved.
        if (o.kind == K::Cancelled) return reply(StoreAnswer<QString>::empty());
        // No answer is reported as being offline, with the kind's own text for an unread reply, so
        // it does not read as a refusal.
        if (o.kind == K::NoAnswer) return reply(StoreAnswer<QString>::unreachable(StatusRequest::offlineFailure, kind.unreadText(o)));
        // The remaining outcomes are turned back into a server reply, so the same lambda that
        // judges an edit also judges them.
        done(SentOnceKinds::asReply(kind, o).data);
    });
}
