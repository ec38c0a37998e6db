#pragma once

#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/printing_overlay.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_top_wiring.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>


// What the four invoice register pages (sales and purchases, local store
// and company server) do alike over their controllers: the top bar, the
// results with their "Show more" and "Details", the card and its print
// button, the lines section's link and, online, the branch filter, the
// list printout's layer and "Retry". What needs the row or invoice type
// takes the controller's own type.
namespace RegisterPageWiring {

using Register = InvoiceRegisterController;

// The top bar of a register of `kind`, wired to the controller.
// extraFilter: a box before "Print Results" (the online branch filter).
inline RegisterPageParts::TopBar buildTop(QObject* page, const RegisterPageParts::Kind& kind, Register* controller,
                                          QWidget* extraFilter = nullptr) {
    QPointer<Register> c = controller;
    RegisterPageParts::TopBar top = RegisterPageParts::buildTopBar({.prefix = kind.prefix,
                                                                    .addText = txt(kind.addKey),
                                                                    .partyName = kind.partyName,
                                                                    .partyPlaceholder = txt(kind.partyPlaceholderKey),
                                                                    .partyIcon = kind.partyIcon,
                                                                    .onFromPicked = RegisterTopWiring::dateSetter(c, &Register::fromDate),
                                                                    .onToPicked = RegisterTopWiring::dateSetter(c, &Register::toDate),
                                                                    .extraFilter = extraFilter});
    RegisterTopWiring::wire(page, top, controller);
    return top;
}

// The results area of a register of `kind`; "Show more" adds five rows, never
// past the working list.
inline RegisterPageParts::Results buildResults(QObject* page, const RegisterPageParts::Kind& kind, Register* controller) {
    QStringList columns;
    for (const QString& key : kind.columnKeys) columns.append(txt(key));
    RegisterPageParts::Results results = RegisterPageParts::buildResults(kind.prefix, columns);
    QPointer<Register> c = controller;
    QObject::connect(results.showMore, &QPushButton::clicked, page, [c] {
        if (!c) return;
        c->visibleCount = std::min<int>(c->visibleCount + 5, int(c->workingCount()));
        c->refresh();
    });
    return results;
}

// The shown invoice's card; its print button reprints it, one print at a time.
// payments: the sales registers' payments section, put under the totals.
inline RegisterPageParts::InvoiceCard buildCard(QObject* page, const RegisterPageParts::Kind& kind, Register* controller,
                                                QWidget* payments = nullptr) {
    RegisterPageParts::InvoiceCard card = RegisterPageParts::buildInvoiceCard(kind.prefix, kind.partyChipName);
    if (payments)
        if (auto* col = qobject_cast<QVBoxLayout*>(card.frame->layout())) col->addWidget(payments);
    QPointer<Register> c = controller;
    QObject::connect(card.print, &QPushButton::clicked, page, [c] {
        if (c && !c->isPrinting) c->printInvoice();
    });
    return card;
}

// The page's loading state and the top bar's filters as the controller holds them.
inline void showState(HandlingDataView* view, const RegisterPageParts::TopBar& top, const Register& c) {
    view->setStatusRequest(c.statusRequest);
    RegisterPageParts::showFilterState(top, {.searchText = c.invoiceSearchController.text(),
                                             .active = c.hasActiveFilters,
                                             .from = c.fromDate,
                                             .to = c.toDate,
                                             .payment = c.paymentFilter,
                                             .printingList = c.isPrintingList});
}

// "Details" on a result: the filters cleared and the invoice's number searched.
inline void openInvoice(Register& c, qint64 invoiceId) {
    c.clearAllFilters();
    const QString number = QString::number(invoiceId);
    c.invoiceSearchController.setText(number);
    c.filterByInvoiceNumber(number);
}

// The first `visible` rows of the working list, when the filters show them.
// makeRow(row, details, arabic) -> TableRow.
template <class C, class MakeRow>
void showRows(const RegisterPageParts::Results& results, C* controller, MakeRow makeRow) {
    const auto& list = controller->filteredInvoices;
    const qsizetype total = list.size();
    const int k = std::min<int>(controller->visibleCount, int(total));
    if (!RegisterPageParts::showResults(results, controller->hasActiveFilters, controller->isFiltering, total, k)) return;
    const bool ar = Print::isArabic();
    QPointer<C> c = controller;
    const TableAction details = RegisterPageParts::detailsAction([c](qint64 id) {
        if (c) openInvoice(*c, id);
    });
    QList<TableRow> rows;
    rows.reserve(k);
    for (int i = 0; i < k; ++i) rows.append(makeRow(list.at(i), details, ar));
    results.table->setRows(std::move(rows));
}

// The shown invoice on the card, or the empty state without one; true when
// an invoice is shown. partyName: its customer or supplier.
template <class Invoice>
bool showCard(const RegisterPageParts::InvoiceCard& card, QWidget* empty, const RegisterPageParts::Kind& kind,
              const std::optional<Invoice>& shown, bool printing, std::optional<QString> Invoice::*partyName) {
    const bool has = shown.has_value();
    card.frame->setVisible(has);
    empty->setVisible(!has);
    if (!has) return false;
    const Invoice& inv = *shown;
    RegisterPageParts::showInvoiceCard(card, {.id = inv.id.value_or(0),
                                              .date = inv.createdAt ? RegisterPageParts::datePart(*inv.createdAt) : QString(),
                                              .cash = inv.selectedPaymentMethod.value_or(QString()) == QLatin1String("cash"),
                                              .printing = printing,
                                              .partyCaption = txt(kind.partyCaptionKey),
                                              .partyName = (inv.*partyName).value_or(QString()),
                                              .total = inv.totalAmount.value_or(0),
                                              .tax = inv.taxAmount.value_or(0),
                                              .discount = inv.discountAmount.value_or(0),
                                              .net = inv.finalAmount.value_or(0)});
    return true;
}

// The lines section's link to its register (a section's Host, made on
// RegisterLinesHost): the shown invoice, the lock, the edit and the delete of
// a line. locked(controller) -> bool.
template <class Host, class C, class Locked>
Host linesHost(C* controller, Locked locked) {
    using Invoice = typename decltype(C::currentInvoice)::value_type;
    const QPointer<C> c = controller;
    Host h;
    h.owner = controller;
    h.invoice = [c]() -> const Invoice* { return c && c->currentInvoice ? &*c->currentInvoice : nullptr; };
    h.locked = [c, locked] { return c && locked(*c); };
    h.lockReason = [c] { return c ? c->lockRefusal : QString(); };
    h.update = [c](qint64 lineId, double q, double p) {
        if (c) c->updateInvoiceDetail(lineId, q, p);
    };
    h.remove = [c](qint64 lineId) {
        if (c) c->deleteInvoiceDetail(lineId);
    };
    return h;
}

// --- the company server's registers ------------------------------------------

// The branch filter (administrators choose any branch); none without a controller.
template <class C>
BranchFilterWidget* branchFilter(C* controller) {
    if (!controller) return nullptr;
    QPointer<C> c = controller;
    return new BranchFilterWidget(&controller->branches(), {.selectedBranchId = [c]() -> std::optional<QString> {
                                                                if (!c) return std::nullopt;
                                                                return c->branchFilter;
                                                            },
                                                            .onChanged = [c](const QString& id) {
                                                                if (c) c->applyBranchFilter(id);
                                                            }});
}

struct OnlinePage {
    HandlingDataView* view = nullptr;
    // A long list printout keeps the page still and shows it is working.
    PrintingOverlay* overlay = nullptr;
};

// `body` in the online frame; "Retry" loads the list again.
inline OnlinePage mountOnline(QWidget* page, QWidget* body, const RegisterPageParts::Kind& kind, Register* controller) {
    OnlinePage p;
    p.view = RegisterPageParts::mountPage(page, body, kind.titleKey, true);
    QPointer<Register> c = controller;
    if (controller) p.view->setRetry([c] {
        if (c) c->getData();
    });
    p.overlay = new PrintingOverlay(page);
    p.overlay->hide();
    return p;
}

// The branch filter and the list printout's layer as the controller holds them.
inline void showOnlineState(const OnlinePage& page, BranchFilterWidget* branch, bool printingList) {
    if (branch) branch->refresh();
    page.overlay->setVisible(printingList);
    if (printingList) page.overlay->raise();
}

}  // namespace RegisterPageWiring
