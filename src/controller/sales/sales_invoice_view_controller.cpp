/*
 * Reads the register's list and its shown invoice from the store, and sends line changes back to
 * it. Each request carries a reply bound to the controller, and the answer is what updates the
 * lists, the shown invoice and the signals. An invoice that was read also refreshes its row in the
 * lists, so that list and details agree. Details are numbered as they are asked for, because
 * answers may overtake one another. Deleting a line ends in a fresh read of the invoice rather
 * than in sums made here.
 */
#include "controller/sales/sales_invoice_view_controller.h"

#include "controller/invoice_register/invoice_register_actions.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/shared/invoice_register_rules.h"

#include <QPointer>

namespace {

QString addRouteOf(const SalesRegisterStore& store) {
    return store.online() ? QStringLiteral("/onlineSalesInvoiceAdd") : QStringLiteral("/localSalesInvoiceAdd");
}

}  // namespace

SalesInvoiceViewControllerImp::SalesInvoiceViewControllerImp(std::unique_ptr<SalesRegisterStore> store, QObject* parent)
    : SalesRegisterOf(addRouteOf(*store), std::move(store), parent) {}

SalesInvoiceViewControllerImp::~SalesInvoiceViewControllerImp() = default;

void SalesInvoiceViewControllerImp::onInit() {
    // The list is asked for before the papers' data; the answer to prepare is ignored, so a
    // failure there does not disturb the register.
    const auto start = [this] {
        getData();
        m_store->prepare(StoreReply<>(this, [](StoreAnswer<>) {}));
    };
    // Without branches there is nothing to wait for. With them, loading starts after they are
    // initialized, because getData passes the selected branch to the store.
    if (!m_branches) return start();
    QPointer<SalesInvoiceViewControllerImp> self(this);
    m_branches->ensureBranchesInitialized([self, start] {
        if (self) start();
    });
}

// --- loading -----------------------------------------------------------------

void SalesInvoiceViewControllerImp::getData() {
    // Set and signalled before the store is asked, so that an answer arriving at once is not
    // overwritten by the loading state.
    statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    const std::optional<QString> branch = m_branches ? m_branches->selectedBranchId() : std::nullopt;
    m_store->load(branch, StoreReply<SalesRegisterList>(
                              this, [this](StoreAnswer<SalesRegisterList> answer) { takeList(std::move(answer)); }));
}

// Takes a number for this request and compares it when the answer comes. If invoices 1, 12 and 123
// are asked for in turn, the answers for 1 and 12 change nothing, in whatever order they arrive.
void SalesInvoiceViewControllerImp::loadInvoiceDetails(qint64 invoiceId) {
    const quint64 load = askDetails();
    m_store->invoice(invoiceId, StoreReply<SalesInvoiceRead>(this, [this, invoiceId, load](StoreAnswer<SalesInvoiceRead> a) {
                         // An earlier answer only says it came.
                         if (!latestDetails(load)) {
                             Q_EMIT detailsLoaded();
                             return;
                         }
                         takeInvoice(invoiceId, std::move(a));
                     }));
}

// An outcome other than done or refused leaves the shown invoice as it was and tells the user
// nothing, but both signals still go out, so whoever waits for the details is released.
void SalesInvoiceViewControllerImp::takeInvoice(qint64 invoiceId, StoreAnswer<SalesInvoiceRead> answer) {
    if (answer.outcome == StoreOutcome::done) {
        SalesInvoiceModel& invoice = answer.value.invoice;
        // Has to come before the invoice is moved into currentInvoice, as does the count of
        // unreadable lines.
        writeBack(invoice, invoiceId);
        lockRefusal = answer.value.lockRefusal;
        // Either reason locks: a refusal text from the store, or an invoice past its edit window.
        isInvoiceLocked = !lockRefusal.isEmpty() ||
                          InvoiceRegisterRules::pastEditWindow(invoice.createdAt.value_or(QString()), nowMSecs());
        const qsizetype unreadable = invoice.unreadableDetails;
        currentInvoice = std::move(invoice);
        // The lines that were read show; the user is told that some are missing.
        if (unreadable > 0) CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"), txt("7502").arg(unreadable));
    } else if (answer.outcome == StoreOutcome::refused) {
        // The register keeps the invoice it showed: the user is told why it did not move.
        CustomDefaultDialogs::error(txt("105"), answer.message);
    }
    Q_EMIT changed();
    Q_EMIT detailsLoaded();
}

