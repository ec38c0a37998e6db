/*
 * Loads the purchase invoice register from its store, shows one invoice at a time and sends line
 * changes back. Answers come through StoreReply callbacks tied to this object, and the signals
 * changed and detailsLoaded tell the page to read the shared state again. An invoice that was read
 * also refreshes its own row in the lists, so both show the same figures. Line changes first pass
 * lineEditAllowed with the right they need, then go to the store, and their answers are handled
 * together with the base class. Where branches exist, they must be initialized before the list is
 * asked for.
 */
#include "controller/purchases/purchases_invoice_view_controller.h"

#include "controller/branches/no_branch_warning.h"
#include "controller/invoice_register/invoice_register_actions.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

#include <QPointer>
#include <QTimer>

namespace {

QString addRouteOf(const PurchasesRegisterStore& store) {
    return store.online() ? QStringLiteral("/onlinePurchasesInvoiceAdd") : QStringLiteral("/localPurchasesInvoiceAdd");
}

}  // namespace

std::optional<qint64> PurchasesInvoiceViewControllerImp::savedAtKey(const QString& createdAt) {
    return PurchasesRegisterRows::savedAtKey(createdAt);
}

PurchasesInvoiceViewControllerImp::PurchasesInvoiceViewControllerImp(std::unique_ptr<PurchasesRegisterStore> store,
                                                                     QObject* parent)
    : StoreInvoiceRegister(addRouteOf(*store), std::move(store), parent) {}

PurchasesInvoiceViewControllerImp::~PurchasesInvoiceViewControllerImp() = default;

void PurchasesInvoiceViewControllerImp::onInit() {
    // Without branches there is nothing to wait for, so the list loads at once. The answer to
    // prepare is ignored in both roads: the list does not depend on it.
    if (!m_branches) {
        getData();
        m_store->prepare(StoreReply<>(this, [](StoreAnswer<>) {}));
        return;
    }
    QPointer<PurchasesInvoiceViewControllerImp> self(this);
    m_branches->ensureBranchesInitialized([self] {
        if (!self) return;
        // Runs only now because getData reads the selected branch and the right to see all of
        // them, which the initialization just settled.
        self->getData();
        self->m_store->prepare(StoreReply<>(self.data(), [](StoreAnswer<>) {}));
        // The list loads all the same; the warning leads back home once closed.
        QTimer::singleShot(0, self.data(), [] { NoBranchWarning::showIfMissing(QStringLiteral("purchasesRegisterNoBranch")); });
        self->invoiceSearchController.setText(QString());
    });
}

// --- loading -----------------------------------------------------------------

void PurchasesInvoiceViewControllerImp::getData() {
    // The loading state is set and told before the store is asked, so an answer that arrives
    // inside the call is not overwritten by it.
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    // A user who sees every branch lists them all.
    const std::optional<QString> branch =
        m_branches && !m_branches->canViewAllBranches() ? m_branches->selectedBranchId() : std::nullopt;
    m_store->load(branch, StoreReply<PurchasesRegisterList>(
                              this, [this](StoreAnswer<PurchasesRegisterList> answer) { takeList(std::move(answer)); }));
}

void PurchasesInvoiceViewControllerImp::loadInvoiceDetails(qint64 invoiceId) {
    // Each request takes its own number, and the row's place is noted now, since currentIndex may
    // have moved by the time the answer comes. Example: invoice 1 is asked for, then invoice 12;
    // when the answer for 1 comes last, its number is no longer the latest and it is not shown.
    const quint64 load = askDetails();
    const int index = currentIndex;
    m_store->invoice(invoiceId, now(),
                     StoreReply<PurchaseInvoiceRead>(this, [this, invoiceId, index, load](StoreAnswer<PurchaseInvoiceRead> a) {
                         // An earlier answer only says it came.
                         if (!latestDetails(load)) {
                             Q_EMIT detailsLoaded();
                             return;
                         }
                         takeInvoice(invoiceId, index, std::move(a));
                     }));
}

