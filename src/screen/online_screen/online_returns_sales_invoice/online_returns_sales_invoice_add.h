#pragma once

#include "screen/local_screen/returns/return_entry_page.h"

// The online sales return entry page: the shared entry page over the
// company's server. It makes its own entry controller, registered for as
// long as the page lives, so every opening starts with an empty form.
class OnlineReturnsSalesInvoiceAdd : public ReturnEntryPage {
    Q_OBJECT
public:
    explicit OnlineReturnsSalesInvoiceAdd(QWidget* parent = nullptr);
    ~OnlineReturnsSalesInvoiceAdd() override;
};
