#include "screen/local_screen/purchases_register/local_purchases_invoice_view.h"

#include "controller/local_controller/purchases/local_purchases_invoice_view_controller.h"
#include "core/localization/my_translation.h"
#include "screen/local_screen/sales_register/local_sales_invoice_view.h"
#include "core/services/service_registry.h"
#include "helper/print/print_format.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/date_field.h"
#include "widget/general/field_label.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/purchases_register/purchases_lines_section.h"

#include <algorithm>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame* purchaseCard(const QString& name) {
    auto* f = new QFrame;
    f->setObjectName(name);
    f->setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid %2; border-radius: 10px; }")
                         .arg(name, KitPalette::css(KitPalette::line)));
    return f;
}

QToolButton* purchaseIconButton(const QString& name, AppIcon icon, const QString& tip) {
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setIcon(AppIcons::icon(icon, KitPalette::navy, 20));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

QLabel* purchaseChip(const QString& name, const QColor& color) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; border-radius: 8px; padding: 6px; color: %1; }")
                         .arg(KitPalette::css(color)));
    return l;
}

}  // namespace

LocalPurchasesInvoiceView::LocalPurchasesInvoiceView(QWidget* parent)
    : QWidget(parent), m_c(Services::find<LocalPurchasesInvoiceViewControllerImp>()) {
    setObjectName(QStringLiteral("LocalPurchasesInvoiceView"));
    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(12, 12, 12, 12);
    col->setSpacing(10);
    col->addWidget(buildTop());
    col->addWidget(buildResults());
    col->addWidget(buildCard());
    m_lines = new PurchasesLinesSection(m_c);
    col->addWidget(m_lines);
    col->addWidget(buildEmpty());
    col->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    m_view = new HandlingDataView(scroll);
    auto* frame = new CustomLocalMainLayout(m_view, {.showBackButton = true, .title = QStringLiteral("208")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (m_c) connect(m_c, &Controller::changed, this, &LocalPurchasesInvoiceView::refresh);
    refresh();
}

QWidget* LocalPurchasesInvoiceView::buildTop() {
    auto* top = purchaseCard(QStringLiteral("purchaseTop"));
    auto* col = new QVBoxLayout(top);

    auto* row1 = new QHBoxLayout;
    // Guillemets and angle quotes mirror with the reading direction by themselves.
    auto* first = purchaseIconButton(QStringLiteral("purchaseFirst"), AppIcon::None, txt("239"));
    auto* prev = purchaseIconButton(QStringLiteral("purchasePrevious"), AppIcon::None, txt("240"));
    auto* next = purchaseIconButton(QStringLiteral("purchaseNext"), AppIcon::None, txt("241"));
    auto* last = purchaseIconButton(QStringLiteral("purchaseLast"), AppIcon::None, txt("242"));
    const QString glyphs[4] = {QStringLiteral("«"), QStringLiteral("‹"), QStringLiteral("›"), QStringLiteral("»")};
    int g = 0;
    for (QToolButton* b : {first, prev, next, last}) {
        b->setIcon(QIcon());
        b->setText(glyphs[g++]);
        b->setStyleSheet(QStringLiteral("QToolButton { font-size: 20px; font-weight: bold; color: %1; padding: 0 6px; }")
                             .arg(KitPalette::css(KitPalette::navy)));
        row1->addWidget(b);
    }
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("purchaseSearch"));
    m_search->setPlaceholderText(txt("209"));
    m_search->addAction(AppIcons::icon(AppIcon::Search, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    row1->addWidget(m_search, 1);
    auto* add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 18), txt("100"));
    add->setObjectName(QStringLiteral("purchaseAddInvoice"));
    add->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 8px 14px;")
                           .arg(KitPalette::css(KitPalette::navy)));
    row1->addWidget(add);
    col->addLayout(row1);

    auto* row2 = new QHBoxLayout;
    auto* filterTitle = new QLabel(txt("267"));
    filterTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    row2->addWidget(filterTitle);
    m_pill = new QLabel;
    m_pill->setObjectName(QStringLiteral("purchaseFilterState"));
    row2->addWidget(m_pill);
    row2->addStretch(1);
    m_clearAll = new QPushButton(txt("270"));
    m_clearAll->setObjectName(QStringLiteral("purchaseClearAll"));
    m_clearAll->setStyleSheet(QStringLiteral("color: %1; border: 1px solid %1; border-radius: 8px; padding: 4px 10px;")
                                  .arg(KitPalette::css(KitPalette::red)));
    row2->addWidget(m_clearAll);
    col->addLayout(row2);

    auto* row3 = new QHBoxLayout;
    QPointer<LocalPurchasesInvoiceViewControllerImp> c = m_c;
    const auto dateBox = [&row3](DateField* field, QToolButton* clear) {
        // The box alone: its placeholder already names it.
        for (FieldLabel* label : field->findChildren<FieldLabel*>()) label->hide();
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(field, 1);
        h->addWidget(clear);
        row3->addLayout(h, 1);
    };
    m_from = new DateField(QString(), txt("271"), std::nullopt, [c](const QDate& d) {
        if (!c) return;
        c->fromDate = QDateTime(d, QTime(0, 0));
        c->applyFilters();
    }, {}, false);
    m_from->setObjectName(QStringLiteral("purchaseFromDate"));
    m_clearFrom = purchaseIconButton(QStringLiteral("purchaseClearFrom"), AppIcon::Close, txt("270"));
    dateBox(m_from, m_clearFrom);
    m_to = new DateField(QString(), txt("272"), std::nullopt, [c](const QDate& d) {
        if (!c) return;
        c->toDate = QDateTime(d, QTime(0, 0));
        c->applyFilters();
    }, {}, false);
    m_to->setObjectName(QStringLiteral("purchaseToDate"));
    m_clearTo = purchaseIconButton(QStringLiteral("purchaseClearTo"), AppIcon::Close, txt("270"));
    dateBox(m_to, m_clearTo);
    m_supplier = new QLineEdit;
    m_supplier->setObjectName(QStringLiteral("purchaseSupplier"));
    m_supplier->setPlaceholderText(txt("122"));
    m_supplier->setClearButtonEnabled(true);
    m_supplier->addAction(AppIcons::icon(AppIcon::Business, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    row3->addWidget(m_supplier, 1);
    m_payment = new QComboBox;
    m_payment->setObjectName(QStringLiteral("purchasePayment"));
    m_payment->addItem(txt("274"), QString());
    m_payment->addItem(Print::arEn(QStringLiteral("نقدي"), QStringLiteral("Cash")), QStringLiteral("cash"));
    m_payment->addItem(Print::arEn(QStringLiteral("آجل"), QStringLiteral("Deferred")), QStringLiteral("deferred"));
    row3->addWidget(m_payment, 1);
    m_printResults = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white, 18), txt("273"));
    m_printResults->setObjectName(QStringLiteral("purchasePrintResults"));
    m_printResults->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px; }"
                                                 "QPushButton:disabled { background: %2; }")
                                      .arg(KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::grey)));
    row3->addWidget(m_printResults);
    col->addLayout(row3);

    if (m_c) {
        connect(first, &QToolButton::clicked, m_c, &LocalPurchasesInvoiceViewControllerImp::firstInvoice);
        connect(prev, &QToolButton::clicked, m_c, &LocalPurchasesInvoiceViewControllerImp::previousInvoice);
        connect(next, &QToolButton::clicked, m_c, &LocalPurchasesInvoiceViewControllerImp::nextInvoice);
        connect(last, &QToolButton::clicked, m_c, &LocalPurchasesInvoiceViewControllerImp::lastInvoice);
        connect(add, &QPushButton::clicked, m_c, &LocalPurchasesInvoiceViewControllerImp::goToAddInvoice);
        connect(m_search, &QLineEdit::textEdited, this, [c](const QString& t) {
            if (!c) return;
            c->invoiceSearchController.setText(t);
            c->filterByInvoiceNumber(t);
        });
        connect(m_clearAll, &QPushButton::clicked, m_c, &LocalPurchasesInvoiceViewControllerImp::clearAllFilters);
        connect(m_clearFrom, &QToolButton::clicked, this, [c] {
            if (!c) return;
            c->fromDate.reset();
            c->applyFilters();
        });
        connect(m_clearTo, &QToolButton::clicked, this, [c] {
            if (!c) return;
            c->toDate.reset();
            c->applyFilters();
        });
        connect(m_supplier, &QLineEdit::textChanged, this, [c](const QString& t) {
            if (!c) return;
            if (t.isEmpty()) c->supplierFilter.reset();
            else c->supplierFilter = t;
            c->applyFilters();
        });
        connect(m_payment, &QComboBox::activated, this, [this, c](int i) {
            if (!c) return;
            const QString v = m_payment->itemData(i).toString();
            if (v.isEmpty()) c->paymentFilter.reset();
            else c->paymentFilter = v;
            c->applyFilters();
        });
        connect(m_printResults, &QPushButton::clicked, this, [c] {
            if (c && c->isFilterActive && !c->isPrintingList) c->printFilteredInvoices();
        });
    }
    return top;
}

