#pragma once

#include "widget/quote_register/quote_register_page.h"

// The local quotation register (route "/local_quote-invoice-view").
class LocalScreenQuoteInvoiceView : public QuoteRegisterPage {
    Q_OBJECT
public:
    explicit LocalScreenQuoteInvoiceView(QWidget* parent = nullptr);
};
