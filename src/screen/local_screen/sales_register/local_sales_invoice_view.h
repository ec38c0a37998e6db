#pragma once

#include "controller/sales/sales_invoice_view_controller.h"
#include "widget/register_kit/register_page.h"

#include <QPointer>

class RegisterLinesSection;
class RegisterPaymentsSection;

// The sales invoice register: number search and stepping, the filters with
// their results table and list printout, the shown invoice's card, its
// payments and its lines.
class LocalSalesInvoiceView : public RegisterPage {
    Q_OBJECT
public:
    explicit LocalSalesInvoiceView(QWidget* parent = nullptr);

    SalesInvoiceViewControllerImp* controller() const { return m_c; }
    RegisterLinesSection* linesSection() const { return m_lines; }
    RegisterPaymentsSection* paymentsSection() const { return m_payments; }

private:
    void showContent() override;

    QPointer<SalesInvoiceViewControllerImp> m_c;
    RegisterLinesSection* m_lines = nullptr;
    RegisterPaymentsSection* m_payments = nullptr;
};
