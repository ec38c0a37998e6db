/*
 * Takes a purchase from the entered cart through the store to its success message, for a local or
 * an online PurchasesStore. The path is save, the store's check, post, the store's add, then
 * afterSave, which splits into announceSaved for the local page and finishSaved for the online
 * one. The store answers through callbacks, so m_checking and then isSaving refuse a second save
 * while one is under way, and callbacks that use the controller hold it by QPointer. A cart mark,
 * where the store keeps one, is stored beside the lines and sent with the document.
 */
#include "controller/purchases/purchases_cart_controller.h"

#include "controller/branches/no_branch_warning.h"
#include "controller/sales/stored_cart_mark.h"
#include "controller/sales/sales_cart_json.h"
#include "controller/sales/typed_percents.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "documents/purchases_print/online_purchase_print.h"
#include "documents/purchases_print/purchase_invoice_printer.h"

#include <QPointer>
#include <QTimer>

namespace {

// Any interface language other than "ar" gets the English text.
QString purchaseText(const char* ar, const char* en) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

}  // namespace

PurchasesCartController::PurchasesCartController(std::unique_ptr<PurchasesStore> store, QObject* parent)
    : PurchaseCartBase(parent), m_store(std::move(store)) {
    // The mark stays null for a store that keeps none, so each use tests it first.
    if (m_store->keepsCartMark())
        m_cartMark = std::make_unique<StoredCartMark>(kCartKey, kCartMarkKey, CartMarks::Document::Purchase);
    // The local printed invoice is registered at start-up (a test sets its
    // own); the online route sets its print step.
    if (!m_store->online()) m_printer = PurchaseInvoicePrinter::registered();
}

PurchasesCartController::~PurchasesCartController() = default;

// The returned step holds the controller weakly: once the controller is gone, calling the step
// neither prints nor calls ended.
PurchasesCartController::PrintStep PurchasesCartController::printedCopyStep() {
    QPointer<PurchasesCartController> owner(this);
    return [owner](const PurchaseInvoiceSnapshot& saved, std::function<void(const PrintEnd&)> ended) {
        if (!owner) return;
        OnlinePurchasePrint::printSaved(saved, owner->companyInfo(), owner, [ended](const PrintOutcome& o) {
            // A save dialog closed without saving is no print, and no failure.
            if (!ended) return;
            // Three outcomes are told apart: cancelled, printed (an empty failure text) and failed
            // (the error's text). Callers rely on this to stay quiet about a cancelled print.
            if (o.cancelled) ended(PrintEnd::cancel());
            else ended(PrintEnd(o.ok ? QString() : o.error));
        });
    };
}

void PurchasesCartController::onInit() {
    loadCompanyInfo();
    if (m_store->branches()) checkBranchAvailability();
    // Set before the cart is loaded, so that a percent restored with the stored terms is not
    // overwritten by this default.
    taxPercentController.setText(isTaxEnabled ? QStringLiteral("15") : QStringLiteral("0"));
    // The mark is asked before the lines are loaded. An answer means the stored cart has already
    // become a purchase, and the user is told so once loading is done.
    const std::optional<QString> saved = m_cartMark ? m_cartMark->takeStored() : std::nullopt;
    // The supplier has a key of its own, so it is dropped separately, and only where clearing a
    // cart drops the supplier as well.
    if (saved && dropsSupplierOnClear()) SalesCartJson::dropKeys({kSupplierKey}, QStringLiteral("سلة المشتريات"));
    _loadCartFromPrefs();
    if (saved) StoredCartMark::tellSavedAlready(CartMarks::Document::Purchase, *saved);
}

// The timer is bound to this controller, so a page closed before it fires shows no warning.
void PurchasesCartController::checkBranchAvailability() {
    // After the page's first frame, so the warning covers the page.
    QTimer::singleShot(0, this, [] { NoBranchWarning::showIfMissing(QStringLiteral("purchasesCartNoBranch")); });
}

void PurchasesCartController::loadCompanyInfo() {
    QPointer<PurchasesCartController> self(this);
    // A failed answer is passed over in silence: m_companyInfo keeps what it had, and without it
    // the success dialog leaves out the company line.
    m_store->companyInfo({this, [self](const StoreAnswer<CompanyInfoModel>& a) {
                              if (!self || !a.ok()) return;
                              self->m_companyInfo = a.value;
                              Q_EMIT self->changed();
                          }});
}

QList<QPair<QString, QString>> PurchasesCartController::storedAlongside() const {
    return m_cartMark ? m_cartMark->alongside() : QList<QPair<QString, QString>>{};
}

void PurchasesCartController::_clearCartFromPrefs() const {
    // The next cart is another document: it gets a mark of its own.
    if (m_cartMark)
        m_cartMark->dropStored(QStringLiteral("خطأ في مسح سلة المشتريات"));
    else
        PurchaseCartBase::_clearCartFromPrefs();
    // What the store kept to send the saved purchase once goes with its cart.
    if (m_dropMarkWithCart) m_store->forgetSent();
}

