#pragma once

#include "data/model/company_info_model.h"
#include "data/model/purchase_invoice_model.h"
#include "data/model/purchase_invoice_snapshot.h"
#include "documents/print/print_output.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The printed copies of an online purchase invoice: the company record and
// logo come from the company server, the sheets are the purchase builders'
// (A4 or roll by "paper_size"), the output the register's step (share,
// print dialog once, then the default printer).
// The online look adds the number's Code 39; the QR's time is the
// snapshot's savedAt (the server's acceptance) or the invoice's created_at,
// in UTC.
namespace OnlinePurchasePrint {

// The cart's copy of a purchase the server has just stored, from the kept
// snapshot. company may be none: it is asked for once more. ended gets how
// the output ended: ok when the document was handed over, cancelled when
// its dialog was closed without printing or saving, else the failure; it
// runs only while receiver lives.
void printSaved(const PurchaseInvoiceSnapshot& saved, const std::optional<CompanyInfoModel>& company,
                QObject* receiver, std::function<void(const PrintOutcome& outcome)> ended);

// A server invoice printed again. Every failure is told here (the console,
// then "❌ Error" / "Invoice print error"); ended runs once the print is
// over either way (printed: true), only while receiver lives.
void reprint(const PurchaseInvoiceModel& invoice, const std::optional<CompanyInfoModel>& company, QObject* receiver,
             std::function<void(bool printed)> ended = {});

// What a server invoice lacks for its printed copy; empty when nothing.
QString missingForPrint(const PurchaseInvoiceModel& invoice, bool thermal, bool stamped);

// The company's logo from the server ("/upload/logo/<name>"); a null image
// without a name, without a server address, or on any failure (written to
// the console, never stopping a print).
void loadLogo(const std::optional<CompanyInfoModel>& company, QObject* receiver, std::function<void(const QImage&)> done);

}  // namespace OnlinePurchasePrint
