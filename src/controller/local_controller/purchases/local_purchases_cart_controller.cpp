/*
 * Saves the purchase cart as one local invoice. save() runs its checks, copies the cart into a
 * PurchaseInvoiceInput, stores it, takes a snapshot, empties the cart and then prints or
 * announces. The cart mark links a stored cart to the invoice it became: it travels with the
 * input, and onInit() looks at it before restoring lines. isSaving is set once the checks pass and
 * is cleared by a store failure or by announceSaved().
 */
#include "controller/local_controller/purchases/local_purchases_cart_controller.h"

#include "controller/sales/sales_cart_json.h"
#include "core/class/crud_outcome.h"
#include "core/constant/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "documents/purchases_print/purchase_invoice_printer.h"
#include "controller/sales/typed_percents.h"

#include <QPointer>

#include <cmath>
#include <exception>

namespace {

// Without a MyServices instance the messages are in Arabic.
bool purchasesArabic() {
    const MyServices* s = MyServices::instance();
    return !s || s->lang == QLatin1String("ar");
}

}  // namespace

LocalPurchasesCartController::LocalPurchasesCartController(QObject* parent)
    : PurchaseCartBase(parent), m_cartMark(kCartKey, kCartMarkKey, CartMarks::Document::Purchase) {
    // The printed invoice is registered at start-up; a test sets its own.
    m_printer = PurchaseInvoicePrinter::registered();
}

LocalPurchasesCartController::~LocalPurchasesCartController() = default;

void LocalPurchasesCartController::onInit() {
    taxPercentController.setText(isTaxEnabled ? QStringLiteral("15") : QStringLiteral("0"));
    // Must come before the cart is loaded: a value here means the stored cart is already on an
    // invoice, and restoring its lines would invite a second save of the same purchase.
    const std::optional<QString> saved = m_cartMark.takeStored();
    // The stored supplier is dropped as well only where dropsSupplierOnClear() holds; otherwise it
    // stays for the next purchase.
    if (saved && dropsSupplierOnClear()) SalesCartJson::dropKeys({kSupplierKey}, QStringLiteral("سلة المشتريات"));
    _loadCartFromPrefs();
    if (saved) StoredCartMark::tellSavedAlready(CartMarks::Document::Purchase, *saved);
}

void LocalPurchasesCartController::_clearCartFromPrefs() const {
    // The next cart is another document: it gets a mark of its own.
    m_cartMark.dropStored(QStringLiteral("خطأ في مسح سلة المشتريات"));
}

// ---- the save ----

bool LocalPurchasesCartController::_ensureCompanyInfoComplete() const {
    // Shows its own message when the company row is incomplete, so a caller only has to stop on
    // false.
    if (LocalCompanyInfoData::completeForInvoices(LocalCompanyInfoData::readableCompanyRow())) return true;
    if (purchasesArabic())
        CustomDefaultDialogs::error(QStringLiteral("خطأ"),
                                    QStringLiteral("يجب إدخال معلومات الشركة (الاسم والرقم الضريبي) قبل إنشاء "
                                                   "الفواتير. الرجاء إدخالها من إعدادات معلومات الشركة."));
    else
        CustomDefaultDialogs::error(
            QStringLiteral("Error"),
            QStringLiteral("Please enter company information (name and tax number) before creating invoices."));
    return false;
}

void LocalPurchasesCartController::saveInvoice() { save(false); }

std::optional<double> LocalPurchasesCartController::payingBoxBalance() const {
    return LocalPurchasesInvoiceData().payingBoxBalance();
}

void LocalPurchasesCartController::saveAndPrintInvoice() { save(true); }

void LocalPurchasesCartController::save(bool print) {
    // The refusals all come before isSaving is set, so each can return without resetting it. They
    // run in order and the first that applies is the only one shown.
    if (cartItems.isEmpty()) {
        CustomDefaultDialogs::warning(txt("123"), txt("176"), QStringLiteral("176"));
        return;
    }
    // Comes before documentAmounts(), so the totals are not worked out from a percent text that
    // was refused.
    if (TypedPercents::refuseUnread({discountController.text(), taxPercentController.text()})) return;
    if (warnIfCreditWithoutSupplier()) return;
    if (!_ensureCompanyInfoComplete()) return;
    isSaving = true;
    Q_EMIT changed();

    PurchaseInvoiceInput input;
    // No supplier, a supplier without an id and an empty id all leave supplierId at its default.
    if (selectedSupplier && selectedSupplier->id && !selectedSupplier->id->isEmpty())
        input.supplierId = *selectedSupplier->id;
    input.paymentMethod = selectedPaymentMethod;
    input.takeAmounts(documentAmounts(rate()));
    input.taxInclusive = isTaxInclusive;
    input.costCenterId = defaultCostCenterId;
    input.cartMark = m_cartMark.forDocument();
    // Lines are copied as plain values, so emptying the cart later does not touch them. A missing
    // product id or unit becomes an empty text.
    for (const CartItemsModel& line : cartItems) {
        input.lines.append(QVariantMap{{QStringLiteral("product_id"), line.items.itemsId.value_or(QString())},
                                       {QStringLiteral("product_name"), lineName(line)},
                                       {QStringLiteral("quantity"), line.quantity},
                                       {QStringLiteral("unit_price"), line.price},
                                       {QStringLiteral("total_price"), DocumentTotals::lineAmount(line.total())},
                                       {QStringLiteral("unit"), line.unit.value_or(QString())}});
    }

    const PurchaseStored result = LocalPurchasesInvoiceData().savePurchase(input, FeaturesHelper::journalAutoPurchases());
    if (!result.saved()) {
        QString message = result.message;
        // For a refused entry the store's text goes to the console and the user reads a general
        // message; any other refusal shows the store's own text. The cart is not cleared on this
        // path, so the save can be tried again.
        if (result.journalFailed) {
            Console::print(QStringLiteral("purchase entry refused: ") + message);
            message = purchasesArabic()
                          ? QStringLiteral("تعذّر إنشاء القيد المحاسبي وتمّ التراجع عن الفاتورة. الرجاء المحاولة مجدداً.")
                          : QStringLiteral("Could not create the accounting entry; the invoice was rolled back. "
                                           "Please try again.");
        }
        CustomDefaultDialogs::error(txt("105"), message);
        isSaving = false;
        Q_EMIT changed();
        return;
    }

    const QString number = QString::number(result.invoiceId);
    // Taken before clearCart(), since it is built from the cart and would otherwise find no lines.
    m_lastSaved = snapshot(number);
    // The cart is emptied only now that everything is committed; a print
    // reads the snapshot, so it shows exactly what was stored.
    clearCart();
    // With no printer registered, a save with print goes on to announce at once, like a plain
    // save.
    if (print && m_printer) {
        // The printer may call back after this controller is gone; the QPointer is null then and
        // the announcement is skipped. The snapshot is captured by value, so it does not depend on
        // m_lastSaved staying the same.
        QPointer<LocalPurchasesCartController> self(this);
        const PurchaseInvoiceSnapshot saved = *m_lastSaved;
        m_printer(saved, [self, saved] {
            if (self) self->announceSaved(saved);
        });
        // isSaving remains true here until the printer's callback runs announceSaved().
        return;
    }
    announceSaved(*m_lastSaved);
}

// isSaving is cleared before invoiceSaved, so a directly connected slot already finds the save
// finished.
void LocalPurchasesCartController::announceSaved(const PurchaseInvoiceSnapshot& saved) {
    isSaving = false;
    Q_EMIT invoiceSaved(saved.invoiceNumber, saved.paymentMethod, saved.finalAmount);
    Q_EMIT changed();
}
