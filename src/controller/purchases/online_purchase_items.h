#pragma once

#include "controller/items/online_held_browse.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"

// The purchase entry's items from the company server (the purchase
// requests); an "All" reply whose bytes are no reply shows as the server's
// failure.
class OnlinePurchaseItems : public OnlineHeldBrowse<OnlinePurchasesInvoiceData> {
public:
    OnlinePurchaseItems() : OnlineHeldBrowse(StatusRequest::serverFailure) {}
};
