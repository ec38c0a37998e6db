#pragma once

#include "core/class/crud.h"
#include "core/shared/invoice_register_rules.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"

#include <QDebug>
#include <QList>
#include <functional>
#include <QPointer>
#include <QString>

#include <optional>

// What the four invoice register controllers (sales and purchases, local
// store and company server) do alike: the steps through the working list,
// the clearing of the filters, the way to the entry page and the check
// before a line change. The controllers share these members but not a base
// class, and name a few of them each their own way: those come in as member
// pointers.
namespace InvoiceRegisterActions {

// One of the four steps through the working list; the invoice stepped to is
// loaded. number: the row's invoice number.
template <class C, class Row>
void step(C& c, InvoiceRegisterRules::Step s, qint64 Row::*number) {
    const std::optional<int> to = InvoiceRegisterRules::step(s, c.currentIndex, c.filteredInvoices.size());
    if (!to) return;
    c.currentIndex = *to;
    c.loadInvoiceDetails(c.filteredInvoices.at(c.currentIndex).*number);
}

// Every filter emptied (the branch too, online); the working list stays: the
// steps keep walking the last result.
template <class C>
void clearFilters(C& c, std::optional<QString> C::*partyFilter, bool C::*filtersActive) {
    c.fromDate.reset();
    c.toDate.reset();
    (c.*partyFilter).reset();
    c.paymentFilter.reset();
    if constexpr (requires { c.branchFilter; }) c.branchFilter = QStringLiteral("all");
    c.*filtersActive = false;
    Q_EMIT c.changed();
}

// The entry page at `route`, for a user who may edit invoices (a refusal
// shows the permission dialog).
void goToAdd(const QString& route);

// Whether a line change goes ahead: never on a locked invoice; otherwise as
// the user's permission says (a refusal shows the permission dialog).
bool lineEditAllowed(bool locked, const QString& permission);

void reportPrintFailure(const QString& message);

// What the user is told when a printout failed: of one invoice, of the list.
QString invoicePrintFailed();
QString listPrintFailed();

// The end of a printout, called with the failure (empty when it went well):
// a failure is logged after `logPrefix` and told with failure(); the
// controller's `printing` flag is cleared while it lives; then done runs.
template <class C>
std::function<void(const QString&)> printFinish(C* controller, bool C::*printing, const QString& logPrefix,
                                                QString (*failure)(), std::function<void()> done) {
    QPointer<C> self(controller);
    return [self, printing, logPrefix, failure, done](const QString& error) {
        if (!error.isEmpty()) {
            qWarning().noquote() << logPrefix + error;
            reportPrintFailure(failure());
        }
        if (self) {
            (*self).*printing = false;
            Q_EMIT self->changed();
        }
        if (done) done();
    };
}

// --- the company server's registers ------------------------------------------

// The rows of the server's list that pass the filters, highest number first.
QList<OnlineInvoiceRow> filterOnlineRows(const QList<OnlineInvoiceRow>& rows, const InvoiceRegisterRules::Filters& f);

// An online register's filter pass: the loaded rows filtered by the dates,
// the party, the payment and the branch, the first shown (showFirst), then
// changed() and filtered().
template <class C, class ShowFirst>
void runOnlineFilterPass(C& c, std::optional<QString> C::*partyFilter, ShowFirst showFirst) {
    const InvoiceRegisterRules::Filters f{c.fromDate, c.toDate, c.*partyFilter, c.paymentFilter, c.branchFilter};
    c.filteredInvoices = filterOnlineRows(c.invoices, f);
    c.hasActiveFilters = f.anySet();
    showFirst();
    c.isFiltering = false;
    Q_EMIT c.changed();
    Q_EMIT c.filtered();
}

// The company record the printouts head with; kept in c.companyInfo.
template <class C>
void loadCompanyInfo(C* controller) {
    QPointer<C> self(controller);
    CompanyInfoRemote::viewCompanyInfo(controller, [self](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (!self) return;
        if (info) self->companyInfo = info;
        else qDebug().noquote() << QStringLiteral("Company information not loaded: ") + error;
    });
}

// What the user is told of an added line: added, no answer, refused.
void lineAdded();
void noAnswerToAdd();
void lineNotAdded();

// The server's answer to an added line: the invoice is read again whenever
// the line may be there, and the user told how it went.
template <class C>
void takeAddAnswer(C& c, qint64 invoiceId, const CrudResult& r) {
    if (r.isSuccess() && r.data.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
        c.loadInvoiceDetails(invoiceId);
        lineAdded();
    } else if (r.status == StatusRequest::serverException) {
        // Sent, but no readable answer: the line may be there already.
        c.loadInvoiceDetails(invoiceId);
        noAnswerToAdd();
    } else {
        lineNotAdded();
    }
    Q_EMIT c.lineAnswered();
}

// A line change the server refused: the line keeps what the server holds;
// says why it did not change (the server's message when it sent one).
void lineNotChanged(const CrudResult& r);

}  // namespace InvoiceRegisterActions
