#pragma once

#include "data/domain/parties/party_balance.h"

#include <QString>
#include <QVariant>

// A credit ("deferred") invoice is a debt its party owes or is owed: one
// without a customer (supplier) would be a receivable (payable) nobody
// holds. The stores refuse it and the carts say so before they save, with
// the same words.
namespace CreditParty {

// Whether an invoice paid that way, with that party id (null or empty text
// for none), lacks the party its credit needs.
bool missing(const QString& paymentMethod, const QVariant& partyId);
// What the user reads: choose the customer (supplier), in the interface's language.
QString refusal(PartyKind kind);

}  // namespace CreditParty
