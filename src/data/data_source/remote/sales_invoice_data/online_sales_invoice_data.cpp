#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"

#include "core/constant/app_link.h"
#include "core/functions/console_print.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

QString saleRowText(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d, 'g', 17);
    }
    return QString();
}

double saleRowNumber(const QJsonValue& v) {
    if (v.isDouble()) return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

void failNoCrud(QObject* receiver, Crud::Callback done) {
    QTimer::singleShot(0, receiver, [done] {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server client")));
    });
}

}  // namespace

void OnlineSalesInvoiceData::getAllItemsData(const Crud::FormFields& f, QObject* r, Done d) const {
    Crud* c = crud();
    if (!c) return failNoCrud(r, std::move(d));
    c->postListData(AppLink::itemsAllSalesInvoiceView(), f, r, std::move(d));
}
void OnlineSalesInvoiceData::getCategoriesData(const Crud::FormFields& f, QObject* r, Done d) const {
    Crud* c = crud();
    if (!c) return failNoCrud(r, std::move(d));
    c->postDataInOrder(AppLink::viewSalesInvoiceCategories(), f, r, std::move(d));
}
void OnlineSalesInvoiceData::getItemsData(const Crud::FormFields& f, QObject* r, Done d) const {
    Crud* c = crud();
    if (!c) return failNoCrud(r, std::move(d));
    c->postDataInOrder(AppLink::itemsSalesInvoiceView(), f, r, std::move(d));
}
void OnlineSalesInvoiceData::getAllInvoices(const Crud::FormFields& f, QObject* r, Done d) const {
    Crud* c = crud();
    if (!c) return failNoCrud(r, std::move(d));
    c->postDataInOrder(AppLink::salesInvoicesView(), f, r, std::move(d));
}

QList<OnlineInvoiceRow> OnlineSalesInvoiceData::invoiceRows(const QJsonObject& reply) {
    QList<OnlineInvoiceRow> out;
    const QJsonArray data = reply.value(QStringLiteral("data")).toArray();
    out.reserve(data.size());
    for (const QJsonValue& v : data) {
        if (!v.isObject()) continue;
        const QJsonObject o = v.toObject();
        OnlineInvoiceRow row;
        row.id = saleRowText(o.value(QStringLiteral("id")));
        row.customerName = saleRowText(o.value(QStringLiteral("customer_name")));
        row.paymentMethod = saleRowText(o.value(QStringLiteral("selected_payment_method")));
        const QString created = saleRowText(o.value(QStringLiteral("created_at"))).trimmed();
        row.createdAt = QDateTime::fromString(created, Qt::ISODate);
        if (!row.createdAt.isValid()) row.createdAt = QDateTime::fromString(created, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        row.totalAmount = saleRowNumber(o.value(QStringLiteral("total_amount")));
        row.taxAmount = saleRowNumber(o.value(QStringLiteral("tax_amount")));
        row.finalAmount = saleRowNumber(o.value(QStringLiteral("final_amount")));
        out.append(row);
    }
    return out;
}

QString OnlineSalesInvoiceData::addSalesInvoiceUrl() { return AppLink::url(QStringLiteral("/sales_invoice/add_sales_invoice.php")); }

OnlineSalesInvoiceData::SaleReply OnlineSalesInvoiceData::readSaleReply(const QByteArray& body,
                                                                        const QByteArray& contentType) {
    SaleReply out;
    out.body = body;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(Crud::jsonBytes(body, contentType), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        out.kind = SaleReply::Kind::NoAnswer;
        out.message = err.error != QJsonParseError::NoError ? err.errorString() : QStringLiteral("not a JSON object");
        return out;
    }
    const QJsonObject o = doc.object();
    out.message = o.value(QStringLiteral("message")).toString();
    const QString status = o.value(QStringLiteral("status")).toString();
    if (status == QLatin1String("success")) {
        out.kind = SaleReply::Kind::Saved;
        out.invoiceId = saleRowText(o.value(QStringLiteral("invoice_id")));
    } else if (status == QLatin1String("error") &&
               o.value(QStringLiteral("error_type")).toString() == QLatin1String("credit_limit")) {
        out.kind = SaleReply::Kind::CreditLimit;
    } else {
        out.kind = SaleReply::Kind::Refused;
    }
    return out;
}

void OnlineSalesInvoiceData::addSalesInvoice(const OnlineSaleInput& sale, QObject* receiver, SaleDone done) const {
    const QUrl url(addSalesInvoiceUrl());
    Crud* c = crud();
    const int idle = c ? c->timeoutMs() : Crud::kDefaultTimeoutMs;
    const int overall = c ? c->overallLimitMs() : Crud::kDefaultOverallLimitMs;
    Console::print(QStringLiteral("🌐 Sending sale to: ") + url.toString());
    Crud::sendFormInOrder(url, sale.fields(), idle, receiver, [done](QNetworkReply* reply, bool timedOut) {
        SaleReply out;
        const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (timedOut || !code.isValid()) {
            out.kind = SaleReply::Kind::NoAnswer;
            out.message = timedOut ? Crud::timeLimitText(reply) : reply->errorString();
        } else {
            out = readSaleReply(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
            out.httpStatus = code.toInt();
        }
        if (done) done(out);
    }, overall);
}
