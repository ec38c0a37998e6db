#include "screen/local_screen/purchases_register/local_purchases_invoice_view.h"

#include "controller/local_controller/purchases/local_purchases_invoice_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/purchases_register/purchases_lines_section.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_page_wiring.h"

#include <QFrame>

namespace Parts = RegisterPageParts;
namespace Wiring = RegisterPageWiring;
using Ctl = LocalPurchasesInvoiceViewControllerImp;

LocalPurchasesInvoiceView::LocalPurchasesInvoiceView(QWidget* parent)
    : QWidget(parent), m_c(Services::find<Ctl>()), m_kind(Parts::purchasesKind()) {
    setObjectName(QStringLiteral("LocalPurchasesInvoiceView"));
    Ctl* c = m_c.data();
    m_top = Wiring::buildTop(this, m_kind, c);
    m_results = Wiring::buildResults(this, m_kind, c);
    m_card = Wiring::buildCard(this, m_kind, c);
    m_lines = new PurchasesLinesSection(c);
    m_empty = Parts::buildEmpty(m_kind.prefix);
    m_view = Parts::mountPage(this, Parts::stackBody({m_top.frame, m_results.area, m_card.frame, m_lines, m_empty}),
                              m_kind.titleKey);
    if (m_c) connect(m_c, &Controller::changed, this, &LocalPurchasesInvoiceView::refresh);
    refresh();
}

void LocalPurchasesInvoiceView::refresh() {
    if (!m_c) return;
    Wiring::showState(m_view, m_top, *m_c);
    Wiring::showRows(m_results, m_c.data(), [](const PurchaseRegisterRow& inv, const TableAction& details, bool ar) {
                         const QString& supplier = inv.supplierName;
                         const bool cash = inv.selectedPaymentMethod == QLatin1String("cash");
                         return TableRow{inv.id,
                                         {Parts::numberBadge(inv.id), Parts::datePart(inv.createdAt),
                                          supplier.isEmpty() ? QStringLiteral("—") : supplier,
                                          Parts::shortAmount(inv.finalAmount), Parts::paymentBadge(cash, ar), details}};
                     });
    Wiring::showCard(m_card, m_empty, m_kind, m_c->currentInvoice, m_c->isPrinting, &PurchaseInvoiceModel::supplierName);
    m_lines->refresh();
}