// A failed answer repaints too, since the callback does not look at the result.
void PurchasesCartController::refreshPayingBox() {
    QPointer<PurchasesCartController> self(this);
    m_store->refreshPayingBox({this, [self](const StoreAnswer<>&) {
                                   if (self) Q_EMIT self->changed();
                               }});
}

// ---- the save ----

void PurchasesCartController::saveInvoice() { save(false); }
void PurchasesCartController::saveAndPrintInvoice() { save(true); }

PurchaseDraft PurchasesCartController::draft() const {
    PurchaseDraft d;
    // The amounts come from the same CartAmounts calculation that the page uses, while the
    // percents travel beside them as typed text.
    d.takeAmounts(documentAmounts(rate()));
    d.taxPercentText = taxPercentController.text();
    d.discountPercentText = discountController.text();
    d.paymentMethod = selectedPaymentMethod;
    d.supplier = selectedSupplier;
    d.taxInclusive = isTaxInclusive;
    d.costCenterId = defaultCostCenterId;
    d.lines.reserve(cartItems.size());
    // A missing item id or unit is sent as empty text, and the line amount goes through
    // DocumentTotals rather than being the bare line total.
    for (const CartItemsModel& line : cartItems)
        d.lines.append({line.items.itemsId.value_or(QString()), lineName(line), line.quantity, line.price,
                        DocumentTotals::lineAmount(line.total()), line.unit.value_or(QString())});
    return d;
}

void PurchasesCartController::save(bool print) {
    // Two flags cover two waits: m_checking the store's check, isSaving the add and what follows
    // it.
    if (isSaving || m_checking) return;
    if (cartItems.isEmpty()) {
        CustomDefaultDialogs::warning(txt("123"), txt("176"), QStringLiteral("176"));
        return;
    }
    // The local refusals come before the store is asked, so an empty cart, an unreadable percent
    // or a credit purchase owed to nobody causes no request.
    if (TypedPercents::refuseUnread({discountController.text(), taxPercentController.text()})) return;
    if (warnIfCreditWithoutSupplier()) return;
    // Raised before the call: if the store answered from within it, raising the flag afterwards
    // would leave it up and block later saves.
    m_checking = true;
    QPointer<PurchasesCartController> self(this);
    m_store->checkBeforeSave(print, selectedPaymentMethod, finalAmount(),
                             {this, [self, print](const StoreAnswer<PurchaseNotice>& a) {
                                  if (!self) return;
                                  // Lowered before the answer is judged, so that a refused
                                  // purchase can be corrected and saved again.
                                  self->m_checking = false;
                                  if (!a.ok()) {
                                      CustomDefaultDialogs::error(a.value.title, a.message, a.value.key);
                                      return;
                                  }
                                  self->post(print);
                              }});
}

void PurchasesCartController::post(bool print) {
    // The cart may have been emptied while the check was waiting for its answer.
    if (cartItems.isEmpty()) return;
    // From here each outcome has to reach announceSaved or endSaving, the two places that lower
    // this flag.
    isSaving = true;
    Q_EMIT changed();
    PurchaseDraft d = draft();
    // The mark sent with the document is what lets onInit recognise a stored cart that was already
    // saved.
    if (m_cartMark) d.cartMark = m_cartMark->forDocument();
    // Kept before the request: the cart may not change meanwhile, but nothing relies on that.
    const PurchaseInvoiceSnapshot sent = snapshot(QString());
    QPointer<PurchasesCartController> self(this);
    m_store->add(d, {this, [self, print, sent](const StoreAnswer<PurchaseSaved>& a) {
                         if (!self) return;
                         if (a.ok()) {
                             PurchaseInvoiceSnapshot saved = sent;
                             // The number and time exist only once the store has answered; the
                             // rest is the cart as it was when sent.
                             saved.invoiceNumber = a.value.number;
                             saved.savedAt = a.value.savedAt;
                             self->afterSave(saved, print);
                             return;
                         }
                         // A cancelled add shows no error. Either way the cart is left as it is,
                         // so the save can be tried again.
                         if (!a.value.cancelled) CustomDefaultDialogs::error(txt("105"), a.message, a.value.refusalKey);
                         self->endSaving();
                     }});
}

void PurchasesCartController::afterSave(const PurchaseInvoiceSnapshot& saved, bool print) {
    // Set before the cart empties, because printing again later reads this copy and not the lines.
    m_lastSaved = saved;
    // The stored cart goes before anything is printed: a stop during the
    // print leaves no cart to be sent a second time; a print reads the
    // saved copy, so it shows exactly what was stored.
    clearCart();
    if (!m_store->online()) {
        // isSaving stays up until the printer reports its end, so no other save starts during the
        // print. With no printer set, the purchase is announced at once.
        if (print && m_printer) {
            QPointer<PurchasesCartController> self(this);
            m_printer(saved, [self, saved] {
                if (self) self->announceSaved(saved);
            });
            return;
        }
        announceSaved(saved);
        return;
    }
    if (!print) {
        finishSaved(saved, false, PrintEnd());
        return;
    }
    // The purchase is on the server: the print's outcome only decides what
    // is told after the success, never whether the cart empties.
    if (!m_printStep) {
        finishSaved(saved, true, PrintEnd(purchaseText("لا توجد طابعة", "No printer available")));
        return;
    }
    QPointer<PurchasesCartController> self(this);
    m_printStep(saved, [self, saved](const PrintEnd& end) {
        if (self) self->finishSaved(saved, true, end);
    });
}

