#include "screen/local_screen/sales_register/local_sales_invoice_view.h"

#include "controller/local_controller/sales/local_sales_invoice_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_page_wiring.h"
#include "widget/sales_register/register_lines_section.h"
#include "widget/sales_register/register_payments_section.h"

#include <QFrame>

namespace Parts = RegisterPageParts;
namespace Wiring = RegisterPageWiring;
using Ctl = LocalSalesInvoiceViewControllerImp;

LocalSalesInvoiceView::LocalSalesInvoiceView(QWidget* parent)
    : QWidget(parent), m_c(Services::find<Ctl>()), m_kind(Parts::salesKind()) {
    setObjectName(QStringLiteral("LocalSalesInvoiceView"));
    Ctl* c = m_c.data();
    m_top = Wiring::buildTop(this, m_kind, c);
    m_results = Wiring::buildResults(this, m_kind, c);
    m_card = Wiring::buildCard(this, m_kind, c, m_payments = new RegisterPaymentsSection);
    m_lines = new RegisterLinesSection(c);
    m_empty = Parts::buildEmpty(m_kind.prefix);
    m_view = Parts::mountPage(this, Parts::stackBody({m_top.frame, m_results.area, m_card.frame, m_lines, m_empty}),
                              m_kind.titleKey);
    if (m_c) connect(m_c, &Controller::changed, this, &LocalSalesInvoiceView::refresh);
    refresh();
}

void LocalSalesInvoiceView::refresh() {
    if (!m_c) return;
    Wiring::showState(m_view, m_top, *m_c);
    Wiring::showRows(m_results, m_c.data(), [](const SalesRegisterRow& inv, const TableAction& details, bool ar) {
                         const QString& customer = inv.customerName;
                         const bool cash = inv.selectedPaymentMethod == QLatin1String("cash");
                         return TableRow{inv.id,
                                         {Parts::numberBadge(inv.id), customer.isEmpty() ? QStringLiteral("—") : customer,
                                          inv.deliveryNumber, Parts::datePart(inv.createdAt),
                                          Parts::shortAmount(inv.finalAmount), Parts::paymentBadge(cash, ar), details}};
                     });
    if (Wiring::showCard(m_card, m_empty, m_kind, m_c->currentInvoice, m_c->isPrinting, &SalesInvoiceModel::customerName))
        m_payments->showPayments(m_c->currentInvoice->payments);
    m_lines->refresh();
}
