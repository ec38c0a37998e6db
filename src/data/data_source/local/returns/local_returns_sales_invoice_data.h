#pragma once

#include "data/data_source/local/returns/local_returns_store.h"

// The data source of the sales return entry page: finds the sales invoice to
// return against and stores a return (LocalReturnsStore on the sales side).
class LocalReturnsSalesInvoiceData : public LocalReturnsStore {
public:
    LocalReturnsSalesInvoiceData() : LocalReturnsStore(ReturnSide::Sales) {}
};
