/*
 * Talks to the server's sales invoice endpoints: it builds the forms, sends them and reads the
 * replies into typed results. Lists and line edits go through the Crud client, and without one
 * they fail through failNoCrud. Invoice details and new documents are sent by static Crud calls,
 * which need a client only for its time limits. List rows are read by InvoiceRowReader and
 * narrowed by passing, while a new document goes through sendDocumentOnce to readSaleReply, which
 * decides whether it was saved, refused or left without a clear answer.
 */
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"

#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"
#include "core/shared/invoice_register_rules.h"
#include "data/data_source/remote/crud_row_record.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <exception>

namespace {

QString saleRowText(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    if (v.isDouble()) {
        const double d = JsonRead::safeDouble(v.toVariant());
        return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d, 'g', 17);
    }
    return QString();
}

// The failure is delivered from the event loop, not inside the call, so a caller sees the same
// order as with a real request: its own code finishes first and done runs afterwards. If the
// receiver is destroyed before that, done is not called.
void failNoCrud(QObject* receiver, Crud::Callback done) {
    QTimer::singleShot(0, receiver, [done] {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server client")));
    });
}

}  // namespace

void OnlineSalesInvoiceData::getAllItemsData(const Crud::FormFields& f, QObject* r, Done d) const {
    Crud* c = client();
    if (!c) return failNoCrud(r, std::move(d));
    c->postListData(AppLink::itemsAllSalesInvoiceView(), f, r, std::move(d));
}
void OnlineSalesInvoiceData::getCategoriesData(const Crud::FormFields& f, QObject* r, Done d) const {
    Crud* c = client();
    if (!c) return failNoCrud(r, std::move(d));
    c->postDataInOrder(AppLink::viewSalesInvoiceCategories(), f, r, std::move(d));
}
void OnlineSalesInvoiceData::getItemsData(const Crud::FormFields& f, QObject* r, Done d) const {
    Crud* c = client();
    if (!c) return failNoCrud(r, std::move(d));
    c->postDataInOrder(AppLink::itemsSalesInvoiceView(), f, r, std::move(d));
}
void OnlineSalesInvoiceData::getAllInvoices(const Crud::FormFields& f, QObject* r, Done d) const {
    Crud* c = client();
    if (!c) return failNoCrud(r, std::move(d));
    c->postListData(AppLink::salesInvoicesView(), f, r, std::move(d));
}

OnlineSalesInvoiceData::OnlineSalesInvoiceData(Crud* crud) : OnlineEndpoints(crud) {
    // Without the services there are no preferences to read, and the default cost center stays
    // unset.
    if (!MyServices::instance()) return;
    bool ok = false;
    // Spaces around the number are accepted, so " 12 " gives 12. Blank text or anything that is
    // not a whole number leaves the cost center unset, which lineTail sends as "null".
    const qint64 id = prefs().getString(QStringLiteral("default_sales_cost_center")).trimmed().toLongLong(&ok);
    if (ok) m_defaultCostCenterId = id;
}

// The closing fields shared by the requests that add, change or delete an invoice line. Adding and
// changing pass true and so send the stock rule as well; deleting passes false. A delete with
// journals on and no cost center ends with the user id, "immediate" and "null".
Crud::FormFields OnlineSalesInvoiceData::lineTail(bool withStock) const {
    Crud::FormFields f;
    if (withStock)
        f.append({QStringLiteral("allow_negative_stock"),
                  prefs().getBool(QStringLiteral("allow_negative_stock"), false) ? QStringLiteral("true") : QStringLiteral("false")});
    f.append({QStringLiteral("user_id"), prefs().getString(QStringLiteral("id"))});
    f.append({QStringLiteral("journal_mode"), prefs().getBool(QStringLiteral("journal_on_invoice"), true)
                                                  ? QStringLiteral("immediate")
                                                  : QStringLiteral("deferred")});
    // The field is sent even when no cost center is set, with the word null as its text.
    f.append({QStringLiteral("cost_center_id"),
              m_defaultCostCenterId ? QString::number(*m_defaultCostCenterId) : QStringLiteral("null")});
    return f;
}

