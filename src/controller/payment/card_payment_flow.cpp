/*
 * Takes an online payment for a sales cart and saves the paid sale. Starting it freezes the amount
 * and the cart, asks the payment service for a link, shows the link's QR on the customer display
 * and waits for the result. Whatever ends the wait arrives in one settling step, which saves the
 * frozen sale or tells the cashier why there is none. The cart stays editable meanwhile, so the
 * save puts the frozen sale into the cart and, where needed, the cashier's current one back.
 * Callbacks hold guarded pointers, as the flow can be deleted before they run.
 */
#include "controller/payment/card_payment_flow.h"

#include "core/functions/app_clock.h"

#include "controller/sales/sales_cart_base.h"
#include "controller/sales/sales_cart_json.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/customer_display_service.h"
#include "core/services/error_log_service.h"
#include "data/services/payment/payment_service.h"
#include "core/services/service_registry.h"

#include <QDateTime>

namespace {

// Every language other than "ar" gets the English text.
QString flowText(const char* ar, const char* en) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}
}  // namespace

CardPaymentFlow::CardPaymentFlow(SalesCartBase* cart, PaymentService* service, QObject* parent)
    : QObject(parent), m_cart(cart), m_service(service) {}

// Keeps one flow for each cart, found again among its direct children, so a dialog opened anew
// meets the payment already in progress. The cart is the parent and deletes the flow with itself.
CardPaymentFlow* CardPaymentFlow::of(SalesCartBase* cart) {
    if (!cart) return nullptr;
    if (auto* flow = cart->findChild<CardPaymentFlow*>(QString(), Qt::FindDirectChildrenOnly)) return flow;
    return new CardPaymentFlow(cart, nullptr, cart);
}

// The service given at construction wins; otherwise it is looked up at each call. The result can
// be null, so callers test it.
PaymentService* CardPaymentFlow::service() const {
    return m_service ? m_service.data() : Services::find<PaymentService>();
}

bool CardPaymentFlow::blockShown() const {
    PaymentService* s = service();
    return s && s->moyasarEnabled();
}

// The two state fields give three texts: idle, in progress without a link id, and in progress with
// one.
QString CardPaymentFlow::blockText() const {
    if (!m_inProgress) return flowText("📱 دفع إلكتروني (Moyasar)", "📱 Online payment (Moyasar)");
    if (!m_linkId) return flowText("جاري إنشاء رابط الدفع...", "Creating payment link...");
    return flowText("في انتظار الدفع...", "Waiting for payment...");
}

QString CardPaymentFlow::cancelText() { return flowText("إلغاء الدفع", "Cancel payment"); }

// Only passes the wish to the service. The flow's own state is reset in settle, once the wait
// reports its end.
void CardPaymentFlow::cancel() {
    if (PaymentService* s = service()) s->cancelPayment();
}

// Both fields change before the signal, so a listener reads a matching pair.
void CardPaymentFlow::setState(bool inProgress, std::optional<QString> linkId) {
    m_inProgress = inProgress;
    m_linkId = std::move(linkId);
    Q_EMIT stateChanged();
}

// Without an isOpen hook the dialog counts as open; a dialog known to be closed is not redrawn.
void CardPaymentFlow::redraw() {
    if (m_hooks.isOpen && !m_hooks.isOpen()) return;
    if (m_hooks.redraw) m_hooks.redraw();
}

void CardPaymentFlow::_sendQrToDisplay(const QString& url, double amount) const {
    if (auto* display = Services::find<CustomerDisplayService>()) display->showPaymentQr(url, amount);
}

void CardPaymentFlow::_sendThankYouToDisplay() const {
    if (auto* display = Services::find<CustomerDisplayService>()) display->showThankYou();
}

// The values are matched by position, so their order must follow the members of SaleCopy. A field
// added here must also be put back in restore, or it would be lost when carts are exchanged.
CardPaymentFlow::SaleCopy CardPaymentFlow::copyOf(const SalesCartBase& cart) {
    return {cart.cartItems,
            cart.selectedCustomer,
            cart.customerNameController.text(),
            cart.discountPercentController.text(),
            cart.changeDiscount,
            cart.taxEnabled,
            cart.taxPercentController.text(),
            cart.taxInclusive,
            cart.deliveryNumberController.text(),
            cart.paymentMethod,
            cart.paymentKind,
            cart.receivedAmountController.text()};
}

