// The save of SalesCartController: the checks, the store's one save, and
// what follows a saved sale (printing, e-invoicing, the journal summary, the
// success dialog, the emptied cart, the customer display).

#include "controller/sales/sales_cart_controller.h"

#include "data/data_source/local/cart_marks/stored_cart_mark.h"
#include "controller/sales/typed_percents.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "documents/sales_print/online_sales_invoice_printer.h"
#include "documents/sales_print/sales_invoice_printer.h"

#include <QPointer>

#include <exception>
#include <memory>

// The two entries differ only in this flag, which travels through the check and the limit question
// to _post and _afterSave.
void SalesCartController::saveAndPrintInvoice() { _save(true); }
void SalesCartController::saveInvoice() { _save(false); }

// Reads the fields, the cart and the company anew on each call. _save makes one draft for the
// check and _post another, so what is stored is the cart as it stands once the check and any limit
// question are over. The printing flag and the cart mark are left for _post to fill in.
SaleDraft SalesCartController::draft() const {
    SaleDraft d;
    // The discount percent that was applied: one outside 0 to 100 discounted nothing.
    d.takeAmounts(documentAmounts(rate()));
    d.taxPercentText = taxPercentController.text();
    d.discountPercentText = discountPercentController.text();
    d.items = cartItems;
    d.lines = _saleLines();
    d.linesWithCategory = _saleLines(true);
    d.customer = selectedCustomer;
    d.paymentMethod = paymentMethod;
    d.paymentKind = paymentKind;
    d.deliveryNumber = deliveryNumberController.text();
    d.exchangeAmount = exchangeAmount();
    d.exchangeInvoiceId = exchangeInvoiceNumberController.text();
    d.taxEnabled = taxEnabled;
    d.taxInclusive = taxInclusive;
    d.costCenterId = costCenterId;
    d.receivedAmount = receivedAmount();
    // Change is not allowed to go negative: a remaining amount of 12.5 is kept, while -5 becomes
    // 0.
    d.changeAmount = remainingAmount() > 0 ? remainingAmount() : 0.0;
    d.company = companyInfo;
    return d;
}

// Goes from the checks made here to the store's admission, then the cash check and, over the
// credit limit, the question. A stop on the way leaves isSaving untouched, as only _post raises
// it.
void SalesCartController::_save(bool print) {
    if (isSaving || m_awaitingLimit) return;
    if (cartItems.isEmpty()) {
        CustomDefaultDialogs::warning(txt("123"), txt("176"), m_store->keysEmptyCart() ? QStringLiteral("176") : QString());
        return;
    }
    // Unreadable percents are refused either here, before the store is asked, or in _post after
    // the sale was admitted. percentsFirst picks one of the two places.
    if (m_store->percentsFirst() &&
        TypedPercents::refuseUnread({discountPercentController.text(), taxPercentController.text()}))
        return;
    if (_warnIfCreditWithoutCustomer()) return;
    QPointer<SalesCartController> self(this);
    m_store->checkBeforeSave(draft(), {this, [self, print](const StoreAnswer<SaleAdmitted>& a) {
                                           if (!self) return;
                                           if (!a.ok()) {
                                               CustomDefaultDialogs::error(a.value.notice.title, a.message,
                                                                           a.value.notice.key);
                                               return;
                                           }
                                           // In a cash payment, 100 received against a final
                                           // amount of 115 stops here, while exactly 115 goes on.
                                           if (self->_warnIfCashShort()) return;
                                           if (!a.value.overLimit) {
                                               self->_post(print);
                                               return;
                                           }
                                           // Raised before the question is asked, because the
                                           // answer lowers it: raised afterwards, an answer given
                                           // at once would leave it standing and _save would keep
                                           // returning early.
                                           self->m_awaitingLimit = true;
                                           self->_confirmOrBlockCreditLimit(a.value.balance, a.value.limit,
                                                                            [self, print](bool go) {
                                                                                if (!self) return;
                                                                                // Lowered for a no as well, so that the cashier can
                                                                                // change the cart and save again.
                                                                                self->m_awaitingLimit = false;
                                                                                if (go) self->_post(print);
                                                                            });
                                       }});
}

// Raises isSaving, which makes _save return early. Each way out has to pass through _endSaving, or
// the till would take no further sale.
void SalesCartController::_post(bool print) {
    isSaving = true;
    Q_EMIT changed();
    if (m_store->needsUser() && prefs().getString(QStringLiteral("id")).isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("695"), QStringLiteral("695"));
        _endSaving();
        return;
    }
    if (!m_store->percentsFirst() &&
        TypedPercents::refuseUnread({discountPercentController.text(), taxPercentController.text()})) {
        _endSaving();
        return;
    }
    SaleDraft d = draft();
    d.printing = print;
    // Asked for before the store's save, so that the mark travels in the same draft as the lines
    // it belongs to.
    if (m_cartMark) d.cartMark = m_cartMark->forDocument();
    QPointer<SalesCartController> self(this);
    m_store->add(d, {this, [self, print](const StoreAnswer<SaleAdded>& a) {
                         if (!self) return;
                         // This path does not end the saving itself: _afterSave does so last, when
                         // the cart is already cleared.
                         if (a.ok()) {
                             self->_afterSave(a.value.sale, print);
                             return;
                         }
                         // A cancelled save shows no error, but it still has to end the saving.
                         // The cart is not cleared on either failure.
                         if (!a.value.cancelled) CustomDefaultDialogs::error(a.value.notice.title, a.message, a.value.notice.key);
                         self->_endSaving();
                     }});
}

