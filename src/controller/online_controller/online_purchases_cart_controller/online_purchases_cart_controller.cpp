/*
 * Turns the lines, amounts, branch and supplier held by the shared cart into one purchase request
 * and follows its answer through to the success dialog. Control runs from save() through the
 * balance check to post(), and for a stored purchase on to afterSave() and finishSaved(). The
 * steps are asynchronous, so two flags hold off a second save: m_checking during the balance
 * check, isSaving from the post until endSaving(). After the post, work is done on a snapshot and
 * not on the cart, which is emptied before printing. Callbacks that use the controller hold it
 * through a QPointer and do nothing once it is gone.
 */
#include "controller/online_controller/online_purchases_cart_controller/online_purchases_cart_controller.h"

#include "data/model/default_cash_holder.h"
#include "core/functions/app_clock.h"

#include "core/functions/kill_points.h"
#include "core/functions/money.h"

#include "data/services/branch_manager.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "controller/branches/no_branch_warning.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "core/functions/json_read.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "documents/purchases_print/online_purchase_print.h"
#include "core/functions/latin_digits.h"
#include "controller/sales/typed_percents.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace {

// The default cash box's balance in the server's list of boxes; nullopt
// when the list cannot be read or holds no box.
std::optional<double> defaultBoxBalanceOf(const CrudResult& r) {
    if (!CrudOutcome::accepted(r) || !r.data.value(QStringLiteral("data")).isArray()) return std::nullopt;
    const QJsonArray boxes = r.data.value(QStringLiteral("data")).toArray();
    // A negative index means no box was found. It becomes an empty object, which the next check
    // turns into nullopt, so at() is not called with a bad index.
    const qsizetype at = DefaultCashHolder::indexIn(boxes);
    const QJsonObject chosen = at < 0 ? QJsonObject() : boxes.at(at).toObject();
    if (chosen.isEmpty()) return std::nullopt;
    return JsonRead::finiteDouble(chosen.value(QStringLiteral("current_balance")).toVariant());
}

// Picks the text by the current language: Arabic for "ar", English for every other code. Both
// arguments must be UTF-8.
QString purchaseText(const char* ar, const char* en) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

void purchasePoint(const QString& name) {
    KillPoints::pass(KillPoints::Store::OnlinePurchases, name);
}

// Built at the first call and kept for the rest of the run, so the returned reference stays valid.
// The texts go to the members of Wording by position, each Arabic one before its English one, so a
// text added or moved here must match the order there. The %1 and %2 marks are places for values
// and must stay in both languages.
const OnlineSaleGuard::Wording& purchaseWording() {
    static const OnlineSaleGuard::Wording w{
        "قد تكون الفاتورة محفوظة", "The invoice may already be saved",
        "تعذّرت قراءة قائمة فواتير المشتريات للتحقق منها. هل تحفظها كفاتورة مشتريات جديدة؟",
        "The purchase invoice list could not be read to check it. Save it as a new purchase?",
        "على الخادم فاتورة مشتريات بالمبلغ نفسه وطريقة الدفع والمورد نفسيهما أنشأها هذا الجهاز منذ تلك المحاولة.",
        "It holds a purchase invoice with the same amounts, payment method and supplier that this device made "
        "since then.",
        "الفاتورة رقم %1 هي هذه المشتريات\nلا يُحفظ شيء آخر", "Invoice %1 is this purchase\nNothing more is saved",
        "حفظ كفاتورة جديدة\nتُحفظ فاتورة ثانية", "Save as a new purchase\nA second invoice is saved",
        "لم يصل رد الخادم؛ قد تكون الفاتورة محفوظة", "The server did not answer; the invoice may already be saved",
        "تعذّرت قراءة رد الخادم (HTTP %1)؛ قد تكون الفاتورة محفوظة",
        "The server's reply could not be read (HTTP %1); the invoice may already be saved",
        "تعذّر الاتصال بالخادم، ولم يصله شيء: لم تُحفظ الفاتورة، ويمكن إرسالها مرة أخرى",
        "Could not connect to the server and nothing reached it: the invoice was not saved and can be sent again",
        "على الخادم فاتورة مشتريات بالمبلغ نفسه وطريقة الدفع والمورد نفسيهما، أُنشئت في %1 بساعة الخادم، "
        "وأُرسلت المحاولة السابقة في %2 بساعة هذا الجهاز. قد تكون من جهاز آخر: تحقّق منها قبل الإجابة.",
        "It holds a purchase invoice with the same amounts, payment method and supplier, made at %1 by the "
        "server's clock; the last attempt was sent at %2 by this computer's. Another device may have made it: "
        "check it before you answer.",
        "على الخادم فاتورة المشتريات رقم %1 بالمبلغ نفسه وطريقة الدفع والمورد نفسيهما. وقد أُعطي هذا الجهاز "
        "الرقم نفسه من قبل لفاتورة مشتريات سابقة بالمبلغ نفسه: قد تكون تلك أو هذه. تحقّق منها قبل الإجابة.",
        "It holds purchase invoice %1 with the same amounts, payment method and supplier. This device was given "
        "that number before, for an earlier purchase with the same amounts: it may be that purchase or this one. "
        "Check it before you answer."};
    return w;
}

