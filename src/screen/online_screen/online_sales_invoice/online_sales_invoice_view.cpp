/*
 * Ties the sales invoice register page to its view controller. The constructor hands the payments
 * and lines sections to the page, and showContent() then redraws the results table, the shown
 * invoice and both sections from the controller's state. The add-line dialog is put together from
 * three sources: the item browser, the item controller that holds units and add-ons, and the view
 * controller that takes the new line.
 */
#include "screen/online_screen/online_sales_invoice/online_sales_invoice_view.h"

#include "controller/sales/sale_stock.h"
#include "controller/items/item_add_controller.h"
#include "controller/sales/online_till_items.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_page_wiring.h"
#include "widget/sales_register/register_add_item_dialog.h"
#include "widget/sales_register/register_lines_section.h"
#include "widget/sales_register/register_payments_section.h"


namespace Parts = RegisterPageParts;
namespace Wiring = RegisterPageWiring;
using Ctl = SalesInvoiceViewControllerImp;

OnlineSalesInvoiceView::OnlineSalesInvoiceView(QWidget* parent)
    : RegisterPage(QStringLiteral("OnlineSalesInvoiceView"), Services::find<Ctl>(), Parts::salesKind(), true, parent),
      m_c(Services::find<Ctl>()) {
    Ctl* c = m_c.data();
    buildParts(Wiring::branchFilter(c), m_payments = new RegisterPaymentsSection);
    auto host = Wiring::linesHost<RegisterLinesSection::Host>(c, [](const Ctl& ctl) { return ctl.currentLinesLocked(); });
    // Set before the host is moved into the lines section. The weak pointer makes a late request
    // give no dialog once the controller has gone.
    host.makeAddDialog = [alive = QPointer<Ctl>(c)]() -> QWidget* { return alive ? makeAddItemDialog(alive) : nullptr; };
    m_lines = new RegisterLinesSection(std::move(host));
    mount(m_lines);
}

RegisterAddItemDialog* OnlineSalesInvoiceView::makeAddItemDialog(SalesInvoiceViewControllerImp* controller) {
    RegisterAddItemDialog::Source src;
    // The route registers both lazily: the first opening makes the browser,
    // which starts loading the branch's items.
    auto* browser = Services::find<SalesInvoiceAddControllerImp>();
    if (!browser) {
        // The browser takes over the OnlineTillItems object, and onInit() is called by hand
        // because this instance is made here.
        browser = new SalesInvoiceAddControllerImp(std::make_unique<OnlineTillItems>(), controller);
        browser->onInit();
    }
    auto* items = Services::find<ItemAddController>();
    src.browser = browser;
    src.takeUnitsOf(items);
    QPointer<ItemAddController> itemsAlive(items);
    src.load = [itemsAlive](const QString& id, std::function<void()> done) {
        if (!itemsAlive) return;
        // Add-ons are asked for after the units have come, and done is passed on to that second
        // call, so the dialog hears back once for both. If the controller goes in between, done is
        // not called from here.
        itemsAlive->getUnitsForItem(id, [itemsAlive, id, done] {
            if (!itemsAlive) return;
            itemsAlive->getAddonsForItem(id, done);
        });
    };
    // The item argument is ignored: stock is worked out from the units the shared item controller
    // holds at that moment, so they must be those of the item last passed to load.
    src.stockToSell = [itemsAlive](const ItemsModel&, const std::optional<QString>& unit) -> std::optional<double> {
        if (!itemsAlive) return std::nullopt;
        return SaleStock::online(itemsAlive->itemUnits(), unit);
    };
    src.addThrough(controller);
    return new RegisterAddItemDialog(std::move(src));
}

void OnlineSalesInvoiceView::showContent() {
    if (!m_c) return;
    Wiring::showRows(m_results, m_c.data(), [](const SalesRegisterRow& inv, const TableAction& details, bool ar) {
        // Exactly "cash" gives the cash badge; other values, an empty one included, take the other
        // badge.
        const bool cash = inv.selectedPaymentMethod == QLatin1String("cash");
        return TableRow{inv.id,
                        {Parts::numberBadge(inv.id), inv.customerName.isEmpty() ? QStringLiteral("—") : inv.customerName,
                         inv.deliveryNumber.isEmpty() ? QStringLiteral("—") : inv.deliveryNumber,
                         Parts::datePart(inv.createdAt), Parts::shortAmount(inv.finalAmount),
                         Parts::paymentBadge(cash, ar), details}};
    });
    // The payments are read only after showShown() has returned true, as currentInvoice is
    // dereferenced here.
    if (showShown(m_c->currentInvoice, &SalesInvoiceModel::customerName))
        m_payments->showPayments(m_c->currentInvoice->payments);
    // Outside the condition, so the lines are redrawn even when no invoice is shown.
    m_lines->refresh();
}