// The local page shows its own success dialog on invoiceSaved.
void PurchasesCartController::announceSaved(const PurchaseInvoiceSnapshot& saved) {
    // Lowered before the signal, so a slot that reacts to invoiceSaved finds the cart ready for
    // the next save.
    isSaving = false;
    Q_EMIT invoiceSaved(saved.invoiceNumber, saved.paymentMethod, saved.finalAmount);
    Q_EMIT changed();
}

void PurchasesCartController::finishSaved(const PurchaseInvoiceSnapshot& saved, bool print, const PrintEnd& printEnd) {
    // Booking runs beside the steps below, which do not wait for it. A failure is shown but does
    // not undo the purchase.
    m_store->bookJournal(saved, defaultCostCenterId, {this, [](const StoreAnswer<>& a) {
                                                          if (!a.ok()) CustomDefaultDialogs::error(txt("105"), a.message);
                                                      }});
    // Printed only when the paper went out: a closed save dialog says saved.
    const bool printed = print && printEnd.printed();
    showSuccessDialog(saved.invoiceNumber, printed, saved.paymentMethod, saved.finalAmount);
    // afterSave has already emptied the lines with this flag down. This second clear makes
    // _clearCartFromPrefs call forgetSent too, and the flag drops right after so that later clears
    // leave the store's record alone.
    m_dropMarkWithCart = true;
    clearCart();
    m_dropMarkWithCart = false;
    // A cancelled print gets no message. With number 57 and failure "No printer available" the
    // English text is "Invoice 57 was saved, but printing failed: No printer available". Both
    // values are filled in by one arg call, so a "%1" inside the failure text is not replaced.
    if (print && !printed && !printEnd.cancelled) {
        CustomDefaultDialogs::error(txt("105"), purchaseText("تم حفظ الفاتورة رقم %1 ولكن فشلت الطباعة: %2",
                                                             "Invoice %1 was saved, but printing failed: %2")
                                                    .arg(saved.invoiceNumber, printEnd.failure));
    }
    endSaving();
    Q_EMIT invoiceSaved(saved.invoiceNumber, saved.paymentMethod, saved.finalAmount);
    m_store->reached(QStringLiteral("saved"));
}

void PurchasesCartController::showSuccessDialog(const QString& invoiceId, bool printed, const QString& method,
                                                double finalAmount) {
    DialogPresenter* presenter = DialogPresenter::get();
    // Without a presenter only the dialog is skipped; finishSaved goes on.
    if (!presenter) return;
    QString company;
    if (m_companyInfo) company = m_companyInfo->paperName();
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Success;
    r.id = QStringLiteral("purchase_success");
    r.title = txt(printed ? "392" : "139");
    QStringList lines;
    if (!company.trimmed().isEmpty()) lines.append(company);
    lines << txt("210") + invoiceId << txt("103") + Money::text(finalAmount) << txt("187") + paymentMethodText(method);
    r.message = lines.join(QLatin1Char('\n'));
    r.confirmText = txt("10");
    r.cancelText = txt("388");
    r.helpTopic = QStringLiteral("print_saved_purchase");
    // The dialog may outlive the cart controller, so its print and clear actions test this pointer
    // first.
    QPointer<PurchasesCartController> self(this);
    // An unprinted purchase gets a help button that prints it through printSaved; a printed one
    // shows that step as done.
    if (!printed) {
        r.helpText = txt("213");
        r.onHelp = [self] {
            if (self) self->printSaved();
        };
    } else {
        r.helpText = txt("387");
        r.helpDone = true;
    }
    // Confirming leaves for the home page and does not need the controller; the other choice
    // clears the cart for a new entry.
    presenter->show(r, [self](bool home) {
        if (!home) {
            if (self) self->clearCart();
            return;
        }
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(QStringLiteral("/onlineHome"));
    });
}

void PurchasesCartController::printSaved() const {
    if (!m_store->online()) {
        PurchaseCartBase::printSaved();
        return;
    }
    // With no numbered purchase saved yet there is nothing to print, and the call ends silently.
    if (!m_lastSaved || m_lastSaved->invoiceNumber.isEmpty()) return;
    if (!m_printStep) {
        CustomDefaultDialogs::error(txt("105"), purchaseText("لا توجد طابعة", "No printer available"));
        return;
    }
    // Only a failure is told: success and a cancelled print both leave the failure text empty.
    m_printStep(*m_lastSaved, [](const PrintEnd& end) {
        if (!end.failure.isEmpty()) CustomDefaultDialogs::error(txt("105"), end.failure);
    });
}

// Used after a refused or cancelled add and at the end of an online save; the local success lowers
// the flag in announceSaved.
void PurchasesCartController::endSaving() {
    isSaving = false;
    Q_EMIT changed();
}