// Writes the fields only. Saving the cart's stored copy, signalling and updating the display are
// left to the caller.
void CardPaymentFlow::restore(SalesCartBase& cart, const SaleCopy& copy) {
    cart.cartItems = copy.lines;
    cart.selectedCustomer = copy.customer;
    cart.customerNameController.setText(copy.customerName);
    cart.discountPercentController.setText(copy.discountText);
    cart.changeDiscount = copy.changeDiscount;
    cart.taxEnabled = copy.taxEnabled;
    cart.taxPercentController.setText(copy.taxText);
    cart.taxInclusive = copy.taxInclusive;
    cart.deliveryNumberController.setText(copy.deliveryText);
    cart.paymentMethod = copy.paymentMethod;
    cart.paymentKind = copy.paymentKind;
    cart.receivedAmountController.setText(copy.receivedText);
}

void CardPaymentFlow::_startElectronicPayment(DialogHooks hooks) {
    PaymentService* s = service();
    // m_inProgress is set before the request goes out, so a second press during link creation
    // stops here.
    if (m_inProgress || !m_cart || !s) return;
    m_hooks = std::move(hooks);
    setState(true, std::nullopt);
    redraw();

    // The clock's milliseconds serve as the reference and also end the description, so both name
    // the same payment.
    const QString reference = QString::number(AppClock::nowMSecs());
    const QString description = flowText("فاتورة رقم ", "Invoice ") + reference;
    // Amount, sale and lines are frozen together, because the cashier may change the cart while
    // the customer pays; the save must match what was charged.
    m_amount = m_cart->finalAmount();
    m_sale = copyOf(*m_cart);
    // The encoded lines are kept for one later comparison, which tells whether the cart still
    // holds this sale.
    m_saleLines = SalesCartJson::encode(m_cart->cartItems);

    QPointer<CardPaymentFlow> self(this);
    s->createMoyasarLink(description, reference, m_amount, [self](const PaymentLinkResult& link) {
        if (!self) return;
        if (!link.success) {
            // Without a link the flow returns to idle before the error shows, so a new attempt can
            // start.
            self->setState(false, std::nullopt);
            self->redraw();
            CustomDefaultDialogs::error(flowText("خطأ في الدفع", "Payment error"),
                                        link.message.value_or(flowText("فشل إنشاء رابط الدفع",
                                                                       "Failed to create payment link")));
            Q_EMIT self->finished(QStringLiteral("no_link"));
            return;
        }
        const QString id = *link.paymentId;
        self->_sendQrToDisplay(*link.url, self->m_amount);
        // Setting the id moves the block's text from creating the link to waiting for the payment.
        self->setState(true, id);
        self->redraw();
        PaymentService* s = self->service();
        if (!s) return;
        s->waitForPayment(id, [self, id](const PaymentCheckResult& r) {
            if (self) self->onWaitEnded(id, r.status);
        });
    });
}

void CardPaymentFlow::onWaitEnded(const QString& id, const QString& status) {
    PaymentService* s = service();
    // Paid and failed are final, and without a service no further look is possible; these settle
    // at once. Any other status, such as "cancelled", is checked once more.
    if (status == QLatin1String("paid") || status == QLatin1String("failed") || !s) {
        settle(id, status);
        return;
    }
    // The customer may have paid in the last seconds: one last look before
    // giving up, so that money taken is never left without its sale.
    QPointer<CardPaymentFlow> self(this);
    s->checkPayment(id, [self, id, status](const PaymentCheckResult& last) {
        // Only a paid answer overrides how the wait ended. A cancelled wait whose last look finds
        // the payment made is settled as paid; any other finding leaves it cancelled.
        if (self) self->settle(id, last.isPaid() ? last.status : status);
    });
}