QWidget* LocalPurchasesInvoiceView::buildResults() {
    m_resultsArea = purchaseCard(QStringLiteral("purchaseResults"));
    auto* col = new QVBoxLayout(m_resultsArea);
    m_resultsLoading = new QLabel(txt("258"));
    m_resultsLoading->setObjectName(QStringLiteral("purchaseResultsLoading"));
    m_resultsLoading->setAlignment(Qt::AlignCenter);
    m_resultsLoading->setMinimumHeight(200);
    col->addWidget(m_resultsLoading);
    m_resultsHeading = new QLabel;
    m_resultsHeading->setObjectName(QStringLiteral("purchaseResultsHeading"));
    m_resultsHeading->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(KitPalette::css(KitPalette::navy)));
    col->addWidget(m_resultsHeading);
    m_results = new CustomDataTable({txt("45"), txt("89"), txt("279"), txt("280"), txt("281"), txt("282")});
    m_results->setObjectName(QStringLiteral("purchaseResultsTable"));
    m_results->setMinimumHeight(260);
    col->addWidget(m_results);
    m_showMore = new QPushButton(txt("294"));
    m_showMore->setObjectName(QStringLiteral("purchaseShowMore"));
    col->addWidget(m_showMore);
    m_noMatch = new QLabel(txt("276"));
    m_noMatch->setObjectName(QStringLiteral("purchaseNoMatch"));
    m_noMatch->setAlignment(Qt::AlignCenter);
    col->addWidget(m_noMatch);
    connect(m_showMore, &QPushButton::clicked, this, [this] {
        if (!m_c) return;
        m_c->visibleCount = std::min<int>(m_c->visibleCount + 5, int(m_c->filteredInvoices.size()));
        m_c->refresh();
    });
    return m_resultsArea;
}

