#pragma once

#include "screen/local_screen/returns/return_entry_page.h"

// The purchase return entry page. It makes its own entry controller, registered
// for as long as the page lives, so every opening starts with an empty form.
class LocalReturnsPurchasesInvoiceAdd : public ReturnEntryPage {
    Q_OBJECT
public:
    explicit LocalReturnsPurchasesInvoiceAdd(QWidget* parent = nullptr);
    ~LocalReturnsPurchasesInvoiceAdd() override;
};
