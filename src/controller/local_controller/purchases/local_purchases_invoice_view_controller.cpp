/*
 * Loads, narrows and corrects the purchase invoices on top of a shared paged register base. Rows
 * come from PurchasesRegisterRows queries run on the SqliteService database, while a whole invoice
 * and its line changes go through invoiceData, whose replies are maps judged by CrudOutcome. A
 * line change passes the permission test, then the store, and only after an accepted reply is the
 * invoice read again. Listeners learn of new state through the changed signal, so the state is set
 * before it is emitted.
 */
#include "controller/local_controller/purchases/local_purchases_invoice_view_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite_service.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace {

bool purchaseReplyOk(const QVariantMap& reply) {
    return CrudOutcome::succeeded(reply);
}

// The store's refusals reach the user as the failure text they raise.
void purchaseRefusal(const QString& message) { CustomDefaultDialogs::error(txt("105"), message); }

}  // namespace

std::optional<qint64> LocalPurchasesInvoiceViewControllerImp::savedAtKey(const QString& createdAt) {
    return PurchasesRegisterRows::savedAtKey(createdAt);
}

LocalPurchasesInvoiceViewControllerImp::LocalPurchasesInvoiceViewControllerImp(QObject* parent)
    : LocalPurchasesRegister(QStringLiteral("/localPurchasesInvoiceAdd"), false, parent) {}

LocalPurchasesInvoiceViewControllerImp::~LocalPurchasesInvoiceViewControllerImp() = default;

void LocalPurchasesInvoiceViewControllerImp::onInit() { getData(); }

// --- loading -----------------------------------------------------------------

SqlRowsQuery LocalPurchasesInvoiceViewControllerImp::numberQuery(const QString& text) const {
    return PurchasesRegisterRows::byNumber(text);
}

QSqlDatabase LocalPurchasesInvoiceViewControllerImp::database() const { return SqliteService::db(); }

PurchaseRegisterRow LocalPurchasesInvoiceViewControllerImp::readRow(const QSqlQuery& q) const {
    return PurchasesRegisterRows::read(q);
}

// The list reports a failed read through lastError rather than by throwing, so the error is looked
// at right after takeAll and before the status becomes success. Listeners are told twice: once
// with loading, once with the outcome.
void LocalPurchasesInvoiceViewControllerImp::getData() {
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    // A count and the first page: the rows the screen shows are read as it
    // asks for them.
    takeAll();
    if (!filteredInvoices.lastError().isEmpty()) {
        qWarning().noquote() << filteredInvoices.lastError() << QStringLiteral("\n📌 StackTrace:\n");
        statusRequest = StatusRequest::failure;
        Q_EMIT changed();
        return;
    }
    statusRequest = StatusRequest::success;
    Q_EMIT changed();
}

// An accepted reply with data replaces the shown invoice, its list row and its lock together. An
// accepted reply without data changes none of them, and a refused one is only logged, so in both
// cases the earlier invoice stays. The changed signal goes out in every case.
void LocalPurchasesInvoiceViewControllerImp::loadInvoiceDetails(qint64 invoiceId) {
    const QVariantMap reply = invoiceData.getInvoiceDetails(invoiceId);
    const QVariant data = reply.value(QStringLiteral("data"));
    if (purchaseReplyOk(reply) && !data.isNull()) {
        PurchaseInvoiceModel invoice = PurchaseInvoiceModel::fromJson(data.toMap());
        writeBack(PurchaseRegisterRow::of(invoice));
        // A day in a closed period refuses every edit, and the refusal names it.
        lockRefusal = ClosedPeriodGuard::closedDayRefusal(database(), invoice.createdAt.value_or(QString()));
        // The expiry question is asked only when the day is not closed. An invoice locked by age
        // alone therefore has isInvoiceLocked true and an empty lockRefusal.
        isInvoiceLocked = !lockRefusal.isEmpty() || invoiceData.isInvoiceExpired(invoiceId, now());
        // The move comes last because the list row and the lock are both worked out from invoice
        // above.
        currentInvoice = std::move(invoice);
    } else if (!purchaseReplyOk(reply)) {
        qWarning().noquote() << reply.value(QStringLiteral("message")).toString();
    }
    Q_EMIT changed();
}

// An optional filter counts as active as soon as it holds a value, so a supplier filter holding an
// empty text still marks the list as filtered.
void LocalPurchasesInvoiceViewControllerImp::runFilterPass() {
    hasActiveFilters = fromDate || toDate || partyFilter || paymentFilter;
    takeFilterResult(PurchasesRegisterRows::filtered(database(), fromDate, toDate, partyFilter, paymentFilter));
}

// --- line corrections ------------------------------------------------------------

void LocalPurchasesInvoiceViewControllerImp::deleteInvoiceDetail(qint64 lineId) {
    // The permission test runs before the store is touched, and a refusal ends the call without a
    // reload.
    if (!lineEditAllowed(QStringLiteral("can_delete_invoice"))) return;
    const QVariantMap reply = invoiceData.deleteInvoiceDetail(lineId);
    if (!purchaseReplyOk(reply)) {
        purchaseRefusal(reply.value(QStringLiteral("message")).toString());
        return;
    }
    // Reached only when the store accepted the deletion, so a refused one leaves the shown invoice
    // as it was.
    reloadCurrent();
}

// Quantity and price go to the store unchecked here, unlike in addNewItemToInvoice; a value the
// store refuses comes back as the message shown to the user.
void LocalPurchasesInvoiceViewControllerImp::updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    const QVariantMap reply = invoiceData.updateInvoiceDetail(lineId, quantity, unitPrice);
    if (!purchaseReplyOk(reply)) {
        purchaseRefusal(reply.value(QStringLiteral("message")).toString());
        return;
    }
    reloadCurrent();
}

// The checks are written as "not greater than zero", so a NaN quantity or price is refused along
// with zero and negative ones. The line total is passed on as given and is not compared with
// quantity times price. When the store refuses, its own message goes to the log and the user sees
// a general text.
void LocalPurchasesInvoiceViewControllerImp::addNewItemToInvoice(qint64 invoiceId, qint64 itemId, const QString& itemName,
                                                                 const QString& unit, double quantity, double lineTotal,
                                                                 double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    // A line of nothing, or at no price, is never added.
    if (!(quantity > 0) || !(unitPrice > 0)) {
        CustomDefaultDialogs::error(txt("105"), txt("238"));
        return;
    }
    const QVariantMap reply = invoiceData.addInvoiceDetail({{QStringLiteral("invoice_id"), invoiceId},
                                                            {QStringLiteral("product_id"), QString::number(itemId)},
                                                            {QStringLiteral("product_name"), itemName},
                                                            {QStringLiteral("quantity"), quantity},
                                                            {QStringLiteral("unit_price"), unitPrice},
                                                            {QStringLiteral("total_price"), lineTotal},
                                                            {QStringLiteral("unit"), unit}});
    if (!purchaseReplyOk(reply)) {
        qWarning().noquote() << reply.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), txt("238"));
        return;
    }
    // Read again by the id the line was added to, before the success message, so the page already
    // has the stored lines when the message appears.
    loadInvoiceDetails(invoiceId);
    CustomDefaultDialogs::success(txt("24"), txt("237"));
}
