#pragma once

#include "data/data_source/remote/sent_once/sent_once_kind.h"

// The kinds sent as one step of a document of several requests
// (DocumentSteps): an expense, the first step of its voucher and summary.
namespace SentOnceKinds {
// An expense, one mark for the form; the expenses' list names it.
const SentOnceKind& expense();
}  // namespace SentOnceKinds
