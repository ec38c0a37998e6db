#pragma once

#include "controller/online_controller/online_purchases_invoice_controller/online_purchases_invoice_view_controller.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_page_wiring.h"

#include <QPointer>
#include <QWidget>

class BranchFilterWidget;
class CustomDataTable;
class HandlingDataView;
class PrintingOverlay;
class PurchasesLinesSection;
class QFrame;

// The register of the purchase invoices the company server keeps: number
// search and stepping, the filters (with the branch for administrators),
// their results table and list printout, the shown invoice's card and its
// lines. Every value comes from the register controller; the page redraws
// whenever it signals.
class OnlinePurchasesInvoiceView : public QWidget {
    Q_OBJECT
public:
    explicit OnlinePurchasesInvoiceView(QWidget* parent = nullptr);

    OnlinePurchasesInvoiceViewControllerImp* controller() const { return m_c; }
    PurchasesLinesSection* linesSection() const { return m_lines; }
    CustomDataTable* resultsTable() const { return m_results.table; }
    BranchFilterWidget* branchFilter() const { return m_branch; }

private:
    void refresh();

    QPointer<OnlinePurchasesInvoiceViewControllerImp> m_c;
    const RegisterPageParts::Kind m_kind;
    RegisterPageWiring::OnlinePage m_page;
    RegisterPageParts::TopBar m_top;
    RegisterPageParts::Results m_results;
    RegisterPageParts::InvoiceCard m_card;
    BranchFilterWidget* m_branch = nullptr;
    PurchasesLinesSection* m_lines = nullptr;
    QFrame* m_empty = nullptr;
};
