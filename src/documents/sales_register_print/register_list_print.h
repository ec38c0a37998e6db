#pragma once

#include "data/data_source/local/sales/sales_register_rows.h"
#include "documents/list_print/working_list_print_data.h"
#include "documents/print/print_document.h"

#include <QString>

// What the printed list of the register's working list is made from.
struct RegisterListPrintData : WorkingListPrintData<SalesRegisterRow> {
    QString returnDays;
    QString employee;
};

// The working list of the register as an A4 table with a totals row, or as
// blocks on a 58 mm roll with a count and a grand total.
class RegisterListPrint {
public:
    // The list's title, key "463", and ".pdf": "Sales Invoices List.pdf".
    static QString fileName();
    static Print::PrintDocument buildA4(const RegisterListPrintData& d, const Print::PrintFont& font);
    static Print::PrintDocument buildRoll(const RegisterListPrintData& d, const Print::PrintFont& font);
};
