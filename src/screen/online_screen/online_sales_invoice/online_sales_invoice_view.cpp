#include "screen/online_screen/online_sales_invoice/online_sales_invoice_view.h"

#include "controller/online_controller/online_items_controller/online_items_add_controller.h"
#include "controller/online_controller/online_sales_invoice_controller/online_sales_invoice_add_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "helper/print/print_format.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/printing_overlay.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_top_wiring.h"
#include "widget/sales_register/register_add_item_dialog.h"
#include "widget/sales_register/register_lines_section.h"
#include "widget/sales_register/register_payments_section.h"

#include <algorithm>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace Parts = RegisterPageParts;

OnlineSalesInvoiceView::OnlineSalesInvoiceView(QWidget* parent)
    : QWidget(parent), m_c(Services::find<OnlineSalesInvoiceViewControllerImp>()) {
    setObjectName(QStringLiteral("OnlineSalesInvoiceView"));
    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(12, 12, 12, 12);
    col->setSpacing(10);
    col->addWidget(buildTop());
    col->addWidget(buildResults());
    col->addWidget(buildCard());
    QPointer<OnlineSalesInvoiceViewControllerImp> c = m_c;
    RegisterLinesSection::Host host;
    host.owner = m_c;
    host.invoice = [c]() -> const SalesInvoiceModel* { return c && c->currentInvoice ? &*c->currentInvoice : nullptr; };
    host.locked = [c] { return c && c->currentLinesLocked(); };
    host.update = [c](qint64 lineId, double q, double p) {
        if (c) c->updateInvoiceDetail(lineId, q, p);
    };
    host.remove = [c](qint64 lineId) {
        if (c) c->deleteInvoiceDetail(lineId);
    };
    host.makeAddDialog = [c]() -> QWidget* { return c ? makeAddItemDialog(c) : nullptr; };
    m_lines = new RegisterLinesSection(std::move(host));
    col->addWidget(m_lines);
    m_empty = Parts::buildEmpty(QStringLiteral("register"));
    col->addWidget(m_empty);
    col->addStretch(1);

    m_view = Parts::mountPage(this, body, QStringLiteral("419"), true);
    if (m_c) m_view->setRetry([c] {
        if (c) c->getData();
    });
    // A long list printout keeps the page still and shows it is working.
    m_overlay = new PrintingOverlay(this);
    m_overlay->hide();
    if (m_c) connect(m_c, &Controller::changed, this, &OnlineSalesInvoiceView::refresh);
    refresh();
}

RegisterAddItemDialog* OnlineSalesInvoiceView::makeAddItemDialog(OnlineSalesInvoiceViewControllerImp* controller) {
    RegisterAddItemDialog::Source src;
    // The route registers both lazily: the first opening makes the browser,
    // which starts loading the branch's items.
    auto* browser = Services::find<OnlineSalesInvoiceAddControllerImp>();
    if (!browser) {
        browser = new OnlineSalesInvoiceAddControllerImp(controller);
        browser->onInit();
    }
    auto* items = OnlineItemsAddControllerImp::findOrCreate();
    src.browser = browser;
    src.unitsOwner = items;
    src.units = [items]() -> const QList<ItemUnit>& { return items->itemUnits(); };
    src.addons = [items]() -> const QList<ItemAddons>& { return items->itemAddons(); };
    src.selectedUnit = [items]() -> std::optional<QString> { return items->selectedUnit(); };
    src.setSelectedUnit = [items](const std::optional<QString>& u) { items->setSelectedUnit(u); };
    QPointer<OnlineItemsAddControllerImp> itemsAlive(items);
    src.load = [itemsAlive](const QString& id, std::function<void()> done) {
        if (!itemsAlive) return;
        itemsAlive->getUnitsForItem(id, [itemsAlive, id, done] {
            if (!itemsAlive) return;
            itemsAlive->getAddonsForItem(id, done);
        });
    };
    QPointer<OnlineSalesInvoiceViewControllerImp> c = controller;
    src.invoiceId = [c]() -> qint64 { return c && c->currentInvoice ? c->currentInvoice->id.value_or(0) : 0; };
    src.add = [c](const QVariantList& addons, qint64 invoiceId, qint64 itemId, const QString& name, const QString& unit,
                  double addonsTotal, double quantity, double lineTotal, double unitPrice) {
        if (c) c->addNewItemToInvoice(addons, invoiceId, itemId, name, unit, addonsTotal, quantity, lineTotal, unitPrice);
    };
    return new RegisterAddItemDialog(std::move(src));
}

