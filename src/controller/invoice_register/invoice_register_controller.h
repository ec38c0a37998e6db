#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "core/shared/invoice_register_rules.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

// What the four invoice registers (sales and purchases, local store and
// company server) hold and do alike: the working list's position, the
// filters and their pause, the four steps, the way to the entry page, the
// check before a line change and the print flags. Where their rows come
// from, how an invoice is read and printed and how a line change is sent
// stay with each register.
class InvoiceRegisterController : public Controller {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    ~InvoiceRegisterController() override;

    // The time the edit window is measured against; the system clock when unset.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const;
    // The same instant in milliseconds since the epoch: the edit window needs
    // no time zone for it.
    qint64 nowMSecs() const;
    // The pause of a filter pass (500 ms in the program).
    void setFilterDelayForTesting(int ms) { m_filterDelayMs = ms; }

    // --- state the page reads (and, for the filters, sets) ------------------
    StatusRequest statusRequest = StatusRequest::none;
    int currentIndex = 0;
    // The shown invoice refuses line changes (past its edit window).
    bool isInvoiceLocked = false;
    // Why it refuses them when that is its closed or locked accounting
    // period (the refusal names the period); empty for the edit window.
    QString lockRefusal;
    std::optional<QDateTime> fromDate;
    std::optional<QDateTime> toDate;
    std::optional<QString> partyFilter;  // the customer or the supplier
    std::optional<QString> paymentFilter;
    bool hasActiveFilters = false;
    bool isFiltering = false;
    int visibleCount = 10;
    TextEditingController invoiceSearchController;
    bool isPrinting = false;
    bool isPrintingList = false;

    // Lets the page ask for a repaint after changing visibleCount.
    void refresh() { Q_EMIT changed(); }
    // How many invoices the working list holds.
    virtual qsizetype workingCount() const = 0;

    // --- operations ----------------------------------------------------------
    // Invokable by name: the entry pages reload their register after a save.
    Q_INVOKABLE virtual void getData() = 0;
    void onRevisit() override { getData(); }
    virtual void loadInvoiceDetails(qint64 invoiceId) = 0;
    // The working list: the invoices whose number is the text exactly (all
    // for an empty text), the first shown.
    virtual void filterByInvoiceNumber(const QString& text) = 0;
    // A filter pass after the pause; filtered() once it is done.
    void applyFilters();
    // The filter pass itself, without its pause.
    virtual void runFilterPass() = 0;
    // Every filter emptied; the working list stays: the steps keep walking
    // the last result.
    virtual void clearAllFilters();
    void nextInvoice();
    void previousInvoice();
    void firstInvoice();  // the oldest of the working list
    void lastInvoice();   // the newest
    void goToAddInvoice();
    virtual void deleteInvoiceDetail(qint64 lineId) = 0;
    virtual void updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) = 0;

    // The reprint of the shown invoice and the printout of the working list
    // (done runs once the output step has answered).
    virtual void printInvoice(std::function<void()> done = {}) = 0;
    virtual void printFilteredInvoices(std::function<void()> done = {}) = 0;

Q_SIGNALS:
    // A filter pass has finished.
    void filtered();
    // The company server's registers: a list load, a detail load or a line
    // request has been answered.
    void listLoaded();
    void detailsLoaded();
    void lineAnswered();

protected:
    // addRoute: the entry page; utcClock: the window compares instants (no
    // time-zone file is read per step) rather than local times.
    InvoiceRegisterController(const QString& addRoute, bool utcClock, QObject* parent);

    virtual qint64 workingNumber(int index) const = 0;
    // Whether line changes are refused on the shown invoice.
    virtual bool linesLockedForEdit() const { return isInvoiceLocked; }
    // Whether a line change goes ahead: never on a locked invoice; otherwise
    // as the user's permission says (a refusal shows the permission dialog).
    bool lineEditAllowed(const QString& permission) const;
    // The end of a printout, called with the failure (empty when it went
    // well): a failure is logged after `logPrefix` and told with failure();
    // `printing` (isPrinting or isPrintingList) is cleared while this lives;
    // then done runs.
    // The working list's first invoice (its number) shown at position 0, or,
    // with none, the shown invoice emptied by `forget` and the page repainted.
    void showFirstNumber(std::optional<qint64> first, const std::function<void()>& forget);
    // The end of a filter pass whose working list is in place and shown.
    void endFilterPass();
    std::function<void(const QString&)> printFinish(bool InvoiceRegisterController::*printing, const QString& logPrefix,
                                                    QString (*failure)(), std::function<void()> done);

private:
    void step(InvoiceRegisterRules::Step s);

    Clock m_clock;
    int m_filterDelayMs = 500;
    QString m_addRoute;
    bool m_utcClock = false;
};
