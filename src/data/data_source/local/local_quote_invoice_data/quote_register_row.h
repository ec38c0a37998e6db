#pragma once

#include "data/model/quote_invoice_model.h"

#include <QString>

// One quotation of a register's list: what its tile, the search and the
// branch filter read. A shop's whole list stays in memory, so a row holds
// only these; the details pane reads the full record by id.
struct QuoteRegisterRow {
    qint64 id = 0;
    QString customerName;
    bool hasCustomerName = false;
    QString createdAt;
    QString branchId;
    double finalAmount = 0;
    bool converted = false;

    static QuoteRegisterRow of(const QuoteInvoiceModel& quote);
};