std::optional<qint64> wholeNumberOf(const QString& text) { return typedWholeNumber(text); }

}  // namespace

// m_data is declared before m_guard, so it exists when the guard is built and is destroyed after
// it. The guard gets two functions: one fetches the server's invoice list, the other reads rows
// from the answer.
OnlinePurchasesCartController::OnlinePurchasesCartController(QObject* parent)
    : PurchaseCartBase(parent),
      m_data(Crud::get()),
      m_guard(
          [this](const Crud::FormFields& f, QObject* r, Crud::Callback d) { m_data.getAllInvoices(f, r, std::move(d)); },
          [](const CrudResult& r) -> std::optional<QList<OnlineInvoiceRow>> {
              // An answer that is not a list gives nullopt, which is different from an empty list
              // of rows: the first means nothing could be checked, the second that the server
              // holds no such invoices.
              if (!CrudOutcome::isList(CrudOutcome::ofList(r))) return std::nullopt;
              return OnlinePurchasesInvoiceData::invoiceRows(r.data);
          },
          kPendingKey, purchaseWording()) {}

OnlinePurchasesCartController::~OnlinePurchasesCartController() = default;

// The returned function holds the cart through a QPointer because it may be called after the cart
// is destroyed. The company record is read when the print starts, not when the step is made, so a
// record that loads later is still used.
OnlinePurchasesCartController::PrintStep OnlinePurchasesCartController::printedCopyStep() {
    QPointer<OnlinePurchasesCartController> owner(this);
    return [owner](const PurchaseInvoiceSnapshot& saved, std::function<void(const PrintEnd&)> ended) {
        if (!owner) return;
        OnlinePurchasePrint::printSaved(saved, owner->companyInfo(), owner, [ended](const PrintOutcome& o) {
            // A save dialog closed without saving is no print, and no failure.
            if (!ended) return;
            // Cancelling is tested before success or failure, so a closed dialog is not reported
            // with an error text. A successful print ends with an empty failure, which is what
            // PrintEnd::printed() looks for.
            if (o.cancelled) ended(PrintEnd::cancel());
            else ended(PrintEnd(o.ok ? QString() : o.error));
        });
    };
}

void OnlinePurchasesCartController::onInit() {
    loadCompanyInfo();
    checkBranchAvailability();
    taxPercentController.setText(isTaxEnabled ? QStringLiteral("15") : QStringLiteral("0"));
    _loadCartFromPrefs();
}

