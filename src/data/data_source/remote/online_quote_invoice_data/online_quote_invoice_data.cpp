/*
 * Builds the form requests for the server's quotations and turns their replies into maps the
 * stores can test. Reading, marking a conversion and deleting go through post, which picks the
 * time limits, sends the fields and hands the callback either the decoded body or an errorMap. A
 * new quotation takes another road: createFields lays out its fields, quoteItemsJson writes its
 * lines as one text, and the sales code's sendDocumentOnce sends it and answers in a sale's terms.
 * The class has no fields, so none of its calls has to come before another.
 */
#include "data/data_source/remote/online_quote_invoice_data/online_quote_invoice_data.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// The item maps as one JSON array, keys in the cart's order (Qt's objects
// would sort them).
QByteArray quoteItemsJson(const QVariantList& items) {
    // QJsonDocument writes only a whole array or object, so the text is put in a one-element array
    // and the two brackets are cut off again. The value a"b becomes ["a\"b"] and then "a\"b",
    // quoted and escaped by Qt. A null is written as an empty text, not as JSON null.
    const auto text = [](const QVariant& v) {
        const QByteArray wrapped = QJsonDocument(QJsonArray{JsonRead::isNull(v) ? QString() : JsonRead::textOf(v)})
                                       .toJson(QJsonDocument::Compact);
        return wrapped.mid(1, wrapped.size() - 2);
    };
    // Numbers are joined in without quotes, so what realText returns has to remain a valid JSON
    // number or the whole array becomes unreadable.
    const auto number = [](const QVariant& v) { return JsonRead::realText(JsonRead::safeDouble(v)).toUtf8(); };
    QByteArray out("[");
    bool first = true;
    for (const QVariant& v : items) {
        const QVariantMap m = v.toMap();
        if (!first) out += ',';
        first = false;
        out += "{\"product_id\":" + text(m.value(QStringLiteral("product_id")));
        out += ",\"product_name\":" + text(m.value(QStringLiteral("product_name")));
        out += ",\"quantity\":" + number(m.value(QStringLiteral("quantity")));
        out += ",\"unit_price\":" + number(m.value(QStringLiteral("unit_price")));
        out += ",\"total_price\":" + number(m.value(QStringLiteral("total_price")));
        out += ",\"unit\":" + text(m.value(QStringLiteral("unit")));
        out += ",\"addons\":[";
        // An item without addons still gets "addons":[], because toList() of a missing value is an
        // empty list and the loop does not run.
        bool firstAddon = true;
        for (const QVariant& a : m.value(QStringLiteral("addons")).toList()) {
            const QVariantMap addon = a.toMap();
            if (!firstAddon) out += ',';
            firstAddon = false;
            out += "{\"addons_name\":" + text(addon.value(QStringLiteral("addons_name")));
            out += ",\"addons_price\":" + number(addon.value(QStringLiteral("addons_price")));
            out += ",\"addons_quantity\":" + number(addon.value(QStringLiteral("addons_quantity"))) + "}";
        }
        // This addons_price is the line's own value, taken as stored; it is not summed from the
        // addons just written, which use the same key one level deeper.
        out += "],\"addons_price\":" + number(m.value(QStringLiteral("addons_price"))) + "}";
    }
    out += ']';
    return out;
}

}  // namespace

QVariantMap OnlineQuoteInvoiceData::errorMap(const QString& message) {
    return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), message}};
}

// The order matters: the bytes become text by their content type, the text is cleaned, and only
// then is it parsed. An empty body ends as a parse error and a top-level array as "not a JSON
// object", so a caller gets a map in both cases.
QVariantMap OnlineQuoteInvoiceData::decode(const QByteArray& body, const QByteArray& contentType) {
    const QString cleaned = Crud::_cleanJson(Crud::decodeReplyText(body, contentType));
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(cleaned.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError) return errorMap(err.errorString());
    if (!doc.isObject()) return errorMap(QStringLiteral("the reply is not a JSON object"));
    return doc.object().toVariantMap();
}

