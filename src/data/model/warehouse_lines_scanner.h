#pragma once

#include "data/model/transaction_item_model.h"

#include <QList>
#include <QStringView>

#include <optional>

// Reads the common shape of a voucher's lines text (an array of flat objects
// of plain texts and numbers, as this program writes it) without building a
// JSON document: a load reads the lines of every voucher. Anything else
// (escapes, nesting, a value of an unexpected kind, bad JSON) gives nothing,
// and the caller falls back to the full JSON reader, which decides.
std::optional<QList<TransactionItemModel>> scanVoucherLines(QStringView text);