// Amounts go as text made by realText, and the add-ons as one compact JSON array in a single
// field; a line without add-ons sends "[]".
Crud::FormFields OnlineSalesInvoiceData::addInvoiceItemFields(const NewLine& l) const {
    Crud::FormFields f{{QStringLiteral("invoice_id"), QString::number(l.invoiceId)},
                       {QStringLiteral("product_id"), QString::number(l.productId)},
                       {QStringLiteral("product_name"), l.productName},
                       {QStringLiteral("quantity"), JsonRead::realText(l.quantity)},
                       {QStringLiteral("unit_price"), JsonRead::realText(l.unitPrice)},
                       {QStringLiteral("addons_price"), JsonRead::realText(l.addonsPrice)},
                       {QStringLiteral("total_price"), JsonRead::realText(l.totalPrice)},
                       {QStringLiteral("unit"), l.unit},
                       {QStringLiteral("addons"), QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(l.addons))
                                                                       .toJson(QJsonDocument::Compact))}};
    f.append(lineTail(true));
    return f;
}

// The keys here are detailId and unitPrice, while adding a line uses unit_price. They are names
// the request carries as written, so they must not be made alike on this side alone.
Crud::FormFields OnlineSalesInvoiceData::updateInvoiceDetailFields(qint64 detailId, double quantity, double unitPrice) const {
    Crud::FormFields f{{QStringLiteral("detailId"), QString::number(detailId)},
                       {QStringLiteral("quantity"), JsonRead::realText(quantity)},
                       {QStringLiteral("unitPrice"), JsonRead::realText(unitPrice)}};
    f.append(lineTail(true));
    return f;
}

Crud::FormFields OnlineSalesInvoiceData::deleteInvoiceDetailFields(qint64 detailId) const {
    Crud::FormFields f{{QStringLiteral("detailId"), QString::number(detailId)}};
    f.append(lineTail(false));
    return f;
}

void OnlineSalesInvoiceData::addInvoiceItem(const NewLine& line, QObject* r, Done d) const {
    Crud* c = client();
    if (!c) return failNoCrud(r, std::move(d));
    // A line added once: a lost answer is read by reloading the invoice.
    c->postDataOnceInOrder(AppLink::addSalesInvoiceDetails(), addInvoiceItemFields(line), r, std::move(d));
}

void OnlineSalesInvoiceData::updateInvoiceDetail(qint64 detailId, double quantity, double unitPrice, QObject* r,
                                                 Done d) const {
    Crud* c = client();
    if (!c) return failNoCrud(r, std::move(d));
    c->postDataInOrder(AppLink::salesInvoiceDetailUpdate(), updateInvoiceDetailFields(detailId, quantity, unitPrice), r,
                       std::move(d));
}

void OnlineSalesInvoiceData::deleteInvoiceDetail(qint64 detailId, QObject* r, Done d) const {
    Crud* c = client();
    if (!c) return failNoCrud(r, std::move(d));
    c->postDataInOrder(AppLink::salesInvoiceDetailDelete(), deleteInvoiceDetailFields(detailId), r, std::move(d));
}

// Reads an invoice reply in two layers. A body that cannot be read sets error and leaves status
// and message empty. A readable one gives the envelope's status and message, and either the
// invoice or, when the record does not fit the model, a refusal text.
OnlineSalesInvoiceData::DetailReply OnlineSalesInvoiceData::readDetailReply(QByteArrayView body, int httpStatus) {
    DetailReply out;
    out.httpStatus = httpStatus;
    // Straight from the bytes into the invoice: no JSON document or map first.
    const CrudListReader::Outcome o = CrudListReader::readRecord(body, [&out](const CrudListReader::Row& row) {
        // Both results are cleared for each record, so if more than one is handed over, the last
        // one decides and no earlier refusal remains beside a later invoice.
        out.invoice.reset();
        out.refusal.clear();
        // The exception is caught inside the callback, so one record that does not fit becomes a
        // refusal text and does not break off the reader's own run.
        try {
            out.invoice = SalesInvoiceModel::fromJson(CrudRowRecord(row));
        } catch (const std::exception& e) {
            out.refusal = QString::fromUtf8(e.what());
        }
    });
    if (!o.ok) {
        out.error = o.error;
        return out;
    }
    out.status = CrudOutcome::word(o.envelope);
    out.message = o.envelope.value(QStringLiteral("message")).toString();
    return out;
}

