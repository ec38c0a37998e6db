/*
 * Runs the local sales invoice register: it starts the paged list, narrows it by filters, opens
 * one invoice and sends line edits to the store. Row queries and reading are delegated to
 * SalesRegisterRows, date rules to InvoiceRegisterRules. A successful edit ends in a fresh read of
 * the invoice, which also renews its row in the list and its lock. Refused edits show the store's
 * message and skip that read.
 */
#include "controller/local_controller/sales/local_sales_invoice_view_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite_service.h"
#include "core/shared/invoice_register_rules.h"
#include "data/data_source/local/sales/sales_register_rows.h"

#include <QDebug>
#include <exception>

LocalSalesInvoiceViewControllerImp::LocalSalesInvoiceViewControllerImp(QObject* parent)
    : SalesRegisterOf(QStringLiteral("/localSalesInvoiceAdd"), false, parent) {}

LocalSalesInvoiceViewControllerImp::~LocalSalesInvoiceViewControllerImp() = default;

void LocalSalesInvoiceViewControllerImp::onInit() { getData(); }

QDateTime LocalSalesInvoiceViewControllerImp::readCreatedAt(const QString& createdAt) {
    return InvoiceRegisterRules::readCreatedAt(createdAt);
}

std::optional<qint64> LocalSalesInvoiceViewControllerImp::minutesSince(const QString& createdAt, const QDateTime& now) {
    return InvoiceRegisterRules::minutesSince(createdAt, now);
}

// --- loading -----------------------------------------------------------------

SqlRowsQuery LocalSalesInvoiceViewControllerImp::numberQuery(const QString& text) const {
    return SalesRegisterRows::byNumber(text);
}

// The filter pass and the wording of a closed-period refusal both read through this connection.
QSqlDatabase LocalSalesInvoiceViewControllerImp::database() const { return SqliteService::db(); }

SalesRegisterRow LocalSalesInvoiceViewControllerImp::readRow(const QSqlQuery& q) const {
    return SalesRegisterRows::read(q);
}

void LocalSalesInvoiceViewControllerImp::getData() {
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    // A count and the first page: the rows the screen shows are read as it
    // asks for them.
    statusRequest = StatusRequest::success;
    takeAll();
    // A failed query is reported through lastError, not by an exception, so it has to be tested
    // after takeAll. The screen then gets the empty status, and the error text goes to the log
    // only.
    if (!filteredInvoices.lastError().isEmpty()) {
        qWarning().noquote() << QStringLiteral("❌ ") + filteredInvoices.lastError();
        statusRequest = StatusRequest::empty;
    }
    Q_EMIT changed();
}

void LocalSalesInvoiceViewControllerImp::loadInvoiceDetails(qint64 invoiceId) {
    try {
        const QVariantMap reply = invoiceData.getInvoiceById(invoiceId);
        // An unsuccessful reply leaves the invoice shown, its lock and its list row untouched, and
        // no change is signalled.
        if (!CrudOutcome::succeeded(reply)) return;
        const QVariantMap data = reply.value(QStringLiteral("data")).toMap();
        SalesInvoiceModel invoice = SalesInvoiceModel::fromJson(data);
        // The stored totals are the right ones: the kept row shows them too.
        writeBack(SalesRegisterRow::of(invoice));
        // A day in a closed period refuses every edit, and the refusal names
        // it; its words are read only for such a day.
        const QString createdAt = invoice.createdAt.value_or(QString());
        lockRefusal = data.value(LocalSalesInvoiceData::kInClosedPeriod).toBool()
                          ? ClosedPeriodGuard::closedDayRefusal(database(), createdAt)
                          : QString();
        // Either rule locks the invoice, and lockRefusal tells which. A sale made an hour ago on a
        // day in a closed period is locked with a refusal text; one three days old in an open
        // period is locked by the edit window with lockRefusal empty.
        isInvoiceLocked = !lockRefusal.isEmpty() || InvoiceRegisterRules::pastEditWindow(createdAt, nowMSecs());
        // Moved last: the row and the lock above are worked out from this invoice, and nothing may
        // read it afterwards.
        currentInvoice = std::move(invoice);
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("❌ ") + QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
}

// --- filters -----------------------------------------------------------------

void LocalSalesInvoiceViewControllerImp::runFilterPass() {
    const InvoiceRegisterRules::Filters f{fromDate, toDate, partyFilter, paymentFilter};
    // The flag and the query come from the same set of filters, so the two cannot disagree.
    hasActiveFilters = f.anySet();
    takeFilterResult(SalesRegisterRows::filtered(database(), f));
}

// --- line edits ----------------------------------------------------------------

void LocalSalesInvoiceViewControllerImp::reportFailure(const QVariantMap& reply) {
    CustomDefaultDialogs::error(txt("105"), reply.value(QStringLiteral("message")).toString());
}

void LocalSalesInvoiceViewControllerImp::deleteInvoiceDetail(qint64 lineId) {
    // Asked before the store is touched, so a disallowed deletion changes nothing.
    if (!lineEditAllowed(QStringLiteral("can_delete_invoice"))) return;
    try {
        const QVariantMap reply = invoiceData.deleteInvoiceItem(lineId);
        if (!CrudOutcome::succeeded(reply)) {
            reportFailure(reply);
            return;
        }
        // Read again before the message, so the new totals are already loaded when the user is
        // told.
        reloadCurrent();
        CustomDefaultDialogs::warning(txt("127"), txt("265"));
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(txt("105"), QString::fromUtf8(e.what()));
    }
}

// Does not call lineEditAllowed itself, unlike deleteInvoiceDetail: the edit is taken as already
// allowed when it arrives here.
void LocalSalesInvoiceViewControllerImp::sendLineUpdate(qint64 lineId, double quantity, double unitPrice) {
    try {
        const QVariantMap reply = invoiceData.updateInvoiceItem(lineId, quantity, unitPrice);
        if (!CrudOutcome::succeeded(reply)) {
            reportFailure(reply);
            return;
        }
        reloadCurrent();
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(txt("105"), QString::fromUtf8(e.what()));
    }
}

void LocalSalesInvoiceViewControllerImp::sendNewLine(const QVariantList& addons, qint64 invoiceId, qint64 itemId,
                                                     const QString& itemName, const QString& unit, double addonsTotal,
                                                     double quantity, double lineTotal, double unitPrice) {
    try {
        // The last four arguments are all doubles, so swapping two of them would still compile;
        // keep the order add-ons total, quantity, line total, unit price.
        const QVariantMap reply = invoiceData.addItemToInvoice(addons, invoiceId, QString::number(itemId), itemName, unit,
                                                               addonsTotal, quantity, lineTotal, unitPrice);
        if (!CrudOutcome::succeeded(reply)) {
            reportFailure(reply);
            return;
        }
        // Loads the invoice that received the line by its own id, so that is the one shown
        // afterwards.
        loadInvoiceDetails(invoiceId);
        CustomDefaultDialogs::success(txt("24"), txt("237"));
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(txt("105"), QString::fromUtf8(e.what()));
    }
}
