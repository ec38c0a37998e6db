#pragma once

#include "widget/returns/return_entry_page.h"

// The online purchases return entry page: the shared entry page over the
// company's server. Its entry controller comes with the
// route and goes with it, so every opening starts with an empty form.
class OnlineReturnsPurchasesInvoiceAdd : public ReturnEntryPage {
    Q_OBJECT
public:
    explicit OnlineReturnsPurchasesInvoiceAdd(QWidget* parent = nullptr);
};
