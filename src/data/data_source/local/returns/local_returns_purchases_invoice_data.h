#pragma once

#include "data/data_source/local/returns/local_returns_store.h"

// The data source of the purchases return entry page: finds the purchase invoice to
// return against and stores a return (LocalReturnsStore on the purchases side).
class LocalReturnsPurchasesInvoiceData : public LocalReturnsStore {
public:
    LocalReturnsPurchasesInvoiceData() : LocalReturnsStore(ReturnSide::Purchases) {}
};
