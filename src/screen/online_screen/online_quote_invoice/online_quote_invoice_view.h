#pragma once

#include "widget/quote_register/quote_register_page.h"

// The online quotation register (route "/online_quote-invoice-view").
class OnlineScreenQuoteInvoiceView : public QuoteRegisterPage {
    Q_OBJECT
public:
    explicit OnlineScreenQuoteInvoiceView(QWidget* parent = nullptr);
};
