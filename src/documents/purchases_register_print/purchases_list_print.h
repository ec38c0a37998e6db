#pragma once

#include "data/data_source/local/purchases/purchases_register_rows.h"
#include "documents/list_print/working_list_print_data.h"
#include "documents/print/print_blocks.h"
#include "documents/print/print_document.h"

#include <QString>

// What the printed list of the purchase register's working list is made from.
struct PurchasesListPrintData : WorkingListPrintData<PurchaseRegisterRow> {
    // The online register's list: grey look, "Not Specified" for a missing
    // supplier, no supplier line on the roll then.
    bool online = false;
};

// The purchase register's working list as an A4 table with a total row, or
// as entries on a 58 mm roll with a count and a grand total.
class PurchasesListPrint {
public:
    // "قائمة_بفواتير_المشتريات.pdf" / "Purchase_Invoices_List.pdf".
    static QString fileName();
    // The online register's shared name: the key's text and ".pdf" once more.
    static QString onlineFileName();
    static Print::PrintDocument buildA4(const PurchasesListPrintData& d, const Print::PrintFont& font);
    static Print::PrintDocument buildRoll(const PurchasesListPrintData& d, const Print::PrintFont& font);
    // The closing lines of the purchase documents: thanks and the phone.
    static Print::BlockPtr footer(const QString& phone);
};