void OnlineSalesInvoiceData::getInvoiceDetails(qint64 invoiceId, QObject* receiver, DetailDone done) const {
    const QUrl url(AppLink::salesInvoiceDetailsView());
    Crud* c = client();
    // The client lends only its limits. Without one the defaults apply and the request is still
    // sent, unlike the list requests above.
    const int idle = c ? c->timeoutMs() : Crud::kDefaultTimeoutMs;
    const int overall = c ? c->overallLimitMs() : Crud::kDefaultOverallLimitMs;
    Crud::sendFormInOrder(url, {{QStringLiteral("id"), QString::number(invoiceId)}}, idle, receiver,
                          [done](QNetworkReply* reply, bool timedOut) {
                              DetailReply out;
                              const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                              // No status code means that no HTTP answer came. Any code, a 500
                              // included, goes on to the body, and the code is handed over for the
                              // caller to judge.
                              if (timedOut || !code.isValid()) {
                                  out.error = timedOut ? Crud::timeLimitText(reply) : reply->errorString();
                              } else {
                                  out = readDetailReply(Crud::jsonBytes(reply->readAll(),
                                                                        reply->header(QNetworkRequest::ContentTypeHeader)
                                                                            .toByteArray()),
                                                        code.toInt());
                              }
                              if (done) done(out);
                          },
                          overall);
}

namespace {

// One row of the list; hints keep each key's place between rows.
struct InvoiceRowReader {
    // One slot for each key, 0 to 10; the id uses slot 0 for both of its reads, and readable
    // shares slots 1 to 3 with read. A new key needs a slot of its own and a longer array. The
    // slots carry over from row to row, so one reader must serve the whole list.
    int hints[11] = {};
    QLatin1StringView partyKey{"customer_name"};
    // Optional counter owned by the caller; while it is null, rows are not checked.
    qsizetype* unreadable = nullptr;
    OnlineInvoiceRow read(const CrudListReader::Row& row) {
        OnlineInvoiceRow r;
        const std::optional<qint64> id = row.wholeNumber(QLatin1StringView("id"), &hints[0]);
        r.number = id.value_or(0);
        // A row that fails the check is counted but still read and kept, with number 0 if it has
        // no whole id.
        if (unreadable && !readable(row, id)) ++*unreadable;
        // The id is kept as text beside the number, because the number falls back to 0 when the id
        // is not whole.
        r.id = row.textOrNull(QLatin1StringView("id"), &hints[0], false).value_or(QString());
        r.customerName = row.textOrNull(partyKey, &hints[1]).value_or(QString());
        r.paymentMethod = row.textOrNull(QLatin1StringView("selected_payment_method"), &hints[2]).value_or(QString());
        r.createdAtText = row.textOrNull(QLatin1StringView("created_at"), &hints[3], false).value_or(QString());
        // The date is worked out once while reading, so filtering compares numbers and need not
        // parse the text again.
        r.stamp = InvoiceRegisterRules::wallMs(r.createdAtText);
        r.totalAmount = row.number(QLatin1StringView("total_amount"), &hints[4]).value_or(0);
        r.taxAmount = row.number(QLatin1StringView("tax_amount"), &hints[5]).value_or(0);
        r.finalAmount = row.number(QLatin1StringView("final_amount"), &hints[6]).value_or(0);
        r.branchId = row.textOrNull(QLatin1StringView("branch_id"), &hints[7]).value_or(QString());
        r.deliveryNumber = row.textOrNull(QLatin1StringView("delivery_number"), &hints[8], false).value_or(QString());
        r.userId = row.textOrNull(QLatin1StringView("user_id"), &hints[9]).value_or(QString());
        r.deviceId = row.textOrNull(QLatin1StringView("device_id"), &hints[10]).value_or(QString());
        return r;
    }
    // A record the invoice model takes: a whole id, and the party, the date
    // and the payment method as text (or null).
    bool readable(const CrudListReader::Row& row, const std::optional<qint64>& id) {
        if (!id) return false;
        const auto text = [&row](QLatin1StringView key, int* hint) {
            const CrudListReader::Row::Field* f = row.find(key, hint);
            // A missing key passes as well as text and null; a customer name sent as a number, for
            // example, makes the row unreadable.
            return !f || f->kind == 's' || f->kind == 'z';
        };
        return text(partyKey, &hints[1]) && text(QLatin1StringView("selected_payment_method"), &hints[2]) &&
               text(QLatin1StringView("created_at"), &hints[3]);
    }
};

}  // namespace