QWidget* LocalPurchasesInvoiceView::buildCard() {
    m_card = purchaseCard(QStringLiteral("purchaseInvoiceCard"));
    auto* col = new QVBoxLayout(m_card);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Receipt, KitPalette::navy, 22));
    head->addWidget(icon);
    m_cardTitle = new QLabel;
    m_cardTitle->setObjectName(QStringLiteral("purchaseCardTitle"));
    m_cardTitle->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: %1;").arg(KitPalette::css(KitPalette::navy)));
    head->addWidget(m_cardTitle);
    m_cardDate = new QLabel;
    m_cardDate->setObjectName(QStringLiteral("purchaseCardDate"));
    head->addWidget(m_cardDate);
    m_paidBadge = new QLabel(txt("288"));
    m_paidBadge->setObjectName(QStringLiteral("purchasePaidBadge"));
    m_paidBadge->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 3px 8px;")
                                   .arg(KitPalette::css(KitPalette::green)));
    head->addWidget(m_paidBadge);
    head->addStretch(1);
    m_printInvoice = new QPushButton(AppIcons::icon(AppIcon::Print, Qt::white, 18), txt("213"));
    m_printInvoice->setObjectName(QStringLiteral("purchasePrintInvoice"));
    m_printInvoice->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 6px 12px;")
                                      .arg(KitPalette::css(KitPalette::navy)));
    head->addWidget(m_printInvoice);
    col->addLayout(head);

    auto* info = new QHBoxLayout;
    m_supplierChip = purchaseChip(QStringLiteral("purchaseSupplierChip"), KitPalette::darkNavy);
    m_paymentChip = purchaseChip(QStringLiteral("purchasePaymentChip"), KitPalette::darkNavy);
    info->addWidget(m_supplierChip, 1);
    info->addWidget(m_paymentChip, 1);
    col->addLayout(info);

    auto* totals = new QHBoxLayout;
    const QColor colors[4] = {KitPalette::navy, KitPalette::gold, KitPalette::red, KitPalette::green};
    const char* names[4] = {"purchaseTotal", "purchaseTax", "purchaseDiscount", "purchaseNet"};
    for (int i = 0; i < 4; ++i) {
        m_totals[i] = purchaseChip(QString::fromLatin1(names[i]), colors[i]);
        totals->addWidget(m_totals[i], 1);
    }
    m_totals[3]->setStyleSheet(m_totals[3]->styleSheet() + QStringLiteral(" QLabel { border-width: 2px; font-weight: bold; }"));
    col->addLayout(totals);
    connect(m_printInvoice, &QPushButton::clicked, this, [this] {
        if (m_c && !m_c->isPrinting) m_c->printInvoice();
    });
    return m_card;
}

