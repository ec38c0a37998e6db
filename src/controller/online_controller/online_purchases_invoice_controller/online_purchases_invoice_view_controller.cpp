/*
 * Fills the shared online invoice register with purchase invoices: it supplies the list reader,
 * the detail request, the line changes and the two printouts. Requests go out through the data
 * object, and their callbacks come back to the controller, which then updates the state and emits
 * signals for the page. Deleting, editing or adding a line first passes a permission check, and
 * the server's answer decides what is shown. The printing flags are raised before a printout
 * starts and lowered in its callback, so a page can follow them through changed().
 */
#include "controller/online_controller/online_purchases_invoice_controller/online_purchases_invoice_view_controller.h"

#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "controller/invoice_register/invoice_register_actions.h"
#include "core/shared/invoice_register_rules.h"
#include "controller/branches/no_branch_warning.h"
#include "core/functions/json_read.h"
#include "documents/purchases_print/online_purchase_print.h"
#include "documents/purchases_register_print/online_purchases_list_print.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <exception>

OnlinePurchasesInvoiceViewControllerImp::OnlinePurchasesInvoiceViewControllerImp(QObject* parent)
    : OnlineInvoiceRegister(QStringLiteral("/onlinePurchasesInvoiceAdd"), &OnlinePurchasesInvoiceData::getInvoiceList,
                            parent) {}

OnlinePurchasesInvoiceViewControllerImp::~OnlinePurchasesInvoiceViewControllerImp() = default;

void OnlinePurchasesInvoiceViewControllerImp::afterBranchesReady() {
    checkBranchAvailability();
    invoiceSearchController.setText(QString());
}

// A preference that was never stored reads as "standard", so the answer is then false.
bool OnlinePurchasesInvoiceViewControllerImp::_isDetailedTemplate() {
    return prefs().getString(QStringLiteral("invoice_template_type"), QStringLiteral("standard")) ==
           QLatin1String("detailed");
}

// --- loading -----------------------------------------------------------------

QList<OnlineInvoiceRow> OnlinePurchasesInvoiceViewControllerImp::readRows(const QByteArray& body,
                                                                          CrudListReader::Outcome* outcome,
                                                                          qsizetype* unreadable) const {
    return OnlinePurchasesInvoiceData::registerRows(body, outcome, unreadable);
}

// The zero timer shows the warning from the event loop after the present call has returned, and
// having this controller as its context drops it if the controller is destroyed first.
void OnlinePurchasesInvoiceViewControllerImp::checkBranchAvailability() {
    // The list loads all the same; the warning leads back home once closed.
    QTimer::singleShot(0, this, [] { NoBranchWarning::showIfMissing(QStringLiteral("purchasesRegisterNoBranch")); });
}

void OnlinePurchasesInvoiceViewControllerImp::loadInvoiceDetails(qint64 invoiceId) {
    // The index is taken when the request leaves, because the selection may have moved by the time
    // the reply arrives; the reply is then matched to the row it was asked for.
    const int index = currentIndex;
    data.getInvoiceById(QString::number(invoiceId), this,
                        latestDetailLoad<CrudResult>([this, invoiceId, index](const CrudResult& r) {
                            takeDetailReply(invoiceId, index, r);
                        }));
}