void OnlineQuoteInvoiceData::post(const QString& url, const Crud::FormFields& fields, QObject* receiver, Done done) {
    Crud* crud = Crud::get();
    // The registered Crud is asked only for its limits here; with none registered the defaults
    // apply and the request still goes out.
    const int idle = crud ? crud->timeoutMs() : Crud::kDefaultTimeoutMs;
    const int overall = crud ? crud->overallLimitMs() : Crud::kDefaultOverallLimitMs;
    // The tests run from the least answer to the fullest: a time limit first, then a reply without
    // an HTTP status, where no server answered and the transport's own error text is used, then
    // the body. A 404 that carries a JSON object is therefore decoded like a 200.
    auto read = [done](QNetworkReply* reply, bool timedOut) {
        QVariantMap out;
        // The body is read whatever the status code: the server explains a
        // refusal in it.
        if (timedOut) out = errorMap(Crud::timeLimitText(reply));
        else if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) out = errorMap(reply->errorString());
        else out = decode(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
        if (done) done(out);
    };
    Crud::sendFormInOrder(QUrl(url), fields, idle, receiver, std::move(read), overall);
}

// Only an absent branch drops the field; a branch that is present but empty is still sent, as an
// empty branch_id.
void OnlineQuoteInvoiceData::getAllQuotes(const std::optional<QString>& branchId, const QString& userType,
                                          QObject* receiver, Done done) const {
    Crud::FormFields f{{QStringLiteral("user_type"), userType}};
    if (branchId) f.append({QStringLiteral("branch_id"), *branchId});
    post(AppLink::getQuoteInvoices(), f, receiver, std::move(done));
}

void OnlineQuoteInvoiceData::getQuoteDetails(qint64 id, QObject* receiver, Done done) const {
    post(AppLink::getQuoteDetails(), {{QStringLiteral("id"), QString::number(id)}}, receiver, std::move(done));
}

// Needs the number of an invoice that already exists, so the register store calls it after the
// sale was saved.
void OnlineQuoteInvoiceData::convertQuoteToInvoice(const QString& quoteId, const QString& salesInvoiceId,
                                                   QObject* receiver, Done done) const {
    post(AppLink::convertQuoteToInvoice(),
         {{QStringLiteral("quote_id"), quoteId}, {QStringLiteral("sales_invoice_id"), salesInvoiceId}}, receiver,
         std::move(done));
}

// The list has the same thirteen fields whatever the quotation holds: an absent customer or
// delivery number is sent as empty text, and notes is empty each time. Amounts travel as
// realText's text, and the lines as one JSON text under "items".
Crud::FormFields OnlineQuoteInvoiceData::createFields(const NewQuote& q) {
    const auto amount = [](double v) { return QVariant(JsonRead::realText(v)); };
    return {{QStringLiteral("branch_id"), q.branchId},
            {QStringLiteral("customer_id"), q.customerId.value_or(QString())},
            {QStringLiteral("customer_name"), q.customerName},
            {QStringLiteral("delivery_number"), q.deliveryNumber.value_or(QString())},
            {QStringLiteral("total_amount"), amount(q.totalAmount)},
            {QStringLiteral("tax_percent"), amount(q.taxPercent)},
            {QStringLiteral("discount_percent"), amount(q.discountPercent)},
            {QStringLiteral("tax_amount"), amount(q.taxAmount)},
            {QStringLiteral("discount_amount"), amount(q.discountAmount)},
            {QStringLiteral("final_amount"), amount(q.finalAmount)},
            {QStringLiteral("notes"), QString()},
            {QStringLiteral("items"), QString::fromUtf8(quoteItemsJson(q.items))},
            {QStringLiteral("user_id"), q.userId}};
}

void OnlineQuoteInvoiceData::addQuote(const NewQuote& quote, QObject* receiver,
                                      OnlineSalesInvoiceData::SaleDone done) const {
    OnlineSalesInvoiceData::sendDocumentOnce(QUrl(AppLink::addQuoteInvoice()), createFields(quote), Crud::get(), receiver,
                                             std::move(done), QLatin1StringView("quote_id"));
}

void OnlineQuoteInvoiceData::deleteQuote(qint64 id, QObject* receiver, std::function<void(bool)> done) const {
    post(AppLink::deleteQuoteInvoice(), {{QStringLiteral("id"), QString::number(id)}}, receiver,
         [done](const QVariantMap& reply) {
             // The server's reason goes to the console only; the caller learns just true or false.
             const bool ok = CrudOutcome::succeeded(reply);
             if (!ok) Console::print(QStringLiteral("⚠️ quote not deleted: ") + reply.value(QStringLiteral("message")).toString());
             if (done) done(ok);
         });
}