// Falls back to "1" when no branch is selected, so the result alone does not show whether a branch
// was chosen. save() therefore also asks BranchManager::hasSelectedBranch() before it refuses "1";
// a branch really numbered 1 passes.
QString OnlinePurchasesCartController::currentBranchId() {
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

void OnlinePurchasesCartController::checkBranchAvailability() {
    // After the page's first frame, so the warning covers the page.
    QTimer::singleShot(0, this, [] { NoBranchWarning::showIfMissing(QStringLiteral("purchasesCartNoBranch")); });
}

// Runs beside the rest of the start and holds nothing up. A failed request is only written to the
// console and leaves m_companyInfo as it was; the success dialog then leaves out the company line
// if no record was loaded.
void OnlinePurchasesCartController::loadCompanyInfo() {
    QPointer<OnlinePurchasesCartController> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (!self) return;
        if (!info) {
            Console::print(QStringLiteral("⚠️ company information: ") + error);
            return;
        }
        self->m_companyInfo = info;
        Q_EMIT self->changed();
    });
}

// m_dropMarkWithCart is true only during the second clearCart() in finishSaved(). Any other
// clearing of the stored cart leaves the guard's mark in place, so emptying the cart does not by
// itself forget a purchase whose answer is still unknown.
void OnlinePurchasesCartController::_clearCartFromPrefs() const {
    PurchaseCartBase::_clearCartFromPrefs();
    // The stored purchase's mark (a file of its own) goes once its cart is emptied.
    if (m_dropMarkWithCart) m_guard.clearPending();
}

// ---- the save ----

void OnlinePurchasesCartController::saveInvoice() { save(false); }
void OnlinePurchasesCartController::saveAndPrintInvoice() { save(true); }

// Reads the cart as it stands at the call. A missing product id, unit, or supplier id or name goes
// out as empty text, and with no supplier selected both supplier fields keep their defaults.
OnlinePurchaseInput OnlinePurchasesCartController::purchaseInput() const {
    OnlinePurchaseInput in;
    in.branchId = currentBranchId();
    in.userId = prefs().getString(QStringLiteral("id"));
    writeOnlineAmounts(in);
    in.paymentMethod = selectedPaymentMethod;
    in.lines.reserve(cartItems.size());
    for (const CartItemsModel& line : cartItems) {
        OnlinePurchaseLine l;
        l.productId = line.items.itemsId.value_or(QString());
        l.productName = lineName(line);
        l.quantity = line.quantity;
        l.unitPrice = line.price;
        // The total comes from the line itself and passes through DocumentTotals::lineAmount; it
        // is not worked out here from the quantity and unit price copied above.
        l.totalPrice = DocumentTotals::lineAmount(line.total());
        l.unit = line.unit.value_or(QString());
        in.lines.append(l);
    }
    if (selectedSupplier) {
        in.supplierId = selectedSupplier->id.value_or(QString());
        in.supplierName = selectedSupplier->name.value_or(QString());
    }
    return in;
}

// The checks that need no server come first, and each ends the save with the cart untouched. Only
// then is the cash box asked, and post() follows if it agrees.
void OnlinePurchasesCartController::save(bool print) {
    if (isSaving || m_checking) return;
    if (cartItems.isEmpty()) {
        CustomDefaultDialogs::warning(txt("123"), txt("176"), QStringLiteral("176"));
        return;
    }
    // Both percent fields are checked as typed text, before any amount worked out from them is
    // sent.
    if (TypedPercents::refuseUnread({discountController.text(), taxPercentController.text()})) return;
    if (warnIfCreditWithoutSupplier()) return;
    const QString branchId = currentBranchId();
    if (branchId == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        if (print)
            CustomDefaultDialogs::error(txt("105"), txt("1351"), QStringLiteral("1351"));
        else
            CustomDefaultDialogs::error(purchaseText("خطأ", "Error"),
                                        purchaseText("لم يتم تعيين فرع. يرجى الاتصال بالمدير.",
                                                     "No branch assigned. Please contact the administrator."));
        return;
    }
    // Set before the call because the check may answer at once, before it returns, when negative
    // balances are allowed or the purchase is deferred. Set afterwards, the flag would stay true
    // after such an answer and block later saves.
    m_checking = true;
    QPointer<OnlinePurchasesCartController> self(this);
    _checkDefaultLiquidBalanceOnline(branchId, [self, print](bool go) {
        if (!self) return;
        self->m_checking = false;
        purchasePoint(QStringLiteral("cash_box_checked"));
        if (go) self->post(print);
    });
}

