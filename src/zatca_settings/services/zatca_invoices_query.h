#pragma once

#include "core/table/sql_table_query.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The e-invoices screen's filters, run in SQL over the whole zatca_invoices
// table: the list (through the list kit's paged model), the status counts
// and the totals all read the same rows.
struct ZatcaInvoiceFilter {
    QString status = QStringLiteral("all");      // all, sent, pending, failed
    QString dateFilter = QStringLiteral("all");  // all, today, week, month, quarter, custom
    std::optional<QDate> customStart;
    std::optional<QDate> customEnd;
    QString search;  // matched lower-cased, untrimmed, in invoiceId or uuid
};

struct ZatcaInvoiceTotals {
    qint64 count = 0;
    double net = 0;
    double vat = 0;
    double total = 0;
};

struct ZatcaStatusCounts {
    qint64 all = 0;
    qint64 sent = 0;
    qint64 pending = 0;
    qint64 failed = 0;
};

namespace ZatcaInvoicesQuery {
// The days a date filter covers, first and last included; none for "all".
// An invoice's reference time is sentAt when set, else createdAt.
std::optional<std::pair<QDate, QDate>> dayRange(const ZatcaInvoiceFilter& f, QDate today);
// The list: newest first by row, key "id", columns invoiceId, status, icv,
// totalAmount, createdAt, sentAt; status and date in `where`, the search
// goes to the model's setSearch (columns invoiceId and uuid).
SqlTableQuery tableQuery(const ZatcaInvoiceFilter& f, QDate today);
// Without a search from the e-invoices' kept tally, else summed over the
// matching rows. Throws SqlRunner::Error.
ZatcaInvoiceTotals totals(QSqlDatabase db, const ZatcaInvoiceFilter& f, QDate today);
// Every row of the table, whatever the filters (from the kept tally).
ZatcaStatusCounts counts(QSqlDatabase db);
}  // namespace ZatcaInvoicesQuery
