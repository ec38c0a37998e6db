// The save of LocalSalesCartController: checks, the one transaction, and
// what follows a committed sale (printing, e-invoicing, the success dialog,
// the emptied cart, the customer display).

#include "controller/local_controller/sales/local_sales_cart_controller.h"

#include "data/domain/sales/sale_completion.h"
#include "documents/sales_print/sales_invoice_printer.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/functions/latin_digits.h"
#include "zatca_settings/services/zatca_main_service.h"
#include "controller/sales/typed_percents.h"

#include <QPointer>

#include <exception>

namespace {

std::optional<qint64> wholeNumber(const QString& text) { return typedWholeNumber(text); }

// Whether this sale posts its entry as it is saved.
bool salePostsEntry() {
    return FeaturesHelper::journalAutoSales() && prefs().getBool(QStringLiteral("journal_on_invoice"), true);
}

// The money side of the sale's entry: on credit, to the bank, or to the cash box.
QString postingMethodOf(const QString& paymentMethod, const QString& paymentKind) {
    if (paymentMethod == QLatin1String("deferred")) return QStringLiteral("deferred");
    return paymentKind == QLatin1String("network_payment") ? QStringLiteral("bank") : QStringLiteral("cash");
}

QString customerText(const std::optional<CustomersModel>& c, std::optional<QString> PartyModel::*field) {
    return c ? ((*c).*field).value_or(QString()) : QString();
}

}  // namespace

void LocalSalesCartController::saveAndPrintInvoice() { _save(true); }
void LocalSalesCartController::saveInvoice() { _save(false); }

void LocalSalesCartController::_save(bool print) {
    if (isSaving || m_awaitingLimit) return;
    if (cartItems.isEmpty()) {
        CustomDefaultDialogs::warning(txt("123"), txt("176"));
        return;
    }
    if (_warnIfCreditWithoutCustomer()) return;
    std::optional<SaleCredit> credit;
    if (paymentMethod == QLatin1String("deferred") && selectedCustomer) {
        const std::optional<qint64> id = wholeNumber(selectedCustomer->id.value_or(QString()));
        if (id) credit = SaleCredit{*id, numberOf(selectedCustomer->creditLimit.value_or(QStringLiteral("0"))),
                                    finalAmount()};
    }
    m_admission = SaleCompletion::admit(salePostsEntry(), postingMethodOf(paymentMethod, paymentKind), credit);
    // Said before anything is written or asked, the cart kept.
    if (!m_admission->admitted()) {
        _showRefusal(m_admission->refusal, QString());
        return;
    }
    if (_warnIfCashShort()) return;
    if (m_admission->overCreditLimit()) {
        m_awaitingLimit = true;
        QPointer<LocalSalesCartController> self(this);
        _confirmOrBlockCreditLimit(*m_admission->customerBalance, m_admission->creditLimit, [self, print](bool go) {
            if (!self) return;
            self->m_awaitingLimit = false;
            if (go) self->_commitSale(print);
        });
        return;
    }
    _commitSale(print);
}

void LocalSalesCartController::_showRefusal(SaleRefusal why, const QString& message) {
    switch (why) {
    case SaleRefusal::None:
        return;
    case SaleRefusal::CompanyIncomplete:
        CustomDefaultDialogs::error(
            translateDatabase("خطأ", "Error"),
            translateDatabase("يجب إدخال معلومات الشركة (الاسم والرقم الضريبي) قبل إنشاء الفواتير. الرجاء إدخالها من "
                              "إعدادات معلومات الشركة.",
                              "Please enter company information (name and tax number) before creating invoices."));
        return;
    case SaleRefusal::NoActiveBank:
        // A card sale's entry goes to an active bank; without one the sale
        // could only be rolled back.
        CustomDefaultDialogs::error(txt("105"), txt("7500").arg(txt("1969") + QStringLiteral(" › ") + txt("1971")),
                                    QStringLiteral("7500"));
        return;
    case SaleRefusal::EntryFailed:
        CustomDefaultDialogs::error(
            txt("105"), translateDatabase("تعذّر إنشاء القيد المحاسبي وتمّ التراجع عن الفاتورة. الرجاء المحاولة مجدداً.",
                                          "Could not create the accounting entry; the invoice was rolled back. Please "
                                          "try again."));
        return;
    case SaleRefusal::Store:
        Console::print(message);
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("177") : message, QStringLiteral("177"));
        return;
    }
}

SavedSale LocalSalesCartController::_savedSale(SavedSale kept) const {
    kept.customer = selectedCustomer;
    kept.taxEnabled = taxEnabled;
    kept.receivedAmount = receivedAmount();
    kept.changeAmount = remainingAmount() > 0 ? remainingAmount() : 0.0;
    return kept;
}

