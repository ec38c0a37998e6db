#pragma once

#include "controller/local_controller/purchases/local_purchases_invoice_view_controller.h"
#include "widget/register_kit/register_page_parts.h"
#include <QPointer>
#include <QWidget>

class CustomDataTable;
class HandlingDataView;
class QFrame;
class PurchasesLinesSection;

// The purchase invoice register: number search and stepping, the filters
// with their results table and list printout, the shown invoice's card and
// its lines. Every value comes from the register controller; the page redraws
// whenever it signals.
class LocalPurchasesInvoiceView : public QWidget {
    Q_OBJECT
public:
    explicit LocalPurchasesInvoiceView(QWidget* parent = nullptr);

    LocalPurchasesInvoiceViewControllerImp* controller() const { return m_c; }
    PurchasesLinesSection* linesSection() const { return m_lines; }
    CustomDataTable* resultsTable() const { return m_results.table; }

private:
    void refresh();

    QPointer<LocalPurchasesInvoiceViewControllerImp> m_c;
    const RegisterPageParts::Kind m_kind;
    HandlingDataView* m_view = nullptr;
    RegisterPageParts::TopBar m_top;
    RegisterPageParts::Results m_results;
    RegisterPageParts::InvoiceCard m_card;
    PurchasesLinesSection* m_lines = nullptr;
    QFrame* m_empty = nullptr;
};