QWidget* OnlineSalesInvoiceView::buildTop() {
    QPointer<OnlineSalesInvoiceViewControllerImp> c = m_c;
    if (m_c)
        m_branch = new BranchFilterWidget(&m_c->branches(),
                                          {.selectedBranchId = [c]() -> std::optional<QString> {
                                               if (!c) return std::nullopt;
                                               return c->branchFilter;
                                           },
                                           .onChanged = [c](const QString& id) {
                                               if (c) c->applyBranchFilter(id);
                                           }});
    m_top = Parts::buildTopBar({.prefix = QStringLiteral("register"),
                                .addText = txt("616"),
                                .partyName = QStringLiteral("registerCustomer"),
                                .partyPlaceholder = txt("418"),
                                .partyIcon = AppIcon::Person,
                                .onFromPicked = RegisterTopWiring::dateSetter(c, &OnlineSalesInvoiceViewControllerImp::fromDate),
                                .onToPicked = RegisterTopWiring::dateSetter(c, &OnlineSalesInvoiceViewControllerImp::toDate),
                                .extraFilter = m_branch});
    RegisterTopWiring::wire(this, m_top, m_c.data(), &OnlineSalesInvoiceViewControllerImp::customerFilter,
                            &OnlineSalesInvoiceViewControllerImp::hasActiveFilters);
    return m_top.frame;
}

QWidget* OnlineSalesInvoiceView::buildResults() {
    m_results = Parts::buildResults(QStringLiteral("register"),
                                    {txt("45"), txt("418"), txt("444"), txt("89"), txt("280"), txt("281"), txt("282")});
    connect(m_results.showMore, &QPushButton::clicked, this, [this] {
        if (!m_c) return;
        m_c->visibleRowCount = std::min<int>(m_c->visibleRowCount + 5, int(m_c->filteredInvoices.size()));
        m_c->refresh();
    });
    return m_results.area;
}

QWidget* OnlineSalesInvoiceView::buildCard() {
    m_card = Parts::buildInvoiceCard(QStringLiteral("register"), QStringLiteral("registerCustomerChip"));
    m_payments = new RegisterPaymentsSection;
    if (auto* col = qobject_cast<QVBoxLayout*>(m_card.frame->layout())) col->addWidget(m_payments);
    connect(m_card.print, &QPushButton::clicked, this, [this] {
        if (m_c && !m_c->isPrinting) m_c->printInvoice();
    });
    return m_card.frame;
}

void OnlineSalesInvoiceView::refresh() {
    if (!m_c) return;
    m_view->setStatusRequest(m_c->statusRequest);
    Parts::showFilterState(m_top, {.searchText = m_c->invoiceSearchController.text(),
                                   .active = m_c->hasActiveFilters,
                                   .from = m_c->fromDate,
                                   .to = m_c->toDate,
                                   .payment = m_c->paymentFilter,
                                   .printingList = m_c->isPrintingList});
    if (m_branch) m_branch->refresh();
    m_overlay->setVisible(m_c->isPrintingList);
    if (m_c->isPrintingList) m_overlay->raise();
    refreshResults();
    refreshCard();
    m_lines->refresh();
}

void OnlineSalesInvoiceView::refreshResults() {
    const qsizetype total = m_c->filteredInvoices.size();
    const int k = std::min<int>(m_c->visibleRowCount, int(total));
    if (!Parts::showResults(m_results, m_c->hasActiveFilters, m_c->isFiltering, total, k)) return;
    const bool ar = Print::isArabic();
    QPointer<OnlineSalesInvoiceView> self(this);
    const TableAction details = Parts::detailsAction([self](qint64 id) {
        if (self) self->openDetails(id);
    });
    QList<TableRow> rows;
    rows.reserve(k);
    for (int i = 0; i < k; ++i) {
        const OnlineInvoiceRow& inv = m_c->filteredInvoices.at(i);
        const bool cash = inv.paymentMethod == QLatin1String("cash");
        rows.append(TableRow{inv.number,
                             {Parts::numberBadge(inv.number), inv.customerName.isEmpty() ? QStringLiteral("—") : inv.customerName,
                              inv.deliveryNumber.isEmpty() ? QStringLiteral("—") : inv.deliveryNumber,
                              Parts::datePart(inv.createdAtText), Parts::shortAmount(inv.finalAmount),
                              Parts::paymentBadge(cash, ar), details}});
    }
    m_results.table->setRows(std::move(rows));
}

void OnlineSalesInvoiceView::openDetails(qint64 invoiceId) {
    if (!m_c) return;
    m_c->clearAllFilters();
    const QString number = QString::number(invoiceId);
    m_c->invoiceSearchController.setText(number);
    m_c->filterByInvoiceNumber(number);
}

void OnlineSalesInvoiceView::refreshCard() {
    const bool has = m_c->currentInvoice.has_value();
    m_card.frame->setVisible(has);
    m_empty->setVisible(!has);
    if (!has) return;
    const SalesInvoiceModel& inv = *m_c->currentInvoice;
    Parts::showInvoiceCard(m_card, {.id = inv.id.value_or(0),
                                    .date = inv.createdAt ? Parts::datePart(*inv.createdAt) : QString(),
                                    .cash = inv.selectedPaymentMethod.value_or(QString()) == QLatin1String("cash"),
                                    .printing = m_c->isPrinting,
                                    .partyCaption = txt("411"),
                                    .partyName = inv.customerName.value_or(QString()),
                                    .total = inv.totalAmount.value_or(0),
                                    .tax = inv.taxAmount.value_or(0),
                                    .discount = inv.discountAmount.value_or(0),
                                    .net = inv.finalAmount.value_or(0)});
    m_payments->showPayments(inv.payments);
}
