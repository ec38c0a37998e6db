#pragma once

#include "core/functions/app_clock.h"
#include "data/model/depreciation_entry_model.h"
#include "data/model/fixed_asset_model.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

// The local monthly depreciation: one month's records for the active
// assets, and their posting. Each record is posted in ONE unit of work of
// its own: its depreciation_entries row, its two-line "depreciation" entry
// numbered inside the unit by the posting core (which also moves the two
// accounts' balances), the asset's totals and the row's posted mark. The
// unit first looks again for a posted row of that asset and month and
// skips the record when there is one, so a month is never posted twice
// (a retry after a failure posts only what is left). No automatic-journal
// switch is tested here: the caller decides.
class LocalDepreciationHelper {
public:
    // The month's records, in the order of assets: active assets with life
    // left as of today and no posted row for the month (read in one query).
    // An unreadable acquisition date throws std::invalid_argument (no record
    // for any asset then); a database error throws PostingError.
    using AssetRef = std::shared_ptr<const FixedAssetModel>;
    static QList<DepreciationEntryModel> calculateAllAssetsDepreciation(const QList<AssetRef>& assets,
                                                                        const QString& month, const QSqlDatabase& db,
                                                                        const QDate& today = AppClock::today());
    // The same over assets held by value (each record then holds a copy).
    static QList<DepreciationEntryModel> calculateAllAssetsDepreciation(const QList<FixedAssetModel>& assets,
                                                                        const QString& month, const QSqlDatabase& db,
                                                                        const QDate& today = AppClock::today());
    // One asset's record: the month's charge by its method, cut so that the
    // book value stops at the salvage value, never below 0.
    static DepreciationEntryModel calculateMonthlyDepreciation(const AssetRef& asset, const QString& month);
    static DepreciationEntryModel calculateMonthlyDepreciation(const FixedAssetModel& asset, const QString& month);
    // The ids of the assets with a posted row for the month.
    static QSet<qint64> postedAssetIds(const QSqlDatabase& db, const QString& month);

    // Posts the records in list order, each in its own unit; stops at the
    // first that fails (PostingError, its writes undone, those before it
    // kept). Gives how many were written (skipped ones not counted).
    static int postDepreciationEntries(const QList<DepreciationEntryModel>& records, const QSqlDatabase& db);
    // One record in its own unit. False when the month was already posted
    // for the asset (nothing written). Throws PostingError.
    static bool postOne(const DepreciationEntryModel& record, const QSqlDatabase& db);
    // postOne for a connection that shares the file with another writer (a
    // worker's): the record's transaction takes the file's write lock at its
    // start (waiting for it as long as the connection's busy timeout), so a
    // commit made elsewhere between the unit's check and its writes cannot
    // turn it away. Inside a caller's transaction it is postOne.
    static bool postOneLocked(const DepreciationEntryModel& record, const QSqlDatabase& db);

    // A posting run on the calling worker thread through a write connection
    // of its own (SqliteService::WorkerWrites), each record with
    // postOneLocked, in list order. afterEach(records done) runs on the
    // worker after each record. Stops at the first failure: error holds why
    // (records before it are kept whole, the failing one leaves nothing).
    struct WorkerRun {
        int done = 0;     // records gone through, skipped ones included
        int written = 0;  // records posted
        QString error;    // empty when every record went through
    };
    static WorkerRun postOnWorker(const QList<DepreciationEntryModel>& records,
                                  const std::function<void(int done)>& afterEach = {});
    // The words of a failure thrown by the posting.
    static QString failureText(const std::exception& e);

};
