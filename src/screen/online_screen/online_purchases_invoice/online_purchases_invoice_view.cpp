/*
 * Builds the online purchase register from the shared register parts and connects its lines
 * section to the controller through a host of callbacks. showContent then copies the controller's
 * state into the results table, the shown invoice and its lines. The callbacks set here check that
 * the controller is still alive before they use it.
 */
#include "screen/online_screen/online_purchases_invoice/online_purchases_invoice_view.h"

#include "core/services/service_registry.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/purchases_invoice/online/online_purchase_register_dialogs.h"
#include "widget/purchases_register/purchases_lines_section.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_page_wiring.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace Parts = RegisterPageParts;
namespace Wiring = RegisterPageWiring;
using Ctl = PurchasesInvoiceViewControllerImp;

OnlinePurchasesInvoiceView::OnlinePurchasesInvoiceView(QWidget* parent)
    : RegisterPage(QStringLiteral("OnlinePurchasesInvoiceView"), Services::find<Ctl>(), Parts::purchasesKind(), true,
                   parent),
      m_c(Services::find<Ctl>()) {
    Ctl* c = m_c.data();
    buildParts(Wiring::branchFilter(c));
    // "Clear All" empties the supplier box too; the emptied text sends no second pass.
    QLineEdit* party = m_top.party;
    connect(m_top.clearAll, &QPushButton::clicked, this, [party] {
        // The blocker lasts until the end of the lambda, so it covers the clear call.
        const QSignalBlocker quiet(party);
        party->clear();
    });
    auto host = Wiring::linesHost<PurchasesLinesSection::Host>(c, [](const Ctl& ctl) { return ctl.isInvoiceLocked; });
    const QPointer<Ctl> alive = c;
    host.add = [alive](qint64 invoiceId, qint64 itemId, const QString& name, const QString& unit, double q, double total,
                       double price) {
        if (alive) alive->addNewItemToInvoice(invoiceId, itemId, name, unit, q, total, price);
    };
    // Makes the add dialog on demand, so the branch and the branch right are those in force when
    // it opens. It returns null once the controller is gone, which the caller has to expect.
    host.makeAddDialog = [alive](CustomAddInvoiceItemDialog::AddAction onAdd) -> CustomAddInvoiceItemDialog* {
        if (!alive) return nullptr;
        return new OnlineCustomAddInvoiceItemDialog(std::move(onAdd), alive->branches().selectedBranchId(),
                                                    alive->branches().canViewAllBranches());
    };
    // The host is moved away here, so its callbacks must all be set before this line.
    m_lines = new PurchasesLinesSection(std::move(host));
    mount(m_lines);
}

void OnlinePurchasesInvoiceView::showContent() {
    if (!m_c) return;
    Wiring::showRows(m_results, m_c.data(), [](const PurchaseRegisterRow& inv, const TableAction& details, bool ar) {
        // Only the exact text "cash" counts as cash; another or empty value gets the other badge.
        // A row with id 7, no supplier and "cash" shows 7, its date, a dash, the amount, the cash
        // badge and the details action, in that order.
        const bool cash = inv.selectedPaymentMethod == QLatin1String("cash");
        return TableRow{inv.id,
                        {Parts::numberBadge(inv.id), Parts::datePart(inv.createdAt),
                         inv.supplierName.isEmpty() ? QStringLiteral("—") : inv.supplierName,
                         Parts::shortAmount(inv.finalAmount), Parts::paymentBadge(cash, ar), details}};
    });
    showShown(m_c->currentInvoice, &PurchaseInvoiceModel::supplierName);
    m_lines->refresh();
}
