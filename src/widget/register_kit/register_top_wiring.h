#pragma once

#include "widget/register_kit/register_page_parts.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <optional>

// Connects a register's top bar to its controller. The sales and purchase
// register controllers share the stepping, search and filter members but not
// a base class, and name the party filter and the "filters on" flag each
// their own way, hence the template and the two member pointers.
namespace RegisterTopWiring {

template <class C>
std::function<void(const QDate&)> dateSetter(QPointer<C> c, std::optional<QDateTime> C::*field) {
    return [c, field](const QDate& d) {
        if (!c) return;
        (*c).*field = QDateTime(d, QTime(0, 0));
        c->applyFilters();
    };
}

template <class C>
void wire(QObject* page, const RegisterPageParts::TopBar& bar, C* controller,
          std::optional<QString> C::*partyFilter, bool C::*filtersActive) {
    if (!controller) return;
    QPointer<C> c = controller;
    QObject::connect(bar.first, &QToolButton::clicked, controller, &C::firstInvoice);
    QObject::connect(bar.previous, &QToolButton::clicked, controller, &C::previousInvoice);
    QObject::connect(bar.next, &QToolButton::clicked, controller, &C::nextInvoice);
    QObject::connect(bar.last, &QToolButton::clicked, controller, &C::lastInvoice);
    QObject::connect(bar.add, &QPushButton::clicked, controller, &C::goToAddInvoice);
    QObject::connect(bar.search, &QLineEdit::textEdited, page, [c](const QString& t) {
        if (!c) return;
        c->invoiceSearchController.setText(t);
        c->filterByInvoiceNumber(t);
    });
    QObject::connect(bar.clearAll, &QPushButton::clicked, controller, &C::clearAllFilters);
    const auto clearDate = [c](std::optional<QDateTime> C::*field) {
        return [c, field] {
            if (!c) return;
            ((*c).*field).reset();
            c->applyFilters();
        };
    };
    QObject::connect(bar.clearFrom, &QToolButton::clicked, page, clearDate(&C::fromDate));
    QObject::connect(bar.clearTo, &QToolButton::clicked, page, clearDate(&C::toDate));
    QObject::connect(bar.party, &QLineEdit::textChanged, page, [c, partyFilter](const QString& t) {
        if (!c) return;
        if (t.isEmpty()) ((*c).*partyFilter).reset();
        else (*c).*partyFilter = t;
        c->applyFilters();
    });
    QComboBox* payment = bar.payment;
    QObject::connect(payment, &QComboBox::activated, page, [payment, c](int i) {
        if (!c) return;
        const QString v = payment->itemData(i).toString();
        if (v.isEmpty()) c->paymentFilter.reset();
        else c->paymentFilter = v;
        c->applyFilters();
    });
    QObject::connect(bar.printResults, &QPushButton::clicked, page, [c, filtersActive] {
        if (c && (*c).*filtersActive && !c->isPrintingList) c->printFilteredInvoices();
    });
}

}  // namespace RegisterTopWiring
