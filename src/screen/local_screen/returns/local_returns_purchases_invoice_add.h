#pragma once

#include "widget/returns/return_entry_page.h"

// The purchase return entry page. Its entry controller comes with the route and
// goes with it, so every opening starts with an empty form.
class LocalReturnsPurchasesInvoiceAdd : public ReturnEntryPage {
    Q_OBJECT
public:
    explicit LocalReturnsPurchasesInvoiceAdd(QWidget* parent = nullptr);
};