void SalesCartController::_afterSave(const SavedSale& sale, bool print) {
    // The cart is emptied below; printing, now or from the success dialog,
    // works on this record.
    lastSavedSale = sale;
    _countSavedSale();
    // Where the stored cart goes first, a program stopped while the paper is
    // built does not find the sold cart.
    if (m_store->dropsKeptCartFirst()) _clearCartFromPrefs();

    // The sale is saved now: nothing below may leave it in the cart to be
    // sold a second time.
    QString printFailure;
    bool printed = false;
    if (print) {
        // An empty text means the print was accepted, anything else is the reason it failed. A
        // failure does not return from here, since the steps below belong to the saved sale and
        // not to its paper.
        printFailure = printInvoice(sale.invoiceId);
        printed = printFailure.isEmpty();
        if (!printed && m_store->tellsPrintFailureFirst()) _tellPrintFailure(sale, printFailure);
    }
    if (sale.taxEnabled) _sendEInvoice(sale);
    // A journal failure is reported without undoing the sale. The reply captures nothing of the
    // controller.
    m_store->bookJournal(sale, {this, [](const StoreAnswer<>& a) {
                                    if (!a.ok()) CustomDefaultDialogs::error(txt("105"), a.message);
                                }});
    QPointer<SalesCartController> self(this);
    // Holds its own copy of the sale, because it may run after this method has returned. The print
    // button goes through printInvoice with the sale's id.
    const auto tell = [self, sale](bool done) {
        if (self)
            self->_showSuccessDialog(sale, done, [self, id = sale.invoiceId] { return self ? self->printInvoice(id) : QString(); });
    };
    // A print that gathers its papers first is not printed yet: the message
    // waits for its end, and says printed only when it went out (a save
    // dialog closed without saving is no print).
    SalesInvoicePrinter* printer = _printer();
    if (printed && printer && printer->underWay()) {
        // The slot needs the handle of its own connection, which exists only once connect has
        // returned; the shared pointer lets it read the handle later.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(printer, &SalesInvoicePrinter::ended, this, [once, tell](bool done) {
            // One end is enough: left connected, the end of a later print would open this sale's
            // success dialog again.
            QObject::disconnect(*once);
            tell(done);
        });
    } else {
        tell(printed);
    }
    // The other place for the failure message, after the success dialog was asked for;
    // tellsPrintFailureFirst decides which of the two is used.
    if (print && !printed && !m_store->tellsPrintFailureFirst()) _tellPrintFailure(sale, printFailure);
    // The flag stands for this one clearCart call and is lowered straight after, so that a later
    // clearing does not inherit it.
    m_dropMarkWithCart = true;
    clearCart(false);
    m_dropMarkWithCart = false;
    m_store->reached(QStringLiteral("sale_cleared"));
    // Works from the saved record, as the cart has been cleared by now.
    _notifyDisplayPayment(sale);
    _endSaving();
    Q_EMIT saleSaved(sale.invoiceNumber());
}

// Both values go into one arg call, so a %1 inside the failure text is not taken for a
// placeholder.
void SalesCartController::_tellPrintFailure(const SavedSale& sale, const QString& failure) const {
    CustomDefaultDialogs::error(txt("105"), translateDatabase("تم حفظ الفاتورة رقم %1 ولكن فشلت الطباعة: %2",
                                                              "Invoice %1 was saved, but printing failed: %2")
                                                .arg(sale.invoiceNumber(), failure));
}

// A printer set on the controller wins over the registered ones. The result can be null, which
// both callers here check.
SalesInvoicePrinter* SalesCartController::_printer() const {
    if (m_printer) return m_printer.data();
    if (m_store->online()) return Services::find<OnlineSalesInvoicePrinter>();
    return Services::find<SalesInvoicePrinter>();
}

// Prints the last saved sale alone. If a success dialog is still open when another sale is saved,
// its button brings the older id and gets a message instead of the newer sale's paper.
QString SalesCartController::printInvoice(qint64 invoiceId) {
    if (!lastSavedSale || lastSavedSale->invoiceId != invoiceId) return txt("323");
    SalesInvoicePrinter* printer = _printer();
    if (!printer) return translateDatabase("لا توجد طابعة", "No printer available");
    // Exceptions become text here, so that a failing printer cannot break off _afterSave before
    // the cart is cleared.
    try {
        return printer->print(*lastSavedSale);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}
