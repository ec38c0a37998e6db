#pragma once

#include "data/data_source/local/returns/return_entry_input.h"
#include "data/data_source/local/returns/return_request.h"
#include "data/data_source/local/returns/return_side.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The return transaction of either side: finds the invoice to return against
// and stores a return in ONE unit of work — header, lines capped at what is
// left of each invoice line, stock and unit quantities, the party's stored
// balance, the invoice's mark and, when an entry is asked for, its automatic
// journal entry with the accounts' balances and the cash box's move. The
// entry runs under a savepoint: when it fails the return still commits,
// without it, and the reply says why under "warning".
//
// Never throws; answers reply maps ("status", "message", data).
class LocalReturnsStore {
public:
    explicit LocalReturnsStore(ReturnSide side);

    // "invoice" (the row), "items" (its lines; sales lines with "addons"),
    // "has_previous_return" false (sales also "can_return" true); or "error"
    // with "696" + number (sales) / "487" (purchases).
    QVariantMap searchInvoice(const QString& invoiceNumber) const;

    // entry: post the return's journal entry inside the same commit (the
    // caller has checked the automatic-journal switches). A sales invoice
    // whose own entry is still pending gets none, silently. Success:
    // "return_invoice_id" (text), "journal_posted" (bool) and, when the entry
    // failed or found no account, "warning" (also written to the error log).
    QVariantMap processReturn(const ReturnRequest& request, const std::optional<ReturnEntryInput>& entry) const;


private:
    ReturnSide m_side;
};
