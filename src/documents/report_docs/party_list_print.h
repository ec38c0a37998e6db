#pragma once

#include "data/model/company_info_model.h"
#include "documents/print/party_list_print_data.h"

#include <QObject>

#include <functional>
#include <optional>

// Printing the rows a customer or supplier list shows, in the form the
// printing preferences choose (A4, or the roll when "paper_size" is
// "حراري"), then sharing, printing or showing the print dialog as
// "auto_print" and "printer_configured" say. Behind "can_export_data".
namespace PartyListPrint {

QString fileName(PartyKind kind);

// These rows (the list's shown rows, in order) with the company and logo
// the list's store gives and, online, the branch label; any failure is told
// in "105" with "1449 : " and its description, and done gets whether the
// document was handed over. The caller checks "can_export_data".
void print(PartyListPrintData data, std::function<void(bool)> done);

// Builds and hands over; done(ok). Failures are shown by the caller's rule.
void output(PartyListPrintData data, std::function<void(bool ok, const QString& error)> done);

}  // namespace PartyListPrint