// Ends each payment that got a link. The state returns to idle and a message is shown before
// finished is emitted, so a listener finds the flow idle.
void CardPaymentFlow::settle(const QString& id, const QString& status) {
    const bool open = !m_hooks.isOpen || m_hooks.isOpen();
    if (status == QLatin1String("paid")) {
        if (open && m_hooks.close) m_hooks.close();
        // The sale is saved while the flow still counts as in progress, so no other payment can
        // replace m_sale and m_amount during the save.
        const bool saved = savePaidSale(id);
        setState(false, std::nullopt);
        if (saved) {
            _sendThankYouToDisplay();
            CustomDefaultDialogs::success(flowText("تمّ الدفع", "Paid"),
                                          flowText("تمّ استلام الدفع وحفظ الفاتورة", "Payment received, invoice saved"));
        } else {
            // Money was taken without a stored sale, so the message carries the amount and the
            // payment id to trace it by. Passing both to one arg call fills the places in a single
            // pass.
            CustomDefaultDialogs::error(
                flowText("خطأ في الدفع", "Payment error"),
                flowText("تمّ استلام دفعة بمبلغ %1 ولم تُحفظ الفاتورة. رقم الدفع: %2",
                         "A payment of %1 was received but the invoice was not saved. Payment id: %2")
                    .arg(Money::text(m_amount), id));
        }
        Q_EMIT finished(status);
        return;
    }
    // The cart needs no repair on these endings: it is changed only in savePaidSale, so the
    // cashier goes on with what is on screen.
    setState(false, std::nullopt);
    redraw();
    if (status == QLatin1String("cancelled")) {
        if (m_cart) m_cart->_notifyDisplay();
        const QString message = flowText("تمّ إيقاف انتظار الدفع بمبلغ %1. رقم الدفع: %2",
                                         "Stopped waiting for the payment of %1. Payment id: %2")
                                    .arg(Money::text(m_amount), id);
        ErrorLogService::logError(QStringLiteral("CardPayment"), message);
        CustomDefaultDialogs::info(flowText("تمّ إلغاء الدفع", "Payment cancelled"), message);
    } else if (status == QLatin1String("failed")) {
        CustomDefaultDialogs::error(flowText("فشل الدفع", "Payment failed"),
                                    flowText("فشلت عملية الدفع — حاول مجدّداً أو اختر طريقة أخرى",
                                             "Payment failed — try again or choose another method"));
    } else {
        // The five minutes are only words here; no duration is passed to waitForPayment, so the
        // text must follow the service's limit.
        const QString message =
            flowText("لم يتمّ الدفع خلال 5 دقائق", "Payment not completed within 5 minutes") +
            flowText(". رقم الدفع: ", ". Payment id: ") + id;
        ErrorLogService::logError(QStringLiteral("CardPayment"), message);
        CustomDefaultDialogs::warning(flowText("انتهت المهلة", "Timeout"), message);
    }
    Q_EMIT finished(status);
}

// Puts the frozen sale into the cart, saves it through the cart's own saveInvoice and returns
// whether that worked. A cart deleted meanwhile gives false, and settle then reports the payment
// as unsaved.
bool CardPaymentFlow::savePaidSale(const QString& id) {
    Q_UNUSED(id)
    SalesCartBase* cart = m_cart.data();
    if (!cart) return false;
    // Compared before restore overwrites the lines. Only the lines count: a changed customer or
    // discount still reads as the same sale.
    const bool sameSale = SalesCartJson::encode(cart->cartItems) == m_saleLines;
    const SaleCopy now = copyOf(*cart);
    SaleCopy paid = m_sale;
    // The payment fields of the frozen sale are replaced: method "cash" with kind
    // "network_payment", and a received amount equal to the charged one, so nothing remains open.
    paid.paymentMethod = QStringLiteral("cash");
    paid.paymentKind = QStringLiteral("network_payment");
    paid.receivedText = Money::text(m_amount);
    restore(*cart, paid);
    if (!cart->savesAtOnce()) {
        // The sale goes to the server; its request is made from the cart
        // now, and a refusal or silence is told by the save itself.
        cart->saveInvoice();
        // True here means that the request is under way, not that the server has accepted it.
        return cart->isSaving;
    }
    // The count of saved sales shows the result: 4 before and 5 after means saved, 4 and 4 means
    // refused.
    const int before = cart->salesSaved();
    cart->saveInvoice();
    const bool saved = cart->salesSaved() != before;
    // If the cashier added an item during the wait, the paid lines are saved and the longer cart
    // then returns to the screen. After a failed save the current cart returns too.
    if (!saved || !sameSale) {
        // The cart goes back to what the cashier has on screen now.
        restore(*cart, now);
        // restore is silent, so the stored cart, the listeners and the customer display are
        // brought up to date here.
        cart->_saveCartToPrefs();
        Q_EMIT cart->changed();
        cart->_notifyDisplay();
    } else {
        // The forced "cash" must not stay selected for what follows, so the method chosen before
        // the save is put back.
        cart->paymentMethod = now.paymentMethod;
    }
    return saved;
}
