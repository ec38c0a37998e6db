#pragma once

#include "data/domain/parties/party_balance.h"
#include "core/table/table_cell.h"

// The balance badge of a list row: arrow, amount without its sign and the
// side's label, in the side's colour on a tint of it.
TableCell partyBalanceCell(PartyKind kind, const QString& balance);
