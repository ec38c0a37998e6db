/*
 * Turns purchase data into the company server's form fields and sends the requests for items,
 * categories, invoices and their lines. Ordinary requests pass through post, which also answers
 * when no server client exists; two lists ask for their reply through postListData instead, and a
 * new purchase goes out through the sales source's sendDocumentOnce. The cost center is read from
 * the settings once, at construction, and goes with the line changes of saved invoices. Replies
 * come back through the caller's callback, and invoiceRows or registerRows then turns a list reply
 * into rows.
 */
#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"

#include "core/constant/settings_keys.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace {

// Ids and names may arrive as JSON text or as numbers, and both become text here. A whole number
// loses its fraction, so 15.0 gives "15", while 2.5 goes through realText. Null, a missing key, a
// boolean, an array or an object gives an empty text.
QString purchaseRowText(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    if (v.isDouble()) {
        const double d = JsonRead::safeDouble(v.toVariant());
        return d == double(qint64(d)) ? QString::number(qint64(d)) : JsonRead::realText(d);
    }
    return {};
}

}  // namespace

// ---- the purchase's fields ----

QByteArray OnlinePurchaseInput::itemsJson() const {
    // The callback is handed each line's bytes and adds nothing, so a purchase line carries just
    // the keys that the shared invoice writer puts there.
    return OnlineInvoiceFields::items(lines, 160, [](QByteArray&, const OnlinePurchaseLine&) {});
}

// The order of the list is the order of the request: the shared head, then notes and items, then
// the supplier. The notes field is sent although it is empty.
Crud::FormFields OnlinePurchaseInput::fields() const {
    Crud::FormFields f = OnlineInvoiceFields::head(*this);
    f += Crud::FormFields{
        {QStringLiteral("notes"), QString()},
        {QStringLiteral("items"), QString::fromUtf8(itemsJson())},
    };
    // Tests whether an id was set, not whether it has text: a supplier with an empty id still
    // sends an empty supplier_id, and the field is left out only when no supplier was chosen.
    if (supplierId) f.append({QStringLiteral("supplier_id"), *supplierId});
    return f;
}

// ---- the requests ----

OnlinePurchasesInvoiceData::OnlinePurchasesInvoiceData(Crud* crud) : OnlineEndpoints(crud) {
    bool ok = false;
    // The setting is parsed and written back as a number, so " 012 " is sent as "12". An empty or
    // non-numeric setting fails the parse and leaves the word "null" as the field's text.
    const qint64 id = prefs().getString(SettingsKeys::defaultPurchasesCostCenter).trimmed().toLongLong(&ok);
    m_costCenter = ok ? QString::number(id) : QStringLiteral("null");
}

// Shared path of the plain requests. Unless a caller passes Sending::Once, the request goes out as
// MayRepeat, so a request that adds a record has to ask for Once itself.
void OnlinePurchasesInvoiceData::post(const QString& address, const Crud::FormFields& fields, QObject* receiver,
                                      Done done, Crud::Sending sending) const {
    Crud* c = client();
    if (!c) {
        // The failure is delivered from the event loop, so done runs after the caller has
        // returned, as it would for a network answer. With receiver as the timer's context, it is
        // dropped if the receiver is destroyed first.
        QTimer::singleShot(0, receiver, [done] {
            if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server client")));
        });
        return;
    }
    c->postDataAs(address, fields, receiver, std::move(done), sending);
}

void OnlinePurchasesInvoiceData::getAllItemsData(const Crud::FormFields& fields, QObject* receiver, Done done) const {
    Crud* c = client();
    // The empty address is not used: post finds no client either and answers with its failure
    // before it reaches the address.
    if (!c) return post(QString(), fields, receiver, std::move(done));
    c->postListData(AppLink::itemsAllPurchasesInvoiceView(), fields, receiver, std::move(done));
}

void OnlinePurchasesInvoiceData::getItemsData(const Crud::FormFields& fields, QObject* receiver, Done done) const {
    post(AppLink::itemsPurchasesInvoiceView(), fields, receiver, std::move(done));
}

void OnlinePurchasesInvoiceData::getCategoriesData(const Crud::FormFields& fields, QObject* receiver,
                                                   Done done) const {
    post(AppLink::viewPurchasesInvoiceCategories(), fields, receiver, std::move(done));
}

// Asks the same address as getInvoiceList, but takes the parsed reply: the purchases store's retry
// guard reads its data object through invoiceRows.
void OnlinePurchasesInvoiceData::getAllInvoices(const Crud::FormFields& fields, QObject* receiver, Done done) const {
    post(AppLink::purchasesInvoicesView(), fields, receiver, std::move(done));
}

void OnlinePurchasesInvoiceData::getInvoiceList(const Crud::FormFields& fields, QObject* receiver, Done done) const {
    Crud* c = client();
    if (!c) return post(QString(), fields, receiver, std::move(done));
    c->postListData(AppLink::purchasesInvoicesView(), fields, receiver, std::move(done));
}

QList<OnlineInvoiceRow> OnlinePurchasesInvoiceData::registerRows(QByteArrayView body, CrudListReader::Outcome* outcome,
                                                                 qsizetype* unreadable) {
    return OnlineSalesInvoiceData::invoiceRows(body, outcome, QLatin1StringView("supplier_name"), unreadable);
}

void OnlinePurchasesInvoiceData::getInvoiceById(const QString& invoiceId, QObject* receiver, Done done) const {
    post(AppLink::purchasesInvoiceDetailsView(), {{QStringLiteral("id"), invoiceId}}, receiver, std::move(done));
}

