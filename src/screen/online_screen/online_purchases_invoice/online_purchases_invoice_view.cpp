#include "screen/online_screen/online_purchases_invoice/online_purchases_invoice_view.h"

#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "helper/print/print_format.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/printing_overlay.h"
#include "widget/purchases_invoice/online/online_purchase_register_dialogs.h"
#include "widget/purchases_register/purchases_lines_section.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_top_wiring.h"

#include <algorithm>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Parts = RegisterPageParts;

OnlinePurchasesInvoiceView::OnlinePurchasesInvoiceView(QWidget* parent)
    : QWidget(parent), m_c(Services::find<OnlinePurchasesInvoiceViewControllerImp>()) {
    setObjectName(QStringLiteral("OnlinePurchasesInvoiceView"));
    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(12, 12, 12, 12);
    col->setSpacing(10);
    col->addWidget(buildTop());
    col->addWidget(buildResults());
    col->addWidget(buildCard());

    QPointer<OnlinePurchasesInvoiceViewControllerImp> c = m_c;
    PurchasesLinesSection::Host host;
    host.owner = m_c;
    host.invoice = [c]() -> const PurchaseInvoiceModel* { return c && c->selectedInvoice ? &*c->selectedInvoice : nullptr; };
    host.locked = [c] { return c && c->isInvoiceLocked; };
    host.update = [c](qint64 lineId, double q, double p) {
        if (c) c->updateInvoiceDetail(lineId, q, p);
    };
    host.remove = [c](qint64 lineId) {
        if (c) c->deleteInvoiceDetail(lineId);
    };
    host.add = [c](qint64 invoiceId, qint64 itemId, const QString& name, const QString& unit, double q, double total,
                   double price) {
        if (c) c->addNewItemToInvoice(invoiceId, itemId, name, unit, q, total, price);
    };
    host.makeAddDialog = [c](LocalCustomAddInvoiceItemDialog::AddAction onAdd) -> LocalCustomAddInvoiceItemDialog* {
        if (!c) return nullptr;
        return new OnlineCustomAddInvoiceItemDialog(std::move(onAdd), c->branches().selectedBranchId(),
                                                    c->branches().canViewAllBranches());
    };
    m_lines = new PurchasesLinesSection(std::move(host));
    col->addWidget(m_lines);
    m_empty = Parts::buildEmpty(QStringLiteral("purchase"));
    col->addWidget(m_empty);
    col->addStretch(1);

    m_view = Parts::mountPage(this, body, QStringLiteral("208"), true);
    if (m_c) m_view->setRetry([c] {
        if (c) c->getData();
    });
    // A long list printout keeps the page still and shows it is working.
    m_overlay = new PrintingOverlay(this);
    m_overlay->hide();
    if (m_c) connect(m_c, &Controller::changed, this, &OnlinePurchasesInvoiceView::refresh);
    refresh();
}

QWidget* OnlinePurchasesInvoiceView::buildTop() {
    QPointer<OnlinePurchasesInvoiceViewControllerImp> c = m_c;
    if (m_c)
        m_branch = new BranchFilterWidget(&m_c->branches(),
                                          {.selectedBranchId = [c]() -> std::optional<QString> {
                                               if (!c) return std::nullopt;
                                               return c->branchFilter;
                                           },
                                           .onChanged = [c](const QString& id) {
                                               if (c) c->applyBranchFilter(id);
                                           }});
    m_top = Parts::buildTopBar({.prefix = QStringLiteral("purchase"),
                                .addText = txt("100"),
                                .partyName = QStringLiteral("purchaseSupplier"),
                                .partyPlaceholder = txt("122"),
                                .partyIcon = AppIcon::Business,
                                .onFromPicked = RegisterTopWiring::dateSetter(c, &OnlinePurchasesInvoiceViewControllerImp::fromDate),
                                .onToPicked = RegisterTopWiring::dateSetter(c, &OnlinePurchasesInvoiceViewControllerImp::toDate),
                                .extraFilter = m_branch});
    RegisterTopWiring::wire(this, m_top, m_c.data(), &OnlinePurchasesInvoiceViewControllerImp::supplierFilter,
                            &OnlinePurchasesInvoiceViewControllerImp::hasActiveFilters);
    // "Clear All" empties the supplier box too; the emptied text sends no second pass.
    QLineEdit* party = m_top.party;
    connect(m_top.clearAll, &QPushButton::clicked, this, [party] {
        const QSignalBlocker quiet(party);
        party->clear();
    });
    return m_top.frame;
}