void PurchasesInvoiceViewControllerImp::takeInvoice(qint64 invoiceId, int index, StoreAnswer<PurchaseInvoiceRead> answer) {
    // With any other outcome the shown invoice and its lock stay as they were. Both signals still
    // go out, so a page waiting for the details is released after a failure too.
    if (answer.outcome == StoreOutcome::done) {
        // Must come before the invoice is moved into currentInvoice below, which leaves the
        // answer's copy without dependable contents.
        writeBack(answer.value.invoice, invoiceId, index);
        lockRefusal = answer.value.lockRefusal;
        isInvoiceLocked = answer.value.locked;
        currentInvoice = std::move(answer.value.invoice);
    }
    Q_EMIT changed();
    Q_EMIT detailsLoaded();
}

void PurchasesInvoiceViewControllerImp::writeBack(const PurchaseInvoiceModel& invoice, qint64 invoiceId, int index) {
    PurchaseRegisterRow row = PurchaseRegisterRow::of(invoice);
    // An invoice read without an id takes the id it was asked by, so that its row can still be
    // matched in the lists.
    row.id = invoice.id.value_or(invoiceId);
    // A held list (the server's rows as they came) takes the row at the
    // place it was asked from alone: a late answer for another invoice never
    // overwrites the row shown there, and a walk over every row per step
    // would cost the whole history.
    if (filteredInvoices.isHeld()) {
        // The place alone is not enough, since the list may have been narrowed meanwhile. If
        // invoice 7 was asked from place 4 and place 4 now shows invoice 9, the ids differ and
        // nothing is replaced.
        if (filteredInvoices.holds(index) && filteredInvoices.at(index).id == row.id) filteredInvoices.replaceAt(index, row);
        return;
    }
    // Both lists keep rows of their own here. Replacing only one would bring the old totals back
    // when a filter is set or taken away.
    invoices.replaceKept(row);
    filteredInvoices.replaceKept(row);
}

// --- line changes ------------------------------------------------------------

void PurchasesInvoiceViewControllerImp::deleteInvoiceDetail(qint64 lineId) {
    // Removing a line asks for the deleting right, while changing or adding one asks for the
    // editing right. A refusal ends here, before the store is asked, and emits no lineAnswered.
    if (!lineEditAllowed(QStringLiteral("can_delete_invoice"))) return;
    m_store->removeLine(lineId, StoreReply<>(this, [this](StoreAnswer<> a) {
                            if (a.ok()) {
                                // The stored totals, not a sum of our own.
                                reloadCurrent();
                                if (m_store->confirmsRemovedLine()) CustomDefaultDialogs::success(txt("127"), txt("265"));
                            } else {
                                CustomDefaultDialogs::error(txt("105"), a.message);
                            }
                            // Sent after success and failure alike, once the reload has been asked
                            // for or the error shown; the reloaded invoice itself may come later.
                            Q_EMIT lineAnswered();
                        }));
}

void PurchasesInvoiceViewControllerImp::updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    m_store->updateLine(lineId, quantity, unitPrice, StoreReply<>(this, [this](StoreAnswer<> a) {
                            takeChangedLine(a);
                        }));
}

void PurchasesInvoiceViewControllerImp::addNewItemToInvoice(qint64 invoiceId, qint64 itemId, const QString& itemName,
                                                            const QString& unit, double quantity, double lineTotal,
                                                            double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    // The line total goes to the store as the caller gave it; it is not worked out here from
    // quantity and unit price.
    const PurchaseRegisterNewLine line{invoiceId, itemId, itemName, unit, quantity, lineTotal, unitPrice};
    m_store->addLine(line, StoreReply<>(this, [this, invoiceId](StoreAnswer<> a) {
                         takeAddedLine(invoiceId, a);
                     }));
}
