#pragma once

#include "controller/online_controller/online_sales_invoice_controller/online_sales_invoice_view_controller.h"
#include "widget/register_kit/register_page_parts.h"
#include "widget/register_kit/register_page_wiring.h"
#include <QPointer>
#include <QWidget>

class BranchFilterWidget;
class CustomDataTable;
class HandlingDataView;
class PrintingOverlay;
class QFrame;
class RegisterAddItemDialog;
class RegisterLinesSection;
class RegisterPaymentsSection;

// The register of the sales invoices the company server keeps: number
// search and stepping, the filters (with the branch for administrators),
// their results table and list printout, the shown invoice's card, payments
// and lines. Every value comes from the register controller; the page
// redraws whenever it signals.
class OnlineSalesInvoiceView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineSalesInvoiceView(QWidget* parent = nullptr);

    OnlineSalesInvoiceViewControllerImp* controller() const { return m_c; }
    RegisterLinesSection* linesSection() const { return m_lines; }
    RegisterPaymentsSection* paymentsSection() const { return m_payments; }
    CustomDataTable* resultsTable() const { return m_results.table; }
    BranchFilterWidget* branchFilter() const { return m_branch; }

    // The add-line dialog for the shown invoice, over the item browser of
    // the point of sale and the item form's units and add-ons.
    static RegisterAddItemDialog* makeAddItemDialog(OnlineSalesInvoiceViewControllerImp* controller);

private:
    void refresh();

    QPointer<OnlineSalesInvoiceViewControllerImp> m_c;
    const RegisterPageParts::Kind m_kind;
    RegisterPageWiring::OnlinePage m_page;
    RegisterPageParts::TopBar m_top;
    RegisterPageParts::Results m_results;
    RegisterPageParts::InvoiceCard m_card;
    BranchFilterWidget* m_branch = nullptr;
    RegisterLinesSection* m_lines = nullptr;
    RegisterPaymentsSection* m_payments = nullptr;
    QFrame* m_empty = nullptr;
};
