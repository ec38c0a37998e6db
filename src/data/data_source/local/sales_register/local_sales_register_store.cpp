/*
 * Answers the sales register from the local SQLite connection, calling each reply before the
 * method returns. The lists share one path: byNumber and filtered pick a query, rowsOf wraps it in
 * a list that reads its rows through callbacks, and load hands over the byNumber list. Invoice
 * reads and line changes go through m_data, whose status maps are turned into StoreAnswer values
 * here. Exceptions from those calls are caught in the method itself and become a refused or
 * unreachable answer, so they don't travel on to the screen.
 */
#include "data/data_source/local/sales_register/local_sales_register_store.h"

#include "core/class/crud_outcome.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/sales/sale_paper_reads.h"
#include "data/model/company_info_model.h"

#include <QDebug>

#include <exception>

namespace {

// A key that is absent and a column that is NULL both come back as empty text, so callers need
// just one isEmpty() test.
QString companyText(const QVariantMap& company, const char* key) {
    const QVariant v = company.value(QString::fromLatin1(key));
    return v.isNull() ? QString() : v.toString();
}

// A change the store refused, with its words.
StoreAnswer<> changed(const QVariantMap& reply) {
    // A success carries no value, so a method whose reply has another type converts the answer
    // with as(), as removeLine does. A refusal without a "message" entry gives an empty text.
    if (CrudOutcome::succeeded(reply)) return StoreAnswer<>::done();
    return StoreAnswer<>::refused(reply.value(QStringLiteral("message")).toString());
}

}  // namespace

LocalSalesRegisterStore::LocalSalesRegisterStore() : m_data(MyServices::instance()) {}

SalesRegisterList LocalSalesRegisterStore::rowsOf(SqlRowsQuery query) const {
    SalesRegisterList rows;
    // The first callback turns the query's current row into a record, the second names the id that
    // identifies a record. The query is moved into the list and must not be used after this call.
    rows.setQuery(
        SqliteService::db(), std::move(query), [](const QSqlQuery& q) { return SalesRegisterRows::read(q); },
        [](const SalesRegisterRow& r) { return r.id; });
    return rows;
}

void LocalSalesRegisterStore::load(const std::optional<QString>& /*branch*/, StoreReply<SalesRegisterList> reply) {
    // A count and the first page: the rows the screen shows are read as it
    // asks for them.
    SalesRegisterList rows = byNumber(QString());
    // An empty list alone is no failure: a register without invoices has no error text and is
    // answered done with zero rows. Both conditions together mean the query failed, which is
    // logged and answered as empty.
    if (rows.isEmpty() && !rows.lastError().isEmpty()) {
        qWarning().noquote() << QStringLiteral("❌ ") + rows.lastError();
        reply(StoreAnswer<SalesRegisterList>::empty());
        return;
    }
    reply(StoreAnswer<SalesRegisterList>::done(std::move(rows)));
}

SalesRegisterList LocalSalesRegisterStore::byNumber(const QString& text) const {
    return rowsOf(SalesRegisterRows::byNumber(text));
}

SalesRegisterList LocalSalesRegisterStore::filtered(const InvoiceRegisterRules::Filters& f) const {
    return rowsOf(SalesRegisterRows::filtered(SqliteService::db(), f));
}

void LocalSalesRegisterStore::invoice(qint64 invoiceId, StoreReply<SalesInvoiceRead> reply) {
    try {
        const QVariantMap answer = m_data.getInvoiceById(invoiceId);
        // A failed read is answered unreachable, without the words of the reply map; the catch
        // below ends the same way and puts the exception text in the log alone.
        if (!CrudOutcome::succeeded(answer)) return reply(StoreAnswer<SalesInvoiceRead>::unreachable());
        const QVariantMap data = answer.value(QStringLiteral("data")).toMap();
        // The refusal text starts out empty and stays so for a day that is still open. The flag is
        // read from the raw map, while the date passed to the guard comes from the parsed invoice,
        // so the invoice has to be parsed first.
        SalesInvoiceRead read{SalesInvoiceModel::fromJson(data), {}};
        // A day in a closed period refuses every edit, and the refusal names
        // it; its words are read only for such a day.
        if (data.value(LocalSalesInvoiceData::kInClosedPeriod).toBool())
            read.lockRefusal =
                ClosedPeriodGuard::closedDayRefusal(SqliteService::db(), read.invoice.createdAt.value_or(QString()));
        reply(StoreAnswer<SalesInvoiceRead>::done(std::move(read)));
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("❌ ") + QString::fromUtf8(e.what());
        reply(StoreAnswer<SalesInvoiceRead>::unreachable());
    }
}