// A failed request, a refused reply and an unreadable invoice are each logged and leave the shown
// invoice alone. Both signals are emitted at the end in every one of these cases, so a page
// waiting for detailsLoaded is released after a failure too.
void OnlinePurchasesInvoiceViewControllerImp::takeDetailReply(qint64 invoiceId, int index, const CrudResult& r) {
    try {
        if (!r.isSuccess()) {
            qDebug().noquote() << QStringLiteral("Invoice details not loaded: ") + r.error;
        } else if (!CrudOutcome::succeeded(r.data) ||
                   !r.data.value(QStringLiteral("data")).isObject()) {
            // This branch also takes a reply that reports success while its "data" is not an
            // object, for example a list; the logged message may then be empty.
            qDebug().noquote() << QStringLiteral("API Error: ") + r.data.value(QStringLiteral("message")).toString();
        } else {
            // fromJson may throw on a bad record, which is why the whole reading sits inside the
            // try block.
            showRead(PurchaseInvoiceModel::fromJson(r.data.value(QStringLiteral("data")).toObject().toVariantMap()),
                     invoiceId, index);
        }
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Exception in loadInvoiceDetails: ") + QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
    Q_EMIT detailsLoaded();
}

// The shared row has one field for the other party, customerName, so a purchase puts its supplier
// there. A missing supplier name becomes empty text.
void OnlinePurchasesInvoiceViewControllerImp::takeParty(OnlineInvoiceRow& row, const PurchaseInvoiceModel& invoice) const {
    row.customerName = invoice.supplierName.value_or(QString());
}

// --- line changes ------------------------------------------------------------

void OnlinePurchasesInvoiceViewControllerImp::deleteInvoiceDetail(qint64 lineId) {
    // A refusal ends here: no request is sent and lineAnswered is not emitted.
    if (!lineEditAllowed(QStringLiteral("can_delete_invoice"))) return;
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    data.deleteInvoiceDetail(QString::number(lineId), prefs().getString(QStringLiteral("id")), this,
                             [self](const CrudResult& r) {
                                 if (!self) return;
                                 if (CrudOutcome::accepted(r)) {
                                     // The server's totals, not a sum of our own.
                                     self->reloadCurrent();
                                     CustomDefaultDialogs::success(txt("127"), txt("265"));
                                 } else {
                                     CustomDefaultDialogs::error(txt("105"), txt("266"));
                                 }
                                 // Emitted after success and failure alike, so whoever waits for
                                 // the line's answer can go on in both cases.
                                 Q_EMIT self->lineAnswered();
                             });
}

// Needs the edit permission, where removing a line needs the delete permission. The answer is
// handed to the shared takeLineChange.
void OnlinePurchasesInvoiceViewControllerImp::updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    data.updateInvoiceDetail(QString::number(lineId), prefs().getString(QStringLiteral("id")), quantity, unitPrice, this,
                             [self](const CrudResult& r) {
                                 if (self) self->takeLineChange(r);
                             });
}

void OnlinePurchasesInvoiceViewControllerImp::addNewItemToInvoice(qint64 invoiceId, qint64 productId,
                                                                  const QString& productName, const QString& unit,
                                                                  double quantity, double lineTotal, double unitPrice) {
    if (!lineEditAllowed(QStringLiteral("can_edit_invoice"))) return;
    // The installation's branch, not the invoice's nor the branch filter.
    const QString branchId = BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
    // "1" can be a real choice or the fallback above, and hasSelectedBranch tells them apart. A
    // chosen "3" passes at the first test, a chosen "1" passes at the second, and a "1" that came
    // from the fallback stops here before anything is sent.
    if (branchId == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    // The invoice id travels with the callback, so the answer is tied to the invoice the item was
    // sent for even if another one is shown by then.
    data.addInvoiceItem(branchId, QString::number(invoiceId), QString::number(productId), productName, unit, quantity,
                        lineTotal, unitPrice, prefs().getString(QStringLiteral("id")), this,
                        [self, invoiceId](const CrudResult& r) {
                            if (self) self->takeAddAnswer(invoiceId, r);
                        });
}

// --- printouts ---------------------------------------------------------------

void OnlinePurchasesInvoiceViewControllerImp::printInvoice(std::function<void()> done) {
    // With no invoice shown there is nothing to print, but done still runs so that the caller does
    // not wait for it.
    if (!currentInvoice) {
        if (done) done();
        return;
    }
    isPrinting = true;
    Q_EMIT changed();
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    // The result flag is ignored: a failed print lowers isPrinting and runs done just as a
    // successful one does.
    OnlinePurchasePrint::reprint(*currentInvoice, companyInfo, this, [self, done](bool) {
        if (!self) return;
        self->isPrinting = false;
        Q_EMIT self->changed();
        if (done) done();
    });
}

// Prints the working list as it stands at the call. The rows are copied before the timer is set,
// so a filter pass that runs in between does not change what is printed.
void OnlinePurchasesInvoiceViewControllerImp::printFilteredInvoices(std::function<void()> done) {
    isPrintingList = true;
    Q_EMIT changed();
    QList<PurchaseRegisterRow> rows;
    rows.reserve(filteredInvoices.size());
    // as_const keeps the loop from detaching the shared list, which would copy it only to read it.
    for (const OnlineInvoiceRow& inv : std::as_const(filteredInvoices))
        rows.append(PurchaseRegisterRow{inv.number, inv.customerName, inv.createdAtText, inv.paymentMethod, inv.finalAmount});
    QPointer<OnlinePurchasesInvoiceViewControllerImp> self(this);
    // The overlay is drawn before the long layout starts.
    QTimer::singleShot(0, this, [self, rows = std::move(rows), done] {
        if (!self) return;
        OnlinePurchasesListPrint::printRows(rows, self->fromDate, self->toDate, self->companyInfo, self.data(),
                                            [self, done](bool) {
                                                if (!self) return;
                                                self->isPrintingList = false;
                                                Q_EMIT self->changed();
                                                if (done) done();
                                            });
    });
}
