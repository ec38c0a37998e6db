#pragma once

#include "controller/purchases/purchases_invoice_view_controller.h"
#include "widget/register_kit/register_page.h"

#include <QPointer>

class PurchasesLinesSection;

// The purchase invoice register: number search and stepping, the filters
// with their results table and list printout, the shown invoice's card and
// its lines.
class LocalPurchasesInvoiceView : public RegisterPage {
    Q_OBJECT
public:
    explicit LocalPurchasesInvoiceView(QWidget* parent = nullptr);

    PurchasesInvoiceViewControllerImp* controller() const { return m_c; }
    PurchasesLinesSection* linesSection() const { return m_lines; }

private:
    void showContent() override;

    QPointer<PurchasesInvoiceViewControllerImp> m_c;
    PurchasesLinesSection* m_lines = nullptr;
};
