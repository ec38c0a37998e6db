#pragma once

#include "documents/print/party_list_print_data.h"
#include "documents/print/print_document.h"

// The two printed forms of a customer or supplier list: A4 pages (the page
// header on every page, the table's header row once, the total row and the
// contact box after the last row) and one 58 mm roll page.
namespace PartyListPrintDocument {

Print::PrintDocument a4(const PartyListPrintData& data, const Print::PrintFont& font);
Print::PrintDocument thermal(const PartyListPrintData& data, const Print::PrintFont& font);

}  // namespace PartyListPrintDocument
