#pragma once

#include "screen/local_screen/returns/return_entry_page.h"

// The sales return entry page. It makes its own entry controller, registered
// for as long as the page lives, so every opening starts with an empty form.
class LocalReturnsSalesInvoiceAdd : public ReturnEntryPage {
    Q_OBJECT
public:
    explicit LocalReturnsSalesInvoiceAdd(QWidget* parent = nullptr);
    ~LocalReturnsSalesInvoiceAdd() override;
};