// Fills the balance that payingBoxBalance() gives. An answer that cannot be read replaces the
// earlier balance with nullopt, so an old figure is not kept. The check in a save does not use
// this value; it asks the server again.
void OnlinePurchasesCartController::refreshPayingBox() {
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), currentBranchId()}};
    QPointer<OnlinePurchasesCartController> self(this);
    OnlineTreasuryData(Crud::get()).getData(fields, this, [self](const CrudResult& r) {
        if (!self) return;
        self->m_payingBox = defaultBoxBalanceOf(r);
        Q_EMIT self->changed();
    });
}

// decided is called once on every branch: at once when the check is skipped, otherwise when the
// server answers. The callback uses no member of the cart, only the amount and decided, which it
// holds as copies.
void OnlinePurchasesCartController::_checkDefaultLiquidBalanceOnline(const QString& branchId,
                                                                     std::function<void(bool)> decided) {
    if (prefs().getBool(QStringLiteral("allow_negative_balance"), false) ||
        selectedPaymentMethod == QLatin1String("deferred")) {
        decided(true);
        return;
    }
    // The amount is fixed before the request, so the balance is compared with the total as it was
    // when the user pressed save.
    const double needed = finalAmount();
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), branchId}};
    OnlineTreasuryData(Crud::get()).getData(fields, this, [needed, decided](const CrudResult& r) {
        // A list that cannot be read never blocks a purchase.
        const std::optional<double> held = defaultBoxBalanceOf(r);
        if (!held) {
            decided(true);
            return;
        }
        const double balance = *held;
        // An equal balance is enough: 500 in the box pays a purchase of 500, while 499 is refused
        // with the balance shown.
        if (balance >= needed) {
            decided(true);
            return;
        }
        CustomDefaultDialogs::error(txt("105"), Money::shortBalanceText(Money::Source::CashBox, balance));
        decided(false);
    });
}

// Sends the purchase through the guard and shares out its answer. The empty-cart test is repeated
// because the balance check may have taken time, and the cart could have been emptied meanwhile.
// From here isSaving stays true until endSaving().
void OnlinePurchasesCartController::post(bool print) {
    if (cartItems.isEmpty()) return;
    isSaving = true;
    Q_EMIT changed();
    const OnlinePurchaseInput input = purchaseInput();
    // Kept before the request: the cart may not change meanwhile, but nothing relies on that.
    const PurchaseInvoiceSnapshot sent = snapshot(QString());
    // The mark carries the branch, amounts, payment method and supplier name, taken from the same
    // input that is sent, so the two cannot differ. Its time is left null here.
    const OnlineSaleGuard::Mark mark{QDateTime(), input.branchId, input.totalAmount, input.taxAmount,
                                     input.finalAmount, input.paymentMethod, input.supplierName};
    // The sending function uses this pointer when the guard calls it, which need not be during
    // submit(). It points at a member, so it is valid as long as the controller is.
    OnlinePurchasesInvoiceData* data = &m_data;
    QPointer<OnlinePurchasesCartController> self(this);
    m_guard.submit(
        mark,
        [data, input](QObject* receiver, OnlineSalesInvoiceData::SaleDone done) {
            data->addPurchaseInvoice(input, receiver, std::move(done));
        },
        this, [self, print, sent](const OnlineSaleGuard::Outcome& o) {
            if (!self) return;
            purchasePoint(QStringLiteral("answered"));
            if (!print) Console::print(QStringLiteral("📄 Purchase body: ") + QString::fromUtf8(o.body));
            using K = OnlineSaleGuard::Outcome::Kind;
            // A stored purchase with a number returns from its case, since finishSaved() ends the
            // saving later. The other cases break and reach endSaving() below, leaving the cart as
            // it is for the user to try again.
            switch (o.kind) {
            case K::Saved:
                // Without a number there is nothing to print, book or show, so the purchase does
                // not go on to afterSave() and the cart is not emptied.
                if (o.invoiceId.isEmpty()) {
                    CustomDefaultDialogs::error(txt("105"), purchaseText("ردّ الخادم بلا رقم فاتورة",
                                                                         "The server answered without an invoice number"));
                    break;
                }
                self->afterSave(sent, o.invoiceId, print);
                return;
            // No message is shown, only the saving state ends.
            case K::Cancelled:
                break;
            case K::CreditLimit:
            case K::Refused:
                // The server's reason, as the sale shows it.
                CustomDefaultDialogs::error(txt("105"), o.message.trimmed().isEmpty() ? txt("177") : o.message,
                                            QStringLiteral("177"));
                break;
            case K::NoAnswer:
                Console::print(QStringLiteral("⚠️ no answer to a purchase: ") + o.message);
                CustomDefaultDialogs::error(txt("105"), OnlineSaleGuard::unreadText(o, purchaseWording()));
                break;
            }
            self->endSaving();
        });
}

