/*
 * Runs local purchase entry on top of the shared invoice page. The constructor finds the entry
 * controller and its cart, builds the page and hooks up the add-item dialog and the cart's saved
 * signal. That signal leads to a success dialog, from which the user can print, start another
 * invoice or go home.
 */
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"

#include "core/functions/money.h"

#include "controller/purchases/purchases_cart_controller.h"
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "widget/purchases/quick_item/purchase_quick_item_dialog.h"

namespace {

QString purchaseCompanyName() {
    // With no company row the name is an empty string, which still takes the first line of the
    // success message.
    const QVariantMap company = LocalCompanyInfoData::readableCompanyRow();
    if (company.isEmpty()) return {};
    return translateDatabase(company.value(QStringLiteral("name_ar")).toString(),
                             company.value(QStringLiteral("name_en")).toString());
}

}  // namespace

LocalPurchasesInvoiceAdd::LocalPurchasesInvoiceAdd(QWidget* parent) : PurchaseInvoiceAddPage(AppSystem::Local, parent) {
    setObjectName(QStringLiteral("LocalPurchasesInvoiceAdd"));
    m_entry = Services::find<PurchasesInvoiceAddControllerImp>();
    m_cart = PurchasesInvoiceAddControllerImp::cart();
    build(m_entry, m_cart, QStringLiteral("/localPurchasesInvoiceView"),
          QStringLiteral("PurchasesInvoiceViewControllerImp"));

    // The page is built even without its controllers; the hooks below need both.
    if (!m_entry || !m_cart) return;
    QPointer<LocalPurchasesInvoiceAdd> self(this);
    QPointer<PurchasesInvoiceAddControllerImp> entry = m_entry;
    // The controller keeps this callback and may outlive the page, so both are captured as
    // QPointers and a destroyed page makes it do nothing.
    m_entry->setAddItemDialogOpener([self, entry] {
        if (self) showPurchaseAddItemDialog(self, entry);
    });
    connect(m_cart, &PurchasesCartController::invoiceSaved, this, &LocalPurchasesInvoiceAdd::showSuccess);
}

void LocalPurchasesInvoiceAdd::showSuccess(const QString& number, const QString& method, double finalAmount) {
    DialogPresenter* presenter = DialogPresenter::get();
    // Without a presenter no dialog is shown, and the cart is not cleared here either.
    if (!presenter) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Success;
    r.id = QStringLiteral("purchase_success");
    r.title = txt("139");
    r.message = QStringList{purchaseCompanyName(), txt("210") + number, txt("103") + Money::text(finalAmount),
                            txt("187") + PurchaseCartBase::paymentMethodText(method)}
                    .join(QLatin1Char('\n'));
    // "Home" accepts; "New Invoice" and a dismissal leave the emptied cart.
    r.confirmText = txt("10");
    r.cancelText = txt("388");
    r.helpTopic = QStringLiteral("print_saved_purchase");
    r.helpText = txt("213");
    // The dialog callbacks capture this weak copy instead of the page, so they don't depend on the
    // page still existing.
    QPointer<PurchasesCartController> cart = m_cart;
    r.onHelp = [cart] {
        // The printed copy reads what was committed, not the emptied cart.
        if (cart && cart->lastSaved()) cart->printSaved();
    };
    presenter->show(r, [cart](bool home) {
        // False covers both the cancel button and a dismissal: the cart is cleared and the page
        // stays. True skips that and navigates.
        if (!home) {
            if (cart) cart->clearCart();
            return;
        }
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(QStringLiteral("/localHome"));
    });
}