QWidget* OnlinePurchasesInvoiceView::buildResults() {
    m_results = Parts::buildResults(QStringLiteral("purchase"),
                                    {txt("45"), txt("89"), txt("279"), txt("280"), txt("281"), txt("282")});
    connect(m_results.showMore, &QPushButton::clicked, this, [this] {
        if (!m_c) return;
        m_c->visibleRowCount = std::min<int>(m_c->visibleRowCount + 5, int(m_c->filteredInvoices.size()));
        m_c->refresh();
    });
    return m_results.area;
}

QWidget* OnlinePurchasesInvoiceView::buildCard() {
    m_card = Parts::buildInvoiceCard(QStringLiteral("purchase"), QStringLiteral("purchaseSupplierChip"));
    connect(m_card.print, &QPushButton::clicked, this, [this] {
        if (m_c && !m_c->isPrintingInvoice) m_c->printInvoice();
    });
    return m_card.frame;
}

void OnlinePurchasesInvoiceView::refresh() {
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

void OnlinePurchasesInvoiceView::refreshResults() {
    const qsizetype total = m_c->filteredInvoices.size();
    const int k = std::min<int>(m_c->visibleRowCount, int(total));
    if (!Parts::showResults(m_results, m_c->hasActiveFilters, m_c->isFiltering, total, k)) return;
    const bool ar = Print::isArabic();
    QPointer<OnlinePurchasesInvoiceView> self(this);
    const TableAction details = Parts::detailsAction([self](qint64 id) {
        if (self) self->openDetails(id);
    });
    QList<TableRow> rows;
    rows.reserve(k);
    for (int i = 0; i < k; ++i) {
        const OnlineInvoiceRow& inv = m_c->filteredInvoices.at(i);
        const bool cash = inv.paymentMethod == QLatin1String("cash");
        rows.append(TableRow{inv.number,
                             {Parts::numberBadge(inv.number), Parts::datePart(inv.createdAtText),
                              inv.customerName.isEmpty() ? QStringLiteral("—") : inv.customerName,
                              Parts::shortAmount(inv.finalAmount), Parts::paymentBadge(cash, ar), details}});
    }
    m_results.table->setRows(std::move(rows));
}

void OnlinePurchasesInvoiceView::openDetails(qint64 invoiceId) {
    if (!m_c) return;
    m_c->clearAllFilters();
    const QString number = QString::number(invoiceId);
    m_c->invoiceSearchController.setText(number);
    m_c->filterByInvoiceNumber(number);
}

void OnlinePurchasesInvoiceView::refreshCard() {
    const bool has = m_c->selectedInvoice.has_value();
    m_card.frame->setVisible(has);
    m_empty->setVisible(!has);
    if (!has) return;
    const PurchaseInvoiceModel& inv = *m_c->selectedInvoice;
    Parts::showInvoiceCard(m_card, {.id = inv.id.value_or(0),
                                    .date = inv.createdAt ? Parts::datePart(*inv.createdAt) : QString(),
                                    .cash = inv.selectedPaymentMethod.value_or(QString()) == QLatin1String("cash"),
                                    .printing = m_c->isPrintingInvoice,
                                    .partyCaption = txt("185"),
                                    .partyName = inv.supplierName.value_or(QString()),
                                    .total = inv.totalAmount.value_or(0),
                                    .tax = inv.taxAmount.value_or(0),
                                    .discount = inv.discountAmount.value_or(0),
                                    .net = inv.finalAmount.value_or(0)});
}
