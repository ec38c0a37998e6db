/*
 * Sets up the shared purchase entry page for the online system with the registered entry
 * controller and its cart, then gives the controller two callbacks: one shows or finishes the
 * loader, the other opens the add-item dialog. The controller can outlive the page, so both
 * callbacks check a guarded page pointer first.
 */
#include "screen/online_screen/online_purchases_invoice/online_purchases_invoice_add.h"

#include "controller/purchases/purchases_cart_controller.h"
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/quick_loader.h"
#include "widget/purchases/quick_item/purchase_quick_item_dialog.h"

OnlinePurchasesInvoiceAdd::OnlinePurchasesInvoiceAdd(QWidget* parent)
    : PurchaseInvoiceAddPage(AppSystem::Online, parent) {
    setObjectName(QStringLiteral("OnlinePurchasesInvoiceAdd"));
    m_entry = Services::find<PurchasesInvoiceAddControllerImp>();
    m_cart = PurchasesInvoiceAddControllerImp::cart();
    build(m_entry, m_cart, QStringLiteral("/onlinePurchasesInvoiceView"),
          QStringLiteral("PurchasesInvoiceViewControllerImp"));

    if (!m_entry || !m_cart) return;
    QPointer<OnlinePurchasesInvoiceAdd> self(this);
    m_entry->setQuickLoader([self](bool shown) {
        if (!self) return;
        if (shown) {
            self->m_loader = QuickLoader::showOver(self);
        } else if (self->m_loader) {
            // A guarded pointer keeps the loader, so a hide without a loader on screen does
            // nothing.
            self->m_loader->finish();
        }
    });
    QPointer<PurchasesInvoiceAddControllerImp> entry = m_entry;
    m_entry->setAddItemDialogOpener([self, entry] {
        if (self && entry) showOnlinePurchaseAddItemDialog(self, entry);
    });
}
