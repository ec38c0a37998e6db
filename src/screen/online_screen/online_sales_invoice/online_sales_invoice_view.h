#pragma once

#include "controller/sales/sales_invoice_view_controller.h"
#include "widget/register_kit/register_page.h"

#include <QPointer>

class RegisterAddItemDialog;
class RegisterLinesSection;
class RegisterPaymentsSection;

// The register of the sales invoices the company server keeps: number
// search and stepping, the filters (with the branch for administrators),
// their results table and list printout, the shown invoice's card, payments
// and lines.
class OnlineSalesInvoiceView : public RegisterPage {
    Q_OBJECT
public:
    explicit OnlineSalesInvoiceView(QWidget* parent = nullptr);

    SalesInvoiceViewControllerImp* controller() const { return m_c; }
    RegisterLinesSection* linesSection() const { return m_lines; }
    RegisterPaymentsSection* paymentsSection() const { return m_payments; }

    // The add-line dialog for the shown invoice, over the item browser of
    // the point of sale and the item form's units and add-ons.
    static RegisterAddItemDialog* makeAddItemDialog(SalesInvoiceViewControllerImp* controller);

private:
    void showContent() override;

    QPointer<SalesInvoiceViewControllerImp> m_c;
    RegisterLinesSection* m_lines = nullptr;
    RegisterPaymentsSection* m_payments = nullptr;
};
