#pragma once

#include "controller/local_controller/sales/local_sales_invoice_view_controller.h"
#include "widget/register_kit/register_page_parts.h"
#include <QPointer>
#include <QWidget>

class CustomDataTable;
class HandlingDataView;
class QFrame;
class RegisterLinesSection;
class RegisterPaymentsSection;

// The sales invoice register: number search and stepping, the filters with
// their results table and list printout, the shown invoice's card and its
// lines. Every value comes from the register controller; the page redraws
// whenever it signals.
class LocalSalesInvoiceView : public QWidget {
    Q_OBJECT
public:
    explicit LocalSalesInvoiceView(QWidget* parent = nullptr);

    LocalSalesInvoiceViewControllerImp* controller() const { return m_c; }
    RegisterLinesSection* linesSection() const { return m_lines; }
    RegisterPaymentsSection* paymentsSection() const { return m_payments; }
    CustomDataTable* resultsTable() const { return m_results.table; }

private:
    void refresh();

    QPointer<LocalSalesInvoiceViewControllerImp> m_c;
    const RegisterPageParts::Kind m_kind;
    HandlingDataView* m_view = nullptr;
    RegisterPageParts::TopBar m_top;
    RegisterPageParts::Results m_results;
    RegisterPageParts::InvoiceCard m_card;
    RegisterLinesSection* m_lines = nullptr;
    RegisterPaymentsSection* m_payments = nullptr;
    QFrame* m_empty = nullptr;
};
