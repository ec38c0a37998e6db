#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The closures history of the local system: the closures that match the
// filters (newest shift end first) with their totals, and one closure with
// the documents it stamped.
class LocalClosuresHistoryData {
public:
    // Filters left unset or empty are not applied; dates are "yyyy-MM-dd"
    // and compared with the shift end's calendar day. An empty user id
    // lists every user's closures (administrators). Replies {status
    // "success", data, totals} or {status "error", message, data [],
    // totals {}}. The totals are summed by SQLite over the same filtered
    // rows, each value read tolerantly (numbers as they are, numeric text
    // parsed, anything else 0), with "count".
    QVariantMap getClosuresHistory(const std::optional<QString>& cashierName, const std::optional<QString>& closureId,
                                   const std::optional<QString>& fromDate, const std::optional<QString>& toDate,
                                   const QString& userId) const;

    // {status "success", closure_info, sales_invoices, returns_invoices} or
    // {status "error", message}.
    QVariantMap getClosureDetails(qint64 closureId) const;

    // The same totals over rows already in memory (tolerant reading).
    static QVariantMap _calculateTotals(const QList<QVariantMap>& rows);
};
