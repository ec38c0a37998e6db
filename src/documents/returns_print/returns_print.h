#pragma once

#include "data/data_source/local/returns/returns_register_rows.h"
#include "data/model/returns/saved_return.h"
#include "documents/print/print_output.h"
#include "documents/returns_print/returns_list_document.h"

#include <QList>
#include <QString>

// The printed documents of returns: the return invoice (A4 or roll, by the
// printing preferences), the details printout of one return and the report of
// a register's filtered list. Each goes through the one output step (share,
// print dialog or the default printer).
//
// The text each returns is the error known by the time it returns (empty when
// none): a document that could not be made, or an output that failed at once.
// done, when given, gets every outcome, including those failures and the
// outcome of a print dialog that closes later.
namespace ReturnsPrint {

// The return invoice of a saved return.
QString printReturnInvoice(const SavedReturn& saved, PrintOutput::Done done = {});
// The same paper of a saved return printed again from its register, under the register's file name.
QString printReturnDetails(const SavedReturn& saved, PrintOutput::Done done = {});
// The register's rows as a report, under the filters it was narrowed by
// (a refund method as stored; the report names it).
QString printReturnsList(bool purchases, const QList<ReturnRegisterRow>& rows, const ReturnsListFilters& filters,
                         PrintOutput::Done done = {});

}  // namespace ReturnsPrint

using ReturnsPrint::printReturnDetails;
using ReturnsPrint::printReturnInvoice;
using ReturnsPrint::printReturnsList;
