#pragma once

#include "widget/returns/return_entry_page.h"

// The sales return entry page. Its entry controller comes with the route and
// goes with it, so every opening starts with an empty form.
class LocalReturnsSalesInvoiceAdd : public ReturnEntryPage {
    Q_OBJECT
public:
    explicit LocalReturnsSalesInvoiceAdd(QWidget* parent = nullptr);
};
