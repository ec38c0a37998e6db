#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

// The two cost-center reports: one center's accounts and journal lines over a
// period, and every center's revenue, expenses and net income with each
// center's figures rolled up into its listed ancestors. Local reads take the
// handle they are given (a report worker's own connection, or the program's);
// online requests are plain form posts straight to the server's address,
// without the connectivity check, whose every failure is an empty map.
class CostCenterReportService {
public:
    using Done = std::function<void(const QVariantMap& reply)>;

    // cost_center, included_ids, period, revenues, expenses, transactions and
    // the three totals. Account rows also carry total_debit and total_credit.
    // Database errors reach the caller as SqlRunner::Error. On a given
    // handle, so that ReportRead runs it on its worker; the included ids go
    // in as one JSON array read through json_each.
    static QVariantMap getLocalReport(const QSqlDatabase& db, qint64 centerId, const QString& startDate,
                                      const QString& endDate);
    static QVariantMap getLocalReport(qint64 centerId, const QString& startDate, const QString& endDate);
    // One row per active center, rolled up, highest net income first.
    static QList<QVariantMap> getAllCentersPerformanceLocal(const QSqlDatabase& db, const QString& startDate,
                                                            const QString& endDate);
    static QList<QVariantMap> getAllCentersPerformanceLocal(const QString& startDate, const QString& endDate);

    // The server's "data" map, or an empty map; done runs on receiver's
    // thread and not at all once receiver is gone.
    static void getOnlineReport(const QString& endpoint, qint64 centerId, const QString& startDate,
                                const QString& endDate, QObject* receiver, Done done);
    // The server's "data" with "centers" rolled up and sorted; branch_id is
    // sent only when a branch is given.
    static void getAllCentersPerformanceOnline(const QString& endpoint, const std::optional<QString>& branchId,
                                               const QString& startDate, const QString& endDate, QObject* receiver,
                                               Done done);

    // Every center below centerId at any depth, breadth first, never itself.
    static QList<qint64> _getAllDescendantIds(const QSqlDatabase& db, qint64 centerId);
    // Adds each row's total_revenue and total_expenses to its parent's row,
    // deepest rows first; depth is counted through the listed parents.
    static void _aggregateParents(QHash<qint64, QVariantMap>& rows);
    // Server rows read tolerantly (rows without a readable id dropped),
    // rolled up, given net_income and sorted by it, highest first.
    static QList<QVariantMap> _aggregateOnlineParents(const QVariantList& rows);
    // A whole number from a number or its text; none otherwise.
    static std::optional<qint64> _toId(const QVariant& value);

    // How long an online request may take before it counts as failed.
    static constexpr int kOnlineTimeoutMs = 30000;
};