// Completes the copy taken before the request with the server's number and the acceptance time.
// Its three ways out, no print, no print step and a finished print, all lead to finishSaved().
void OnlinePurchasesCartController::afterSave(const PurchaseInvoiceSnapshot& sent, const QString& invoiceId,
                                              bool print) {
    PurchaseInvoiceSnapshot saved = sent;
    saved.invoiceNumber = invoiceId;
    // The server answers no time of its own: its acceptance is the invoice's moment.
    saved.savedAt = AppClock::now();
    // Kept so that printSaved() can print the purchase from the success dialog after the cart has
    // been emptied.
    m_lastSaved = saved;
    // The stored cart goes before anything is printed: a stop during the
    // print leaves no cart to be sent a second time.
    clearCart();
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
    QPointer<OnlinePurchasesCartController> self(this);
    // The saving goes on until the step calls back, so a print step must report an end, also when
    // it fails or is cancelled; otherwise isSaving stays true and further saves are ignored.
    m_printStep(saved, [self, saved](const PrintEnd& end) {
        if (self) self->finishSaved(saved, true, end);
    });
}

// Runs once the print has ended or was not asked for. The order matters: the number is booked
// before the guard's mark is dropped, and the success dialog is requested before a print failure
// is told.
void OnlinePurchasesCartController::finishSaved(const PurchaseInvoiceSnapshot& saved, bool print,
                                                const PrintEnd& printEnd) {
    const QString branchId = currentBranchId();
    // A number this device booked already gets no second summary.
    if (FeaturesHelper::journalAutoPurchases() && m_guard.bookOnce(saved.invoiceNumber)) postJournal(saved, branchId);
    // Printed only when the paper went out: a closed save dialog says saved.
    const bool printed = print && printEnd.printed();
    showSuccessDialog(saved.invoiceNumber, printed, saved.paymentMethod, saved.finalAmount);
    // afterSave() has already emptied the cart but left the mark. This second clearing, with the
    // flag raised, drops the mark too, and the flag is lowered straight after so that later
    // clearings leave marks alone.
    m_dropMarkWithCart = true;
    clearCart();
    m_dropMarkWithCart = false;
    if (print && !printed && !printEnd.cancelled) {
        // Both values go in with one arg() call, so a "%1" inside the failure text is not
        // replaced. Invoice 57 with the failure "out of paper" reads "Invoice 57 was saved, but
        // printing failed: out of paper".
        CustomDefaultDialogs::error(txt("105"), purchaseText("تم حفظ الفاتورة رقم %1 ولكن فشلت الطباعة: %2",
                                                             "Invoice %1 was saved, but printing failed: %2")
                                                    .arg(saved.invoiceNumber, printEnd.failure));
    }
    // The saving ends before the signal goes out, so a slot run directly by invoiceSaved already
    // finds isSaving false.
    endSaving();
    Q_EMIT invoiceSaved(saved.invoiceNumber, saved.paymentMethod, saved.finalAmount);
    purchasePoint(QStringLiteral("saved"));
}

