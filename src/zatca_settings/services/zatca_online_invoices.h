#pragma once

#include "zatca_settings/services/zatca_invoices_query.h"

#include <QDateTime>
#include <QList>
#include <QVariantMap>

#include <optional>

// The online e-invoices list as the company server answers it: the reply's
// invoice maps and counts, and the filters, date test and totals the online
// screen applies to them in memory (at most 500 maps).
namespace ZatcaOnlineInvoices {

struct Loaded {
    QList<QVariantMap> invoices;
    ZatcaStatusCounts counts;
};

// A usable reply: "status" "success", "data" a list of objects (absent: none)
// and "statistics" an object (absent: every count 0). Anything else gives
// nothing, so the list and its counts are replaced together or not at all.
std::optional<Loaded> read(const QVariantMap& reply);

// A count as the server may write it: a number, or text of digits; other
// text, a fraction's part after the point and anything else read as 0.
qint64 count(const QVariant& value);
// An amount: a number, or a number written as text ("115.00"); anything else 0.
double amount(const QVariantMap& invoice, const QString& key);

// A server time: ISO-8601 with "T" or a blank, optional seconds, fraction and
// zone ("Z", "+03:00"); without a zone it is local time. A day alone is its
// midnight. Anything else (absent, blank, unreadable) gives nothing.
std::optional<QDateTime> time(const QVariant& value);
// "sentAt" when readable, else "createdAt".
std::optional<QDateTime> referenceTime(const QVariantMap& invoice);

// The date filter's bounds, start included and end excluded; nothing for
// "all" and for a custom range that lacks a day. Presets end where today
// ends, so a server clock a little ahead of this one hides nothing of
// today; "quarter" starts exactly 90 days of 24 hours before now.
std::optional<std::pair<QDateTime, QDateTime>> bounds(const ZatcaInvoiceFilter& f, const QDateTime& now);
// An invoice without a readable time passes every date filter.
bool inDateRange(const QVariantMap& invoice, const ZatcaInvoiceFilter& f, const QDateTime& now);
// Status, date and search (lower-cased, not trimmed, in invoiceId or uuid).
bool passes(const QVariantMap& invoice, const ZatcaInvoiceFilter& f, const QDateTime& now);
ZatcaInvoiceTotals totals(const QList<QVariantMap>& invoices, const ZatcaInvoiceFilter& f, const QDateTime& now);

// A time as "yyyy-MM-dd HH:mm" in local time, or "-" when unreadable.
QString fmtDate(const QVariant& value);
QString fmtDay(QDate day);

}  // namespace ZatcaOnlineInvoices
