/*
 * Specialises the shared quote cart page by overriding how its frame is made and how the item and
 * line dialogs open, and adds typed access to the quote cart.
 */
#pragma once

#include "widget/quote_cart/quote_cart_page.h"

class QuoteCartController;
class SalesInvoiceAddControllerImp;

// The local quotation cart screen ("/local_quote-invoice-add").
class LocalScreenQuoteInvoiceAdd : public QuoteCartPage {
    Q_OBJECT
public:
    explicit LocalScreenQuoteInvoiceAdd(QWidget* parent = nullptr);

    void openItem(const ItemsModel& item) override;
    void editLine(int row) override;
    QuoteCartController* quoteCart() const;

protected:
    MainLayout* makeFrame(QWidget* body, const MainLayoutArgs& args) override;
};