// Works from the saved copy because the cart is already empty by now. The supplier id is sent as a
// number; with no supplier, or an id that cannot be read as a whole number, it is nullopt.
// finishSaved() does not wait for the answer.
void OnlinePurchasesCartController::postJournal(const PurchaseInvoiceSnapshot& saved, const QString& branchId) {
    const std::optional<qint64> supplierId =
        saved.supplier ? wholeNumberOf(saved.supplier->id.value_or(QString())) : std::nullopt;
    const QString invoiceId = saved.invoiceNumber;
    OnlineJournalEntryHelper::createPurchaseInvoiceEntry(
        branchId, defaultCostCenterId, invoiceId, saved.paymentMethod, supplierId,
        prefs().getString(QStringLiteral("id")), saved.totalAmount, saved.taxAmount, saved.finalAmount, this,
        [invoiceId](const OnlineJournalEntryHelper::Outcome& o) {
            if (o.ok) {
                Console::print(QStringLiteral("✅ تم إنشاء قيد المشتريات تلقائياً"));
                return;
            }
            Console::print(QStringLiteral("⚠️ فشل إنشاء القيد التلقائي: ") + o.error);
            // Told once (the dialog logs it); the purchase stands and nothing is retried.
            CustomDefaultDialogs::error(txt("105"),
                                        purchaseText("تم حفظ الفاتورة رقم %1 ولكن لم يُسجَّل قيدها المحاسبي: %2",
                                                     "Invoice %1 was saved, but its journal entry was not posted: %2")
                                            .arg(invoiceId, o.error));
        });
}

// Without a presenter the dialog is skipped and finishSaved() carries on. The amount and method
// come in as arguments, since the cart no longer holds them.
void OnlinePurchasesCartController::showSuccessDialog(const QString& invoiceId, bool printed, const QString& method,
                                                      double finalAmount) {
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    QString company;
    if (m_companyInfo)
        company = m_companyInfo->paperName();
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
    // An unprinted purchase gets a working print action. A printed one shows the same place marked
    // as done, with no action set.
    if (!printed) {
        r.helpTopic = QStringLiteral("print_saved_purchase");
        r.helpText = txt("213");
        QPointer<OnlinePurchasesCartController> self(this);
        r.onHelp = [self] {
            if (self) self->printSaved();
        };
    } else {
        r.helpTopic = QStringLiteral("print_saved_purchase");
        r.helpText = txt("387");
        r.helpDone = true;
    }
    QPointer<OnlinePurchasesCartController> self(this);
    // True leads to the home page, replacing the pages that were open. False stays here for the
    // next purchase and clears the cart once more, with the guard's mark left alone.
    presenter->show(r, [self](bool home) {
        if (!home) {
            if (self) self->clearCart();
            return;
        }
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(QStringLiteral("/onlineHome"));
    });
}

// Prints the last stored purchase again without touching the cart or isSaving. Only a failure text
// is shown: a good print and a closed dialog both end with an empty one and stay silent.
void OnlinePurchasesCartController::printSaved() const {
    if (!m_lastSaved || m_lastSaved->invoiceNumber.isEmpty()) return;
    if (!m_printStep) {
        CustomDefaultDialogs::error(txt("105"), purchaseText("لا توجد طابعة", "No printer available"));
        return;
    }
    m_printStep(*m_lastSaved, [](const PrintEnd& end) {
        if (!end.failure.isEmpty()) CustomDefaultDialogs::error(txt("105"), end.failure);
    });
}

// The counterpart of the start of post(). Each way a post ends must come through here, since
// save() ignores requests while isSaving is true; the signal lets the page show the change.
void OnlinePurchasesCartController::endSaving() {
    isSaving = false;
    Q_EMIT changed();
}
