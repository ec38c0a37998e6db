#pragma once

#include "core/functions/app_clock.h"
#include "data/model/company_info_model.h"
#include "data/model/quote_invoice_model.h"
#include "documents/print/document_print_data.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

// A stored quotation as the A4 document prints it (DocumentPrintHelper):
// texts in the interface language, line prices before tax.
namespace QuoteDocument {

// 1 + rate / 100 when the prices were entered with their tax (the kept
// flag, or stored lines that plainly include it: their sum exceeds the items
// total by more than half the rate), else 1.
double taxDivisor(const QuoteInvoiceModel& quote);

// created_at as year-month-day. Local: today when it is missing or no date;
// online: the empty text then.
QString localDate(const std::optional<QString>& createdAt, const QDate& today = AppClock::today());
QString onlineDate(const std::optional<QString>& createdAt);
// The register's date display: empty for none, year-month-day for a date,
// the stored text when it is no date.
QString displayDate(const std::optional<QString>& createdAt);

// company: nothing prints a blank heading; its name in the interface's
// language (CompanyInfoModel::paperName). local: the logo a path; online:
// the logo the bytes given.
DocumentPrintData data(const QuoteInvoiceModel& quote, const std::optional<CompanyInfoModel>& company, bool local,
                       const QString& date, const std::optional<QByteArray>& logoBytes = std::nullopt);

}  // namespace QuoteDocument
