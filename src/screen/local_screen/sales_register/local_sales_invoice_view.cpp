/*
 * Fills the sales invoice register from one controller found in the service registry. The
 * constructor creates the payments and lines sections once, and showContent() then pushes the
 * controller's rows, current invoice and lines into them.
 */
#include "screen/local_screen/sales_register/local_sales_invoice_view.h"

#include "controller/sales/sales_invoice_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_data_table.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_page_wiring.h"
#include "widget/sales_register/register_lines_section.h"
#include "widget/sales_register/register_payments_section.h"

namespace Parts = RegisterPageParts;
namespace Wiring = RegisterPageWiring;
using Ctl = SalesInvoiceViewControllerImp;

LocalSalesInvoiceView::LocalSalesInvoiceView(QWidget* parent)
    : RegisterPage(QStringLiteral("LocalSalesInvoiceView"), Services::find<Ctl>(), Parts::salesKind(), false, parent),
      m_c(Services::find<Ctl>()) {
    // The assignment inside the call gives the base and m_payments the same section.
    buildParts(nullptr, m_payments = new RegisterPaymentsSection);
    m_lines = new RegisterLinesSection(m_c.data());
    mount(m_lines);
}

void LocalSalesInvoiceView::showContent() {
    // m_c is a QPointer, so it is null when no controller was found or it has been destroyed.
    if (!m_c) return;
    Wiring::showRows(m_results, m_c.data(), [](const SalesRegisterRow& inv, const TableAction& details, bool ar) {
        const QString& customer = inv.customerName;
        // Exactly "cash" counts as cash; an empty method passes false to the badge.
        const bool cash = inv.selectedPaymentMethod == QLatin1String("cash");
        return TableRow{inv.id,
                        {Parts::numberBadge(inv.id), customer.isEmpty() ? QStringLiteral("—") : customer,
                         inv.deliveryNumber, Parts::datePart(inv.createdAt), Parts::shortAmount(inv.finalAmount),
                         Parts::paymentBadge(cash, ar), details}};
    });
    // Dereferencing currentInvoice relies on showShown() having returned true.
    if (showShown(m_c->currentInvoice, &SalesInvoiceModel::customerName))
        m_payments->showPayments(m_c->currentInvoice->payments);
    m_lines->refresh();
}
