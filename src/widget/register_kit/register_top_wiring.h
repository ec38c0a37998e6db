/*
 * Turns input on the top bar into changes on the shared controller. A date, party or payment
 * choice is written to its filter field first and applyFilters() runs after it, so the list is
 * built from the new value. dateSetter serves the date pickers while the bar is being built; wire
 * connects the finished bar.
 */
#pragma once

#include "controller/invoice_register/invoice_register_controller.h"
#include "widget/register_kit/register_page_parts.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <optional>

// Connects a register's top bar to its controller (any of the four invoice
// registers): the steps, the number search, the filters and the list printout.
namespace RegisterTopWiring {

using Register = InvoiceRegisterController;

inline std::function<void(const QDate&)> dateSetter(QPointer<Register> c, std::optional<QDateTime> Register::*field) {
    return [c, field](const QDate& d) {
        // The bar can outlive the controller; the QPointer is then null and the pick is dropped.
        if (!c) return;
        (*c).*field = QDateTime(d, QTime(0, 0));
        c->applyFilters();
    };
}

inline void wire(QObject* page, const RegisterPageParts::TopBar& bar, Register* controller) {
    if (!controller) return;
    QPointer<Register> c = controller;
    QObject::connect(bar.first, &QToolButton::clicked, controller, &Register::firstInvoice);
    QObject::connect(bar.previous, &QToolButton::clicked, controller, &Register::previousInvoice);
    QObject::connect(bar.next, &QToolButton::clicked, controller, &Register::nextInvoice);
    QObject::connect(bar.last, &QToolButton::clicked, controller, &Register::lastInvoice);
    QObject::connect(bar.add, &QPushButton::clicked, controller, &Register::goToAddInvoice);
    // textEdited fires for typing only, so text set by code does not start another search.
    QObject::connect(bar.search, &QLineEdit::textEdited, page, [c](const QString& t) {
        if (!c) return;
        c->invoiceSearchController.setText(t);
        c->filterByInvoiceNumber(t);
    });
    QObject::connect(bar.clearAll, &QPushButton::clicked, controller, &Register::clearAllFilters);
    const auto clearDate = [c](std::optional<QDateTime> Register::*field) {
        // An empty optional means no bound, which a null QDate passed to dateSetter would not
        // give: the field would still hold a value.
        return [c, field] {
            if (!c) return;
            ((*c).*field).reset();
            c->applyFilters();
        };
    };
    QObject::connect(bar.clearFrom, &QToolButton::clicked, page, clearDate(&Register::fromDate));
    QObject::connect(bar.clearTo, &QToolButton::clicked, page, clearDate(&Register::toDate));
    // Unlike the search box, textChanged also fires when code changes the text, so emptying the
    // box that way drops the party filter too.
    QObject::connect(bar.party, &QLineEdit::textChanged, page, [c](const QString& t) {
        if (!c) return;
        if (t.isEmpty()) c->partyFilter.reset();
        else c->partyFilter = t;
        c->applyFilters();
    });
    QComboBox* payment = bar.payment;
    // activated reports the user's choices, not setCurrentIndex calls; an item with empty data
    // removes the filter.
    QObject::connect(payment, &QComboBox::activated, page, [payment, c](int i) {
        if (!c) return;
        const QString v = payment->itemData(i).toString();
        if (v.isEmpty()) c->paymentFilter.reset();
        else c->paymentFilter = v;
        c->applyFilters();
    });
    QObject::connect(bar.printResults, &QPushButton::clicked, page, [c] {
        if (c && c->hasActiveFilters && !c->isPrintingList) c->printFilteredInvoices();
    });
}

}  // namespace RegisterTopWiring