void OnlinePurchasesInvoiceData::getInvoiceRecord(const QString& invoiceId, QObject* receiver, Done done) const {
    post(AppLink::getPurchaseInvoiceById(), {{QStringLiteral("id"), invoiceId}}, receiver, std::move(done));
}

// The total is sent as given and is not computed here: quantity 3 at 2.5 with a total of 7 sends
// 7. In the parameters totalPrice comes before unitPrice; both are doubles, so a swapped call
// would still compile.
void OnlinePurchasesInvoiceData::addInvoiceItem(const QString& branchId, const QString& invoiceId,
                                                const QString& productId, const QString& productName,
                                                const QString& unit, double quantity, double totalPrice,
                                                double unitPrice, const QString& userId, QObject* receiver,
                                                Done done) const {
    post(AppLink::addPurchasesInvoiceDetails(),
         {{QStringLiteral("invoice_id"), invoiceId},
          {QStringLiteral("branch_id"), branchId},
          {QStringLiteral("user_id"), userId},
          {QStringLiteral("product_id"), productId},
          {QStringLiteral("product_name"), productName},
          {QStringLiteral("quantity"), JsonRead::realText(quantity)},
          {QStringLiteral("unit_price"), JsonRead::realText(unitPrice)},
          {QStringLiteral("total_price"), JsonRead::realText(totalPrice)},
          {QStringLiteral("unit"), unit},
          {QStringLiteral("cost_center_id"), m_costCenter}},
         // A line added once: a lost answer is read by reloading the invoice.
         receiver, std::move(done), Crud::Sending::Once);
}

// Sent as MayRepeat: the request names the line and carries its new quantity and price, not a
// difference, so a repeated copy holds the same values.
void OnlinePurchasesInvoiceData::updateInvoiceDetail(const QString& detailId, const QString& userId, double quantity,
                                                     double unitPrice, QObject* receiver, Done done) const {
    post(AppLink::purchasesInvoiceDetailUpdate(),
         {{QStringLiteral("detailId"), detailId},
          {QStringLiteral("user_id"), userId},
          {QStringLiteral("quantity"), JsonRead::realText(quantity)},
          {QStringLiteral("unitPrice"), JsonRead::realText(unitPrice)},
          {QStringLiteral("cost_center_id"), m_costCenter}},
         receiver, std::move(done));
}

void OnlinePurchasesInvoiceData::deleteInvoiceDetail(const QString& detailId, const QString& userId,
                                                     QObject* receiver, Done done) const {
    post(AppLink::purchasesInvoiceDetailDelete(),
         {{QStringLiteral("detailId"), detailId},
          {QStringLiteral("user_id"), userId},
          {QStringLiteral("cost_center_id"), m_costCenter}},
         receiver, std::move(done));
}

// A reply without a "data" array gives an empty list, the same as a reply with no invoices, so a
// caller that must tell them apart checks the reply first. Entries that are not objects are
// skipped.
QList<OnlineInvoiceRow> OnlinePurchasesInvoiceData::invoiceRows(const QJsonObject& reply, QLatin1StringView partyKey) {
    QList<OnlineInvoiceRow> out;
    const QJsonArray data = reply.value(QStringLiteral("data")).toArray();
    out.reserve(data.size());
    for (const QJsonValue& v : data) {
        if (!v.isObject()) continue;
        const QJsonObject o = v.toObject();
        OnlineInvoiceRow row;
        row.id = purchaseRowText(o.value(QStringLiteral("id")));
        // The party's name lands in customerName whatever partyKey is, so for purchases that field
        // holds the supplier.
        row.customerName = purchaseRowText(o.value(partyKey));
        row.paymentMethod = purchaseRowText(o.value(QStringLiteral("selected_payment_method")));
        if (row.paymentMethod.isEmpty()) row.paymentMethod = purchaseRowText(o.value(QStringLiteral("payment_method")));
        const QString created = purchaseRowText(o.value(QStringLiteral("created_at"))).trimmed();
        row.createdAt = QDateTime::fromString(created, Qt::ISODate);
        // A time that does not parse as ISO gets a second try in the plain date and time form. If
        // both fail, the row is still kept, with an invalid createdAt.
        if (!row.createdAt.isValid())
            row.createdAt = QDateTime::fromString(created, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        row.totalAmount = JsonRead::safeDouble(o.value(QStringLiteral("total_amount")).toVariant());
        row.taxAmount = JsonRead::safeDouble(o.value(QStringLiteral("tax_amount")).toVariant());
        row.finalAmount = JsonRead::safeDouble(o.value(QStringLiteral("final_amount")).toVariant());
        row.userId = purchaseRowText(o.value(QStringLiteral("user_id"))).trimmed();
        row.deviceId = purchaseRowText(o.value(QStringLiteral("device_id"))).trimmed();
        out.append(row);
    }
    return out;
}

QString OnlinePurchasesInvoiceData::addPurchaseInvoiceUrl() {
    return AppLink::addPurchasesInvoice();
}

// The caller's done is wrapped so that a credit-limit reply is already a plain refusal when it
// arrives; the other kinds pass unchanged.
void OnlinePurchasesInvoiceData::addPurchaseInvoice(const OnlinePurchaseInput& purchase, QObject* receiver,
                                                    OnlineSalesInvoiceData::SaleDone done) const {
    using Reply = OnlineSalesInvoiceData::SaleReply;
    OnlineSalesInvoiceData::sendDocumentOnce(QUrl(addPurchaseInvoiceUrl()), purchase.fields(), client(), receiver,
                                             [done](Reply out) {
                                                 // A purchase has no credit limit: any refusal is a refusal.
                                                 if (out.kind == Reply::Kind::CreditLimit) out.kind = Reply::Kind::Refused;
                                                 if (done) done(out);
                                             });
}
