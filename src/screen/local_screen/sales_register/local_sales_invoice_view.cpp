#include "screen/local_screen/sales_register/local_sales_invoice_view.h"

#include "controller/local_controller/sales/local_sales_invoice_view_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "helper/print/print_format.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_top_wiring.h"
#include "widget/sales_register/register_lines_section.h"
#include "widget/sales_register/register_payments_section.h"

#include <algorithm>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace Parts = RegisterPageParts;

LocalSalesInvoiceView::LocalSalesInvoiceView(QWidget* parent)
    : QWidget(parent), m_c(Services::find<LocalSalesInvoiceViewControllerImp>()) {
    setObjectName(QStringLiteral("LocalSalesInvoiceView"));
    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(12, 12, 12, 12);
    col->setSpacing(10);
    col->addWidget(buildTop());
    col->addWidget(buildResults());
    col->addWidget(buildCard());
    m_lines = new RegisterLinesSection(m_c);
    col->addWidget(m_lines);
    m_empty = Parts::buildEmpty(QStringLiteral("register"));
    col->addWidget(m_empty);
    col->addStretch(1);

    m_view = Parts::mountPage(this, body, QStringLiteral("419"));
    if (m_c) connect(m_c, &Controller::changed, this, &LocalSalesInvoiceView::refresh);
    refresh();
}

QWidget* LocalSalesInvoiceView::buildTop() {
    QPointer<LocalSalesInvoiceViewControllerImp> c = m_c;
    m_top = Parts::buildTopBar({.prefix = QStringLiteral("register"),
                                .addText = txt("616"),
                                .partyName = QStringLiteral("registerCustomer"),
                                .partyPlaceholder = txt("418"),
                                .partyIcon = AppIcon::Person,
                                .onFromPicked = RegisterTopWiring::dateSetter(c, &LocalSalesInvoiceViewControllerImp::fromDate),
                                .onToPicked = RegisterTopWiring::dateSetter(c, &LocalSalesInvoiceViewControllerImp::toDate)});
    RegisterTopWiring::wire(this, m_top, m_c.data(),
                            &LocalSalesInvoiceViewControllerImp::customerFilter,
                            &LocalSalesInvoiceViewControllerImp::hasActiveFilters);
    return m_top.frame;
}

QWidget* LocalSalesInvoiceView::buildResults() {
    m_results = Parts::buildResults(QStringLiteral("register"),
                                    {txt("45"), txt("418"), txt("444"), txt("89"), txt("280"), txt("281"), txt("282")});
    connect(m_results.showMore, &QPushButton::clicked, this, [this] {
        if (!m_c) return;
        m_c->visibleCount = std::min<int>(m_c->visibleCount + 5, int(m_c->filteredInvoices.size()));
        m_c->refresh();
    });
    return m_results.area;
}

QWidget* LocalSalesInvoiceView::buildCard() {
    m_card = Parts::buildInvoiceCard(QStringLiteral("register"), QStringLiteral("registerCustomerChip"));
    m_payments = new RegisterPaymentsSection;
    if (auto* col = qobject_cast<QVBoxLayout*>(m_card.frame->layout())) col->addWidget(m_payments);
    connect(m_card.print, &QPushButton::clicked, this, [this] {
        if (m_c && !m_c->isPrinting) m_c->printInvoice();
    });
    return m_card.frame;
}

void LocalSalesInvoiceView::refresh() {
    if (!m_c) return;
    m_view->setStatusRequest(m_c->statusRequest);
    Parts::showFilterState(m_top, {.searchText = m_c->invoiceSearchController.text(),
                                   .active = m_c->hasActiveFilters,
                                   .from = m_c->fromDate,
                                   .to = m_c->toDate,
                                   .payment = m_c->paymentFilter,
                                   .printingList = m_c->isPrintingList});
    refreshResults();
    refreshCard();
    m_lines->refresh();
}

void LocalSalesInvoiceView::refreshResults() {
    const qsizetype total = m_c->filteredInvoices.size();
    const int k = std::min<int>(m_c->visibleCount, int(total));
    if (!Parts::showResults(m_results, m_c->hasActiveFilters, m_c->isFiltering, total, k)) return;
    const bool ar = Print::isArabic();
    QPointer<LocalSalesInvoiceView> self(this);
    const TableAction details = Parts::detailsAction([self](qint64 id) {
        if (self) self->openDetails(id);
    });
    QList<TableRow> rows;
    rows.reserve(k);
    for (int i = 0; i < k; ++i) {
        const SalesRegisterRow& inv = m_c->filteredInvoices.at(i);
        const QString& customer = inv.customerName;
        const bool cash = inv.selectedPaymentMethod == QLatin1String("cash");
        rows.append(TableRow{inv.id,
                             {Parts::numberBadge(inv.id), customer.isEmpty() ? QStringLiteral("—") : customer,
                              inv.deliveryNumber, Parts::datePart(inv.createdAt), Parts::shortAmount(inv.finalAmount),
                              Parts::paymentBadge(cash, ar), details}});
    }
    m_results.table->setRows(std::move(rows));
}

void LocalSalesInvoiceView::openDetails(qint64 invoiceId) {
    if (!m_c) return;
    m_c->clearAllFilters();
    const QString number = QString::number(invoiceId);
    m_c->invoiceSearchController.setText(number);
    m_c->filterByInvoiceNumber(number);
}

void LocalSalesInvoiceView::refreshCard() {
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
