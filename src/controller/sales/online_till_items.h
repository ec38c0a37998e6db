#pragma once

#include "controller/items/online_held_browse.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"

// The till's items from the company server (the sales requests); an "All"
// reply whose bytes are no reply shows as the server's exception.
class OnlineTillItems : public OnlineHeldBrowse<OnlineSalesInvoiceData> {
public:
    OnlineTillItems() : OnlineHeldBrowse(StatusRequest::serverException) {}
};