void LocalSalesRegisterStore::removeLine(qint64 lineId, StoreReply<std::optional<qint64>> reply) {
    try {
        // The value passed on with a removal is an empty optional, so a successful answer here
        // carries no number.
        reply(changed(m_data.deleteInvoiceItem(lineId)).as(std::optional<qint64>()));
    } catch (const std::exception& e) {
        reply(StoreAnswer<std::optional<qint64>>::refused(QString::fromUtf8(e.what())));
    }
}

void LocalSalesRegisterStore::updateLine(qint64 lineId, double quantity, double unitPrice, StoreReply<> reply) {
    try {
        reply(changed(m_data.updateInvoiceItem(lineId, quantity, unitPrice)));
    } catch (const std::exception& e) {
        reply(StoreAnswer<>::refused(QString::fromUtf8(e.what())));
    }
}

void LocalSalesRegisterStore::addLine(const SalesRegisterNewLine& l, StoreReply<> reply) {
    try {
        // The order of these arguments differs from what one would expect: the addons come first,
        // the item id goes as text, and the line total stands before the unit price. The amounts
        // are easily swapped without the compiler noticing, so check them against the declaration
        // when changing the call.
        reply(changed(m_data.addItemToInvoice(l.addons, l.invoiceId, QString::number(l.itemId), l.itemName, l.unit,
                                              l.addonsTotal, l.quantity, l.lineTotal, l.unitPrice)));
    } catch (const std::exception& e) {
        reply(StoreAnswer<>::refused(QString::fromUtf8(e.what())));
    }
}

void LocalSalesRegisterStore::paperHead(StoreReply<SalesRegisterPaperHead> reply) {
    // The first company row; none when there is none or it cannot be read.
    const QVariantMap company = LocalCompanyInfoData::readableCompanyRow();
    SalesRegisterPaperHead head;
    // Without a readable company row the map is empty, so the texts below are empty too and the
    // head is still answered done.
    head.companyName = CompanyInfoModel::paperName(companyText(company, "name_ar"), companyText(company, "name_en"));
    head.address = companyText(company, "address");
    head.phone = companyText(company, "phone");
    head.returnDays = companyText(company, "return_date");
    const QString logo = companyText(company, "logo");
    if (!logo.isEmpty()) head.logo = QImage(logo);  // unreadable: no logo
    reply(StoreAnswer<SalesRegisterPaperHead>::done(std::move(head)));
}

void LocalSalesRegisterStore::reprint(const SalesInvoiceModel& shown, const QDateTime& /*now*/,
                                      StoreReply<SalesInvoiceReprint> reply) {
    // The sale as the file holds it, on the till's own paper.
    std::optional<SavedSale> sale;
    try {
        // A record without an id looks up 0. The lookup stays alone in the try block, so the
        // refusals below are given outside it.
        sale = SalePaperReads::storedSale(shown.id.value_or(0));
    } catch (const std::exception& e) {
        return reply(StoreAnswer<SalesInvoiceReprint>::refused(QString::fromUtf8(e.what())));
    }
    if (!sale) return reply(StoreAnswer<SalesInvoiceReprint>::refused(txt("323")));
    // This test must follow the one above, because reading company through an empty optional is
    // undefined. A sale without its company row can't be printed and is refused.
    if (!sale->company) return reply(StoreAnswer<SalesInvoiceReprint>::refused(QStringLiteral("company_info has no row")));
    // The stored sale is moved into the answer; the other two parts stay unset, an empty optional
    // and a null image.
    reply(StoreAnswer<SalesInvoiceReprint>::done({std::move(*sale), std::nullopt, QImage()}));
}
