#pragma once

#include "core/table/sql_paged_rows.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// What one load of the closures history keeps: filters left unset or empty
// are not applied; dates are "yyyy-MM-dd" and compared with the shift end's
// calendar day. An empty user id keeps every user's closures
// (administrators).
struct ClosuresHistoryFilter {
    std::optional<QString> cashierName{};
    std::optional<QString> closureId{};
    std::optional<QString> fromDate{};
    std::optional<QString> toDate{};
    QString userId{};
};

// The closures history of the local system: the closures that match the
// filters (newest shift end first), read as they are shown, with their
// totals, and one closure with the documents it stamped.
class LocalClosuresHistoryData {
public:
    // The count and totals of the closures the filter keeps: {status
    // "success", totals} or {status "error", message, totals {}}. Each value
    // is read tolerantly (numbers as they are, numeric text parsed, anything
    // else 0); "count" is the number of closures. Without a search or a date
    // the figures are the kept tally's, a row per user.
    QVariantMap getClosuresHistory(const ClosuresHistoryFilter& filter) const;

    // The closures the filter keeps, for SqlPagedRows: every column of
    // cashier_closures and user_name (the closing user's name, null when the
    // user is gone), newest shift end first, the higher number first within
    // one moment.
    static SqlRowsQuery historyRows(const ClosuresHistoryFilter& filter);
    // A row of historyRows as a record keyed by column name.
    static SqlPagedRows<QVariantMap>::Read recordReader();

    // {status "success", closure_info, sales_invoices, returns_invoices} or
    // {status "error", message}.
    QVariantMap getClosureDetails(qint64 closureId) const;

    // The same totals over rows already in memory (tolerant reading).
    static QVariantMap _calculateTotals(const QList<QVariantMap>& rows);
};
