/*
 * Fills the shared register page with purchase invoices. The constructor builds the common parts
 * and mounts the lines section; showContent() then redraws the results table, the shown invoice
 * and its lines from the controller's state.
 */
#include "screen/local_screen/purchases_register/local_purchases_invoice_view.h"

#include "controller/purchases/purchases_invoice_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_data_table.h"
#include "widget/purchases_register/purchases_lines_section.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_page_wiring.h"

namespace Parts = RegisterPageParts;
namespace Wiring = RegisterPageWiring;
using Ctl = PurchasesInvoiceViewControllerImp;

LocalPurchasesInvoiceView::LocalPurchasesInvoiceView(QWidget* parent)
    : RegisterPage(QStringLiteral("LocalPurchasesInvoiceView"), Services::find<Ctl>(), Parts::purchasesKind(), false,
                   parent),
      m_c(Services::find<Ctl>()) {
    buildParts();
    m_lines = new PurchasesLinesSection(m_c.data());
    mount(m_lines);
}

void LocalPurchasesInvoiceView::showContent() {
    if (!m_c) return;
    Wiring::showRows(m_results, m_c.data(), [](const PurchaseRegisterRow& inv, const TableAction& details, bool ar) {
        const QString& supplier = inv.supplierName;
        // Whatever is not exactly "cash", an empty method included, gets the non-cash badge.
        const bool cash = inv.selectedPaymentMethod == QLatin1String("cash");
        // Six cells per row; an invoice with no supplier name shows a dash in the third.
        return TableRow{inv.id,
                        {Parts::numberBadge(inv.id), Parts::datePart(inv.createdAt),
                         supplier.isEmpty() ? QStringLiteral("—") : supplier, Parts::shortAmount(inv.finalAmount),
                         Parts::paymentBadge(cash, ar), details}};
    });
    showShown(m_c->currentInvoice, &PurchaseInvoiceModel::supplierName);
    m_lines->refresh();
}
