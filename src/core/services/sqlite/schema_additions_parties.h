#pragma once

#include "core/services/sqlite/schema_additions.h"

#include <QList>
#include <QString>
#include <QStringList>

// The kept tables a party's derived balance is read from: its deferred
// invoices, payments, returns and assets by the party's number, the balance
// itself and the parties on each of its sides.
namespace SchemaAdditions {

// A party's deferred invoices by the party's number (the stored key read as
// a whole number), for one side (invoices table, party column).
AddedTable deferredTotals(const char* table, const char* invoices, const char* party);

// The parties of a balances table (kept by upserts) by the side of their
// balance; a number no party row has (no side) is not counted.
AddedTable balanceSides(const char* table, const char* balances);

// The documents of `source` (primary key `key`) that reach a party through
// the row of `parent` their column `link` names (a return through its
// invoice, an asset's payment through its entry), counted and summed by
// the party: `party` and `counted` are expressions of the document `%1` and
// of that row `%2`. Kept by triggers on the documents (added, replaced,
// deleted, or changed in `watched`) and on the rows they hang on: one that
// goes takes its documents out (before it goes: a cascade takes them with
// it), one changed in `parentWatched` moves them to where it now puts them.
AddedTable linkedPartyTotals(const char* table, const char* source, const char* key, const char* link,
                             const char* parent, const QString& party, const QString& counted, const char* amount,
                             const QStringList& watched, const QStringList& parentWatched);

// The returns of a side that settle against the party's account, by the
// party of their invoice (`party` its column).
AddedTable returnsOnAccountTotals(const char* table, const char* returns, const char* invoices, const char* party);

// A party's payments (write-offs): counted and summed (`amount` its column)
// by the party's number.
AddedTable partyPaymentTotals(const char* table, const char* source, const char* party, const char* amount);

// A kept part of a party's balance: its table, the column naming the
// party, `find` (the condition that finds a party `%1`'s row by the table's
// key), the column summed, and whether it adds to the balance.
struct BalancePart {
    const char* table;
    const char* party;
    const char* find;
    const char* amount;
    bool adds;
};

// Every party's balance (party_id, balance, side; no side for a number no
// party row has): its row's opening balance and its kept `parts`, kept by
// triggers on the party rows (added, replaced, deleted, opening balance
// changed) and on the parts' tables, which their own triggers keep in the
// same transaction. A list's balance side reads the side's index: the
// parties on that side, not every party.
AddedTable partyBalances(const char* table, const char* parties, const QList<BalancePart>& parts);

}  // namespace SchemaAdditions
