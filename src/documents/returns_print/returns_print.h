#pragma once

#include "documents/print/print_output.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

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

// Reprint of a saved return, read afresh from the database.
QString printReturnInvoice(bool purchases, const QString& returnId, PrintOutput::Done done = {});
// The details printout. details: the details load's answer ("return_info" and
// "return_details"), or the return row itself with its lines under "return_details".
QString printReturnDetails(bool purchases, const QVariantMap& details, PrintOutput::Done done = {});
// The register's rows as a report. filters: "date_filter" (or "date": "all",
// "today", "week", "month"), "refund_method" ("all" or a stored value) and
// the "search" text.
QString printReturnsList(bool purchases, const QVariantList& rows, const QVariantMap& filters,
                         PrintOutput::Done done = {});

}  // namespace ReturnsPrint

using ReturnsPrint::printReturnDetails;
using ReturnsPrint::printReturnInvoice;
using ReturnsPrint::printReturnsList;