void LocalSalesCartController::_commitSale(bool print) {
    isSaving = true;
    Q_EMIT changed();
    const QString userId = prefs().getString(QStringLiteral("id"));
    if (userId.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("695"), QStringLiteral("695"));
        _endSaving();
        return;
    }
    if (TypedPercents::refuseUnread({discountPercentController.text(), taxPercentController.text()})) {
        _endSaving();
        return;
    }
    const double typedTax = typedNumberOr0(taxPercentController.text());

    SaleToCommit sale;
    sale.customerId = selectedCustomer && selectedCustomer->id ? QVariant(*selectedCustomer->id) : QVariant();
    sale.deliveryNumber =
        deliveryNumberController.text().isEmpty() ? QVariant() : QVariant(deliveryNumberController.text());
    sale.lines = _saleLines();
    sale.paymentKind = paymentKind;
    sale.paymentMethod = paymentMethod;
    // The discount percent that was applied: one outside 0 to 100 discounted nothing.
    sale.takeAmounts(documentAmounts(typedTax));
    sale.userId = userId;
    sale.exchangeAmount = exchangeAmount();
    sale.exchangeInvoiceId = exchangeInvoiceNumberController.text();
    sale.taxInclusive = taxInclusive;
    sale.post = salePostsEntry();
    sale.costCenterId = costCenterId;
    sale.postingCustomerId = selectedCustomer ? wholeNumber(selectedCustomer->id.value_or(QString())) : std::nullopt;
    sale.postingMethod = postingMethodOf(paymentMethod, paymentKind);
    sale.postingExchangeAmount = paymentKind == QLatin1String("exchange_payment") ? exchangeAmount() : 0.0;

    // The transaction records the cart's mark with the invoice: a cart found
    // at the next start with its mark on an invoice was sold already.
    sale.cartMark = _markForSale();
    const SaleCommitResult result = SaleCompletion::commit(*m_admission, sale);
    if (!result.saved()) {
        _showRefusal(result.refusal, result.message);
        _endSaving();
        return;
    }

    // The cart is emptied below; printing, now or from the success dialog,
    // works on this record.
    lastSavedSale = _savedSale(result.sale);
    _countSavedSale();
    const SavedSale sold = *lastSavedSale;
    // The stored cart goes first: building the printout takes a while, and
    // a program stopped meanwhile must not find the sold cart.
    _clearCartFromPrefs();

    bool printed = false;
    if (print) {
        const QString failure = printInvoice(sold.invoiceId);
        printed = failure.isEmpty();
        // The sale is in the books already: a printer fault must not leave
        // it in the cart to be sold a second time.
        if (!printed)
            CustomDefaultDialogs::error(txt("105"), translateDatabase("تم حفظ الفاتورة رقم %1 ولكن فشلت الطباعة: %2",
                                                                      "Invoice %1 was saved, but printing failed: %2")
                                                        .arg(sold.invoiceNumber(), failure));
    }
    if (sold.taxEnabled) _sendToZatcaIfEnabled(sold);
    QPointer<LocalSalesCartController> self(this);
    _showSuccessDialog(sold, printed, [self, id = sold.invoiceId] {
        return self ? self->printInvoice(id) : QString();
    });
    clearCart(false);
    _notifyDisplayPayment(sold);
    _endSaving();
}

QString LocalSalesCartController::printInvoice(qint64 invoiceId) {
    SalesInvoicePrinter* printer = m_printer ? m_printer : Services::find<SalesInvoicePrinter>();
    if (!lastSavedSale || lastSavedSale->invoiceId != invoiceId) return txt("323");
    if (!printer) return translateDatabase("لا توجد طابعة", "No printer available");
    try {
        return printer->print(*lastSavedSale);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

void LocalSalesCartController::_sendToZatcaIfEnabled(const SavedSale& sale) {
    try {
        ZatcaMainService* service = ZatcaMainService::linkedAndActive();
        if (!service) return;
        const std::optional<CustomersModel>& c = sale.customer;
        ZatcaSendInput input;
        input.customerName = customerText(c, &PartyModel::name);
        input.invoiceId = sale.invoiceNumber();
        input.invoiceType = c ? QStringLiteral("standard") : QStringLiteral("simplified");
        input.items = sale.lines;
        input.netAmount = sale.finalAmount - sale.taxAmount;
        input.vatAmount = sale.taxAmount;
        input.customerVatNumber = customerText(c, &PartyModel::taxNumber);
        input.customerStreet = customerText(c, &PartyModel::streetName);
        input.customerDistrict = customerText(c, &PartyModel::district);
        input.customerCity = customerText(c, &PartyModel::city);
        input.customerBuilding = customerText(c, &PartyModel::buildingNumber);
        input.customerPostal = customerText(c, &PartyModel::postalCode);
        // The sale is complete already: the cashier goes on while the
        // invoice is signed, and its outcome shows when it comes.
        // The cashier reads the outcome in the interface's language, not the
        // service's own (Arabic) message.
        service->sendInvoice(input, this, [](const ZatcaSendResult& r) {
            if (r.success)
                CustomDefaultDialogs::success(translateDatabase("نجح الإرسال", "Sent Successfully"),
                                              translateDatabase("تم إرسال الفاتورة للهيئة بنجاح ✓", "Invoice sent to ZATCA successfully ✓"));
            else if (r.addedToQueue)
                CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                              translateDatabase("تعذّر الإرسال - أُضيفت الفاتورة لقائمة الانتظار", "Not sent - added to queue"));
        });
    } catch (const std::exception& e) {
        // E-invoicing queues its own failures; the sale never waits on it.
        Console::print(QStringLiteral("⚠️ ZATCA: ") + QString::fromUtf8(e.what()));
    }
}