QList<OnlineInvoiceRow> OnlineSalesInvoiceData::passing(const QList<OnlineInvoiceRow>& rows,
                                                        const InvoiceRegisterRules::Filters& f) {
    namespace R = InvoiceRegisterRules;
    // The date bounds are worked out once for the whole list and then compared with the stamp of
    // each row.
    const R::WallBounds bounds = R::WallBounds::of(f);
    // The accessors for text name a reference as their return type; without it a lambda would
    // return a copy of the string for each row.
    return R::filter(
        rows, f, [&bounds](const OnlineInvoiceRow& r) { return bounds.passes(r.stamp); },
        [](const OnlineInvoiceRow& r) -> const QString& { return r.customerName; },
        [](const OnlineInvoiceRow& r) -> const QString& { return r.paymentMethod; },
        [](const OnlineInvoiceRow& r) -> const QString& { return r.branchId; },
        [](const OnlineInvoiceRow& r) { return r.number; });
}

// Carries over only what the register row holds: the tax, the total before it, the user and the
// device stay behind, and the id is the number, not the text.
SalesRegisterRow OnlineInvoiceRow::registerRow() const {
    SalesRegisterRow r;
    r.id = number;
    r.customerName = customerName;
    r.deliveryNumber = deliveryNumber;
    r.createdAt = createdAtText;
    r.selectedPaymentMethod = paymentMethod;
    r.finalAmount = finalAmount;
    r.branchId = branchId;
    return r;
}

// The rows read are returned whatever the outcome, so a caller must look at outcome to tell an
// empty list from a reply that could not be read.
QList<OnlineInvoiceRow> OnlineSalesInvoiceData::invoiceRows(QByteArrayView body, CrudListReader::Outcome* outcome,
                                                            QLatin1StringView partyKey, qsizetype* unreadable) {
    QList<OnlineInvoiceRow> out;
    InvoiceRowReader reader;
    reader.partyKey = partyKey;
    reader.unreadable = unreadable;
    // Set to zero first because the reader only counts upwards; a value left from an earlier list
    // would be added to.
    if (unreadable) *unreadable = 0;
    const CrudListReader::Outcome o = CrudListReader::read(body, [&](const CrudListReader::Row& row) {
        out.append(reader.read(row));
    });
    if (outcome) *outcome = o;
    return out;
}

// The same reading for a reply that is already parsed. The party key stays customer_name and
// unreadable rows are not counted; a reply without a data array gives an empty list.
QList<OnlineInvoiceRow> OnlineSalesInvoiceData::invoiceRows(const QJsonObject& reply) {
    QList<OnlineInvoiceRow> out;
    InvoiceRowReader reader;
    CrudListReader::forEachRow(reply.value(QStringLiteral("data")).toArray(),
                               [&](const CrudListReader::Row& row) { out.append(reader.read(row)); });
    return out;
}

QString OnlineSalesInvoiceData::addSalesInvoiceUrl() { return AppLink::addSalesInvoice(); }