QWidget* LocalPurchasesInvoiceView::buildEmpty() {
    m_empty = purchaseCard(QStringLiteral("purchaseEmpty"));
    m_empty->setMinimumHeight(280);
    auto* col = new QVBoxLayout(m_empty);
    col->addStretch(1);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Receipt, KitPalette::grey, 64));
    icon->setAlignment(Qt::AlignCenter);
    col->addWidget(icon);
    auto* a = new QLabel(txt("215"));
    a->setAlignment(Qt::AlignCenter);
    a->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    col->addWidget(a);
    auto* b = new QLabel(txt("245"));
    b->setAlignment(Qt::AlignCenter);
    col->addWidget(b);
    col->addStretch(1);
    return m_empty;
}

void LocalPurchasesInvoiceView::refresh() {
    if (!m_c) return;
    m_view->setStatusRequest(m_c->statusRequest);
    if (m_search->text() != m_c->invoiceSearchController.text()) {
        const QSignalBlocker block(m_search);
        m_search->setText(m_c->invoiceSearchController.text());
    }
    const bool active = m_c->isFilterActive;
    m_pill->setText(QStringLiteral("● ") + txt(active ? "268" : "269"));
    m_pill->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(active ? KitPalette::green : KitPalette::grey)));
    m_clearAll->setVisible(active);
    m_from->setDate(m_c->fromDate ? std::optional<QDate>(m_c->fromDate->date()) : std::nullopt);
    m_to->setDate(m_c->toDate ? std::optional<QDate>(m_c->toDate->date()) : std::nullopt);
    m_clearFrom->setVisible(m_c->fromDate.has_value());
    m_clearTo->setVisible(m_c->toDate.has_value());
    {
        const QSignalBlocker block(m_payment);
        m_payment->setCurrentIndex(std::max(0, m_payment->findData(m_c->paymentFilter.value_or(QString()))));
    }
    m_printResults->setEnabled(active);
    m_printResults->setText(m_c->isPrintingList ? txt("258") : txt("273"));
    refreshResults();
    refreshCard();
    m_lines->refresh();
}