void SalesInvoiceViewControllerImp::writeBack(const SalesInvoiceModel& invoice, qint64 invoiceId) {
    SalesRegisterRow row = SalesRegisterRow::of(invoice);
    // An invoice that came without an id takes the one that was asked for, so that its row can
    // still be found.
    row.id = invoice.id.value_or(invoiceId);
    // A missing branch, or one sent as the text "null", must not wipe a known one: the branch is
    // then kept from the current row, provided that row is the same invoice.
    if (invoice.branchId && *invoice.branchId != QLatin1String("null")) {
        row.branchId = *invoice.branchId;
    } else if (filteredInvoices.holds(currentIndex) && filteredInvoices.at(currentIndex).id == row.id) {
        row.branchId = filteredInvoices.at(currentIndex).branchId;
    }
    // A held list (the server's rows as they came) takes the row at its
    // place in the working list alone: a walk over every row per step would
    // cost the whole history.
    if (filteredInvoices.holds(currentIndex) && filteredInvoices.at(currentIndex).id == row.id)
        filteredInvoices.replaceAt(currentIndex, row);
    else if (!filteredInvoices.isHeld())
        filteredInvoices.replaceKept(row);
    // The full list follows the same rule: a held one is not walked, so its row stays as it was
    // sent.
    if (!invoices.isHeld()) invoices.replaceKept(row);
}

// --- line changes ------------------------------------------------------------

bool SalesInvoiceViewControllerImp::linesLockedForEdit() const {
    return m_store->closedShiftLocksLines() ? currentLinesLocked() : isInvoiceLocked;
}

void SalesInvoiceViewControllerImp::deleteInvoiceDetail(qint64 lineId) {
    if (!lineEditAllowed(QStringLiteral("can_delete_invoice"))) return;
    m_store->removeLine(lineId, StoreReply<std::optional<qint64>>(this, [this](StoreAnswer<std::optional<qint64>> a) {
                            // Neither a message nor lineAnswered follows here.
                            if (a.outcome == StoreOutcome::empty) return;  // nothing was sent
                            if (a.ok()) {
                                // The store may name the invoice to read again; without an id, the
                                // current one is reloaded.
                                if (a.value) loadInvoiceDetails(*a.value);
                                else reloadCurrent();
                                CustomDefaultDialogs::warning(txt("127"), txt("265"));
                            } else {
                                CustomDefaultDialogs::error(txt("105"), a.message);
                            }
                            Q_EMIT lineAnswered();
                        }));
}

void SalesInvoiceViewControllerImp::sendLineUpdate(qint64 lineId, double quantity, double unitPrice) {
    m_store->updateLine(lineId, quantity, unitPrice, StoreReply<>(this, [this](StoreAnswer<> a) {
                            takeChangedLine(a);
                        }));
}

void SalesInvoiceViewControllerImp::sendNewLine(const QVariantList& addons, qint64 invoiceId, qint64 itemId,
                                                const QString& itemName, const QString& unit, double addonsTotal,
                                                double quantity, double lineTotal, double unitPrice) {
    // The values are filled in by position and in another order than the parameters: quantity,
    // unit price, add-ons total, line total. All four are doubles, so a swap would compile
    // unnoticed.
    const SalesRegisterNewLine line{invoiceId, itemId, itemName, unit, quantity, unitPrice, addonsTotal, lineTotal, addons};
    m_store->addLine(line, StoreReply<>(this, [this, invoiceId](StoreAnswer<> a) {
                         takeAddedLine(invoiceId, a);
                     }));
}
