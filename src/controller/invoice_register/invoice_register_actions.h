#pragma once

#include "core/shared/invoice_register_rules.h"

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

}  // namespace InvoiceRegisterActions
