#pragma once

#include "data/model/company_info_model.h"
#include "data/data_source/local/purchases/purchases_register_rows.h"
#include "data/model/purchase_invoice_model.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

// The online purchase register's printed list: the invoices the caller
// shows, in its order, as an A4 table or a 58 mm roll ("paper_size"), with
// the company server's record and logo, through the register's output step.
// The period is printed only when both dates are given. Every failure is
// told here (the console, then "❌ Error" / key "1012"); ended runs once the
// print is over either way (printed: true), only while receiver lives.
namespace OnlinePurchasesListPrint {

void print(const QList<PurchaseInvoiceModel>& invoices, const std::optional<QDateTime>& fromDate,
           const std::optional<QDateTime>& toDate, const std::optional<CompanyInfoModel>& company, QObject* receiver,
           std::function<void(bool printed)> ended = {});
// The same for the register's slim rows.
void printRows(const QList<PurchaseRegisterRow>& rows, const std::optional<QDateTime>& fromDate,
               const std::optional<QDateTime>& toDate, const std::optional<CompanyInfoModel>& company, QObject* receiver,
               std::function<void(bool printed)> ended = {});

}  // namespace OnlinePurchasesListPrint
