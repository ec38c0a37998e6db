/*
 * Answers the purchase register from the local database, calling each reply before the method
 * returns. Lists come from PurchasesRegisterRows queries wrapped by rowsOf, while a single invoice
 * and its line corrections go through m_data, whose answer maps are turned into StoreAnswer
 * values.
 */
#include "data/data_source/local/purchases_register/local_purchases_register_store.h"

#include "core/class/crud_outcome.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite_service.h"

#include <QDebug>

namespace {

// A correction the store refused, with its words.
StoreAnswer<> corrected(const QVariantMap& reply) {
    // Anything but success becomes a refusal carrying the map's "message", so the user sees the
    // data source's own words.
    if (CrudOutcome::succeeded(reply)) return StoreAnswer<>::done();
    return StoreAnswer<>::refused(reply.value(QStringLiteral("message")).toString());
}

}  // namespace

PurchasesRegisterList LocalPurchasesRegisterStore::rowsOf(SqlRowsQuery query) const {
    // The list gets the query, a reader for a row and the id that identifies it. Neither lambda
    // captures anything, so the list keeps no pointer to this store.
    PurchasesRegisterList rows;
    rows.setQuery(
        SqliteService::db(), std::move(query), [](const QSqlQuery& q) { return PurchasesRegisterRows::read(q); },
        [](const PurchaseRegisterRow& r) { return r.id; });
    return rows;
}

void LocalPurchasesRegisterStore::load(const std::optional<QString>& /*branch*/, StoreReply<PurchasesRegisterList> reply) {
    // A count and the first page: the rows the screen shows are read as it
    // asks for them.
    PurchasesRegisterList rows = byNumber(QString());
    // The list carries its own error after setQuery, so it is checked here before the list is
    // handed over as a good answer.
    if (!rows.lastError().isEmpty()) {
        qWarning().noquote() << rows.lastError() << QStringLiteral("\n📌 StackTrace:\n");
        reply(StoreAnswer<PurchasesRegisterList>::refused(rows.lastError()));
        return;
    }
    reply(StoreAnswer<PurchasesRegisterList>::done(std::move(rows)));
}

PurchasesRegisterList LocalPurchasesRegisterStore::byNumber(const QString& text) const {
    return rowsOf(PurchasesRegisterRows::byNumber(text));
}

PurchasesRegisterList LocalPurchasesRegisterStore::filtered(const InvoiceRegisterRules::Filters& f) const {
    // The shared filter's customer field carries the supplier's name on this side.
    return rowsOf(PurchasesRegisterRows::filtered(SqliteService::db(), f.from, f.to, f.customer, f.payment));
}

void LocalPurchasesRegisterStore::invoice(qint64 invoiceId, const QDateTime& now, StoreReply<PurchaseInvoiceRead> reply) {
    const QVariantMap answer = m_data.getInvoiceDetails(invoiceId);
    const QVariant data = answer.value(QStringLiteral("data"));
    // Failure is tested before the data: a failed read answers unreachable, while a successful one
    // without data answers empty, so the screen can tell a broken read from an unknown invoice.
    if (!CrudOutcome::succeeded(answer)) {
        qWarning().noquote() << answer.value(QStringLiteral("message")).toString();
        return reply(StoreAnswer<PurchaseInvoiceRead>::unreachable());
    }
    if (data.isNull()) return reply(StoreAnswer<PurchaseInvoiceRead>::empty());
    PurchaseInvoiceRead read{PurchaseInvoiceModel::fromJson(data.toMap()), {}, false};
    // A day in a closed period refuses every edit, and the refusal names it.
    read.lockRefusal = ClosedPeriodGuard::closedDayRefusal(SqliteService::db(), read.invoice.createdAt.value_or(QString()));
    // The closed period is asked first, and the expiry test is skipped when it already locks the
    // invoice. An invoice locked by expiry alone has locked true and an empty lockRefusal, so
    // readers must test locked, not the text.
    read.locked = !read.lockRefusal.isEmpty() || m_data.isInvoiceExpired(invoiceId, now);
    reply(StoreAnswer<PurchaseInvoiceRead>::done(std::move(read)));
}

void LocalPurchasesRegisterStore::removeLine(qint64 lineId, StoreReply<> reply) {
    reply(corrected(m_data.deleteInvoiceDetail(lineId)));
}

void LocalPurchasesRegisterStore::updateLine(qint64 lineId, double quantity, double unitPrice, StoreReply<> reply) {
    reply(corrected(m_data.updateInvoiceDetail(lineId, quantity, unitPrice)));
}

void LocalPurchasesRegisterStore::addLine(const PurchaseRegisterNewLine& l, StoreReply<> reply) {
    // Written as "not greater than 0" so that NaN is refused along with zero and negative numbers;
    // a plain <= 0 would let NaN through.
    if (!(l.quantity > 0) || !(l.unitPrice > 0)) return reply(StoreAnswer<>::refused(txt("238")));
    const QVariantMap answer = m_data.addInvoiceDetail({{QStringLiteral("invoice_id"), l.invoiceId},
                                                        {QStringLiteral("product_id"), QString::number(l.itemId)},
                                                        {QStringLiteral("product_name"), l.itemName},
                                                        {QStringLiteral("quantity"), l.quantity},
                                                        {QStringLiteral("unit_price"), l.unitPrice},
                                                        {QStringLiteral("total_price"), l.lineTotal},
                                                        {QStringLiteral("unit"), l.unit}});
    if (!CrudOutcome::succeeded(answer)) {
        // The reason goes to the log and the refusal carries no text, unlike removeLine and
        // updateLine, which pass the message on.
        qWarning().noquote() << answer.value(QStringLiteral("message")).toString();
        return reply(StoreAnswer<>::refused({}));
    }
    reply(StoreAnswer<>::done());
}
