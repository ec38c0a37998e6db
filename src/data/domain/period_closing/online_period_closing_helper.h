#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class OnlinePeriodsData;

// The online closing engine: the server does the work; this turns its
// replies into the local engine's result maps and, after every accepted
// close, reopen or lock, writes the audit record (awaited, never failing the
// result). Nothing here throws: a failed request is a failed result, an
// empty map or an empty list. Answers go to callbacks bound to receiver.
class OnlinePeriodClosingHelper {
public:
    using MapDone = std::function<void(const QVariantMap&)>;
    using ListDone = std::function<void(const QList<QVariantMap>&)>;

    // {success, netIncome, journalEntryId} or {success false, message}.
    static void closePeriod(const QString& branchId, qint64 periodId, QObject* receiver, MapDone done);
    static void reopenPeriod(const QString& branchId, qint64 periodId, const QString& reason, QObject* receiver,
                             MapDone done);
    static void lockPeriod(const QString& branchId, qint64 periodId, QObject* receiver, MapDone done);

    // The period's entry of the year's summary; empty when absent or failed.
    static void getPeriodSummary(const QString& branchId, int fiscalYear, qint64 periodId, QObject* receiver,
                                 MapDone done);
    // The whole reply (periods, year_totals); empty on failure.
    static void getFiscalYearSummary(const QString& branchId, int fiscalYear, QObject* receiver, MapDone done);
    static void getClosingLog(qint64 periodId, QObject* receiver, ListDone done);

    static OnlinePeriodsData& _onlinePeriodsData();
};
