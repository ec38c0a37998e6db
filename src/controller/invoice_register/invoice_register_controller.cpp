/*
 * Moves a position through a working list that subclasses supply, and runs the filter pause and
 * the end of printouts around it. A step or a fresh result sets currentIndex first and then hands
 * the invoice number to the subclass's loadInvoiceDetails. A filter pass goes from applyFilters
 * through the timer to the subclass's runFilterPass, which has to finish with endFilterPass to
 * lower isFiltering.
 */
#include "controller/invoice_register/invoice_register_controller.h"

#include "core/functions/app_clock.h"

#include "controller/invoice_register/invoice_register_actions.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

InvoiceRegisterController::InvoiceRegisterController(const QString& addRoute, bool utcClock, QObject* parent)
    : Controller(parent), m_addRoute(addRoute), m_utcClock(utcClock) {}

InvoiceRegisterController::~InvoiceRegisterController() = default;

QDateTime InvoiceRegisterController::now() const {
    if (m_clock) return m_clock();
    return m_utcClock ? AppClock::nowUtc() : AppClock::now();
}

// Follows the same injected clock as now(), so both agree on the instant when a clock is set.
qint64 InvoiceRegisterController::nowMSecs() const { return m_clock ? m_clock().toMSecsSinceEpoch() : AppClock::nowMSecs(); }

void InvoiceRegisterController::applyFilters() {
    isFiltering = true;
    Q_EMIT changed();
    QPointer<InvoiceRegisterController> self(this);
    // Each call queues its own pass; a second call within the pause does not cancel the first.
    QTimer::singleShot(m_filterDelayMs, this, [self] {
        if (self) self->runFilterPass();
    });
}

void InvoiceRegisterController::clearAllFilters() {
    fromDate.reset();
    toDate.reset();
    partyFilter.reset();
    paymentFilter.reset();
    hasActiveFilters = false;
    Q_EMIT changed();
}

void InvoiceRegisterController::step(InvoiceRegisterRules::Step s) {
    const std::optional<int> to = InvoiceRegisterRules::step(s, currentIndex, workingCount());
    // Without a target, the position and the shown invoice stay as they are.
    if (!to) return;
    currentIndex = *to;
    loadInvoiceDetails(workingNumber(currentIndex));
}

void InvoiceRegisterController::nextInvoice() { step(InvoiceRegisterRules::Step::Next); }

void InvoiceRegisterController::previousInvoice() { step(InvoiceRegisterRules::Step::Previous); }

void InvoiceRegisterController::firstInvoice() { step(InvoiceRegisterRules::Step::First); }

void InvoiceRegisterController::lastInvoice() { step(InvoiceRegisterRules::Step::Last); }

void InvoiceRegisterController::goToAddInvoice() { InvoiceRegisterActions::goToAdd(m_addRoute); }

bool InvoiceRegisterController::lineEditAllowed(const QString& permission) const {
    return InvoiceRegisterActions::lineEditAllowed(linesLockedForEdit(), permission);
}

std::function<void(const QString&)> InvoiceRegisterController::printFinish(bool InvoiceRegisterController::*printing,
                                                                           const QString& logPrefix,
                                                                           QString (*failure)(),
                                                                           std::function<void()> done) {
    QPointer<InvoiceRegisterController> self(this);
    // The answer may come after the register is gone: the failure is still told and done still
    // runs, while only the flag and the repaint need the living object.
    return [self, printing, logPrefix, failure, done](const QString& error) {
        if (!error.isEmpty()) {
            qWarning().noquote() << logPrefix + error;
            InvoiceRegisterActions::reportPrintFailure(failure());
        }
        if (self) {
            (*self).*printing = false;
            Q_EMIT self->changed();
        }
        if (done) done();
    };
}

void InvoiceRegisterController::showFirstNumber(std::optional<qint64> first, const std::function<void()>& forget) {
    currentIndex = 0;
    if (!first) {
        forget();
        // The lock and its reason belonged to the invoice just forgotten and must not outlive it.
        isInvoiceLocked = false;
        lockRefusal.clear();
        Q_EMIT changed();
        return;
    }
    loadInvoiceDetails(*first);
}

void InvoiceRegisterController::endFilterPass() {
    // Lowered before both signals, so their handlers already see the pass as finished.
    isFiltering = false;
    Q_EMIT changed();
    Q_EMIT filtered();
}
