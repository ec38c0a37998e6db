#pragma once

#include "data/model/document_amounts.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

// Everything a sale writes, in one transaction: the invoice with its lines,
// add-ons, stock moves, unit quantities and customer balance, then (when
// posting is on) its journal entry with the cash box or bank movement and
// the invoice's posted mark. Either all of it reaches the file or none of
// it: a sale whose entry cannot be made is never seen, not even for a
// moment, by anything that reads the file after a crash.
// A card sale with no active bank is refused here, so the sale rolls back.
struct SaleToCommit : DocumentAmounts {
    QVariant customerId;        // text, or null for none
    QVariant deliveryNumber;    // text, or null for none
    QVariantList details;       // the maps createSalesInvoice takes
    QString paymentKind;        // "network_payment", "cash_payment", "exchange_payment"
    QString paymentMethod;      // "cash" or "deferred"
    QString userId;
    double exchangeAmount = 0;  // the exchange field as typed (0 when no number)
    QString exchangeInvoiceId;  // empty for none
    bool taxInclusive = false;

    bool post = false;                    // make the automatic journal entry
    std::optional<qint64> costCenterId;
    std::optional<qint64> postingCustomerId;
    QString postingMethod;                // "cash", "bank" or "deferred"
    double postingExchangeAmount = 0;     // only for an exchange sale
    // The cart's mark, recorded with the invoice (empty: none).
    QString cartMark;
};

struct SaleCommitResult {
    bool saved = false;
    QString invoiceId;
    // Why nothing was saved: the store's message, or the posting failure.
    QString message;
    // The store accepted the sale but its entry failed, so it was undone.
    bool entryFailed = false;
};

class SaleCompletion {
public:
    static SaleCommitResult commit(const SaleToCommit& sale);
};