// Sorts a reply by its body alone; httpStatus is left for the caller to fill in. The raw body is
// kept in every case, so a caller can still read further keys such as a warning.
OnlineSalesInvoiceData::SaleReply OnlineSalesInvoiceData::readSaleReply(const QByteArray& body,
                                                                        const QByteArray& contentType,
                                                                        QLatin1StringView idKey) {
    SaleReply out;
    out.body = body;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(Crud::jsonBytes(body, contentType), &err);
    // A body that is not a JSON object proves neither success nor refusal, so it counts as no
    // answer: the document may have been stored all the same.
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        out.kind = SaleReply::Kind::NoAnswer;
        out.message = err.error != QJsonParseError::NoError ? err.errorString() : QStringLiteral("not a JSON object");
        return out;
    }
    const QJsonObject o = doc.object();
    out.message = o.value(QStringLiteral("message")).toString();
    const QString status = CrudOutcome::word(o);
    if (CrudOutcome::meansSuccess(status)) {
        // A "success" that names no document does not say which one was
        // made, or whether: it is read as an answer that could not be read,
        // so nothing is booked or printed against an empty number, the
        // document stays to be sent again and the next attempt first looks
        // for it on the server.
        // A document whose reply never carries its number (idKey empty) is
        // stored by its "success" alone.
        out.invoiceId = idKey.isEmpty() ? QString() : saleRowText(o.value(idKey)).trimmed();
        // With an idKey of "invoice_id", a success carrying 57 is Saved with "57", while a success
        // without that key, or with null in it, is NoAnswer.
        out.kind = out.invoiceId.isEmpty() && !idKey.isEmpty() ? SaleReply::Kind::NoAnswer : SaleReply::Kind::Saved;
        if (out.invoiceId.isEmpty()) out.message = QStringLiteral("success without ") + idKey;
    } else if (status == QLatin1String("error") &&
               o.value(QStringLiteral("error_type")).toString() == QLatin1String("credit_limit")) {
        out.kind = SaleReply::Kind::CreditLimit;
    } else {
        out.kind = SaleReply::Kind::Refused;
    }
    return out;
}

// Shared by documents that must not be sent twice without a check. The result tells three cases
// apart: an answer from the server, no answer, and a request that never left, which notSent marks.
void OnlineSalesInvoiceData::sendDocumentOnce(const QUrl& url, const Crud::FormFields& fields, const Crud* client,
                                              QObject* receiver, SaleDone done, QLatin1StringView idKey) {
    const int idle = client ? client->timeoutMs() : Crud::kDefaultTimeoutMs;
    const int overall = client ? client->overallLimitMs() : Crud::kDefaultOverallLimitMs;
    // The view does not own its text and the reply comes later, so the key is copied into a string
    // that the callback keeps.
    const QString key = idKey.toString();
    Crud::sendFormOnce(url, fields, idle, receiver, [done, key](QNetworkReply* reply, bool timedOut) {
        SaleReply out;
        const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (timedOut || !code.isValid()) {
            out.kind = SaleReply::Kind::NoAnswer;
            out.message = timedOut ? Crud::timeLimitText(reply) : reply->errorString();
            // A timeout never counts as not sent: the server may have received the document and
            // only the answer is late.
            out.notSent = !timedOut && Crud::neverSent(reply);
        } else {
            // The status code is not judged: a body of "success" is a stored document.
            out = readSaleReply(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                                QLatin1StringView(key.toLatin1()));
            // Set after the body is read, because readSaleReply returns a whole new result that
            // would replace an earlier value.
            out.httpStatus = code.toInt();
        }
        if (done) done(out);
    }, overall);
}

// The form is built from the sale at the moment of the call, so the sale need not outlive it. The
// reply is read with the default document key.
void OnlineSalesInvoiceData::addSalesInvoice(const OnlineSaleInput& sale, QObject* receiver, SaleDone done) const {
    const QUrl url(addSalesInvoiceUrl());
    Console::print(QStringLiteral("🌐 Sending sale to: ") + url.toString());
    sendDocumentOnce(url, sale.fields(), client(), receiver, std::move(done));
}