void LocalPurchasesInvoiceView::refreshResults() {
    const bool active = m_c->isFilterActive;
    m_resultsArea->setVisible(active);
    if (!active) return;
    const bool loading = m_c->isFiltering;
    const qsizetype total = m_c->filteredInvoices.size();
    m_resultsLoading->setVisible(loading);
    const bool any = !loading && total > 0;
    m_resultsHeading->setVisible(any);
    m_results->setVisible(any);
    m_noMatch->setVisible(!loading && total == 0);
    const int k = std::min<int>(m_c->visibleCount, int(total));
    m_showMore->setVisible(any && k < total);
    if (!any) return;
    m_resultsHeading->setText(Print::arEn(QStringLiteral("النتائج"), QStringLiteral("Results")) +
                              QStringLiteral(" (%1)").arg(total));
    const bool ar = Print::isArabic();
    QPointer<LocalPurchasesInvoiceView> self(this);
    const TableAction details{.id = QStringLiteral("details"), .text = txt("282"), .icon = AppIcon::Visibility,
                              .look = TableAction::Look::Outlined,
                              .onTriggered = [self](const QVariant& key) {
                                  if (self) self->openDetails(key.toLongLong());
                              }};
    QList<TableRow> rows;
    rows.reserve(k);
    for (int i = 0; i < k; ++i) {
        const PurchaseRegisterRow& inv = m_c->filteredInvoices.at(i);
        const QString id = QString::number(inv.id);
        const QString& supplier = inv.supplierName;
        const bool cash = inv.selectedPaymentMethod == QLatin1String("cash");
        const TableCell method = cash ? TableCell::badged(ar ? QStringLiteral("نقدي") : QStringLiteral("Cash"),
                                                          KitPalette::alpha(KitPalette::green, 0.15), KitPalette::green)
                                      : TableCell::badged(ar ? QStringLiteral("آجل") : QStringLiteral("Deferred"),
                                                          KitPalette::alpha(KitPalette::gold, 0.2), KitPalette::gold);
        rows.append(TableRow{inv.id,
                             {TableCell::badged(id, KitPalette::alpha(KitPalette::navy, 0.12), KitPalette::navy),
                              LocalSalesInvoiceView::datePart(inv.createdAt),
                              supplier.isEmpty() ? QStringLiteral("—") : supplier,
                              LocalSalesInvoiceView::shortAmount(inv.finalAmount),
                              method, details}});
    }
    m_results->setRows(std::move(rows));
}

void LocalPurchasesInvoiceView::openDetails(qint64 invoiceId) {
    if (!m_c) return;
    m_c->clearAllFilters();
    const QString number = QString::number(invoiceId);
    m_c->invoiceSearchController.setText(number);
    m_c->filterByInvoiceNumber(number);
}

void LocalPurchasesInvoiceView::refreshCard() {
    const bool has = m_c->currentInvoice.has_value();
    m_card->setVisible(has);
    m_empty->setVisible(!has);
    if (!has) return;
    const PurchaseInvoiceModel& inv = *m_c->currentInvoice;
    m_cardTitle->setText(txt("243") + QString::number(inv.id.value_or(0)));
    m_cardDate->setText(inv.createdAt ? LocalSalesInvoiceView::datePart(*inv.createdAt) : QString());
    const bool cash = inv.selectedPaymentMethod.value_or(QString()) == QLatin1String("cash");
    m_paidBadge->setVisible(cash);
    m_printInvoice->setText(m_c->isPrinting ? txt("258") : txt("213"));
    const QString supplier = inv.supplierName.value_or(QString());
    m_supplierChip->setVisible(!supplier.isEmpty());
    m_supplierChip->setText(txt("185") + QStringLiteral("  ") + supplier);
    m_paymentChip->setText(txt("187") + QStringLiteral("  ") + txt(cash ? "142" : "143"));
    const char* captions[4] = {"103", "211", "212", "194"};
    const double values[4] = {inv.totalAmount.value_or(0), inv.taxAmount.value_or(0), inv.discountAmount.value_or(0),
                              inv.finalAmount.value_or(0)};
    for (int i = 0; i < 4; ++i) m_totals[i]->setText(txt(captions[i]) + QStringLiteral("\n") + Print::money(values[i]));
}
