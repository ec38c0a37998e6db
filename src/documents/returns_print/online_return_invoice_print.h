#pragma once

#include "data/domain/returns/return_invoice_view.h"
#include "data/model/company_info_model.h"
#include "data/model/returns/return_invoice_item_model.h"
#include "documents/print/print_output.h"
#include "documents/returns_print/return_print_setup.h"
#include "data/model/returns/saved_return.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The return invoice right after an online return was stored: built from
// what the entry form still holds (the server sends back only the number),
// the company's record and logo read from its server, then the one output
// step. Every invoice line is listed, those not returned with 0.
namespace OnlineReturnInvoicePrint {

struct Form {
    bool purchases = false;
    QString returnId;
    ReturnInvoiceView invoice;
    QList<ReturnInvoiceLine> lines;
    QList<ReturnInvoiceItemModel> picked;
    QString refundMethod;  // as the form shows it
    QString returnReason;
    QString notes;
    bool pricesIncludeTax = false;
};

// The print setup from the company's server: company (when the caller holds
// it; otherwise asked for once more) and its logo. A server that cannot give
// the company fails with why (setup null); a missing logo only leaves it out.
using SetupDone = std::function<void(const ReturnPrintSetup* setup, const QString& error)>;
void withSetup(const std::optional<CompanyInfoModel>& company, QObject* receiver, SetupDone done);

// The form as the return documents read a return.
SavedReturn savedOf(const Form& form);

// company: the record the controller already holds; without one it is
// asked for once more, and a server that cannot give it fails the print.
// done gets every outcome; it runs only while receiver lives.
void print(const Form& form, const std::optional<CompanyInfoModel>& company, QObject* receiver, PrintOutput::Done done);

}  // namespace OnlineReturnInvoicePrint
