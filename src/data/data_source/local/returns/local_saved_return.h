#pragma once

#include "data/data_source/local/returns/return_side.h"
#include "data/model/returns/saved_return.h"

#include <QString>

#include <optional>

// A saved return read from the local file as its papers print it: the
// return row, the returned invoice's number, date, amounts, tax figures and
// party, the return's lines and every line of the returned invoice, each
// line named as the catalogue names it in the interface's language.
namespace LocalSavedReturn {

// nullopt when there is no such return; throws SqlRunner::Error when the
// file cannot be read.
std::optional<SavedReturn> load(ReturnSide side, const QString& returnId);

}  // namespace LocalSavedReturn
