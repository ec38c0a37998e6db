/*
 * Works out a month's depreciation for fixed assets and posts it to the books, in two stages.
 * Calculation reads which assets are already posted, then builds records that hold the charge, the
 * totals the asset will have after it, and the asset itself. Posting takes those records one by
 * one through postOne, directly or, on a worker, through postOneLocked, which puts a transaction
 * around it. The posted mark in depreciation_entries links the stages: calculation filters by it,
 * and postOne checks it again and sets it as its last write. Failures reach postOnWorker as
 * exceptions and leave it as text.
 */
#include "data/domain/assets/local_depreciation_helper.h"

#include "core/functions/kill_points.h"
#include "core/functions/money.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"

#include <QDebug>

namespace {

// Marks off a step of postOne once its write is done; the names follow the order of the writes.
void point(const char* name) {
    KillPoints::pass(KillPoints::Store::Depreciation, name);
}

// A row that is stored but not marked posted does not count. The answer is copied out before
// finish(), which ends the result set that q stands on.
bool monthPosted(const QSqlDatabase& db, qint64 assetId, const QString& month) {
    QSqlQuery& q = PostingSql::run(db,
                                   QStringLiteral("SELECT 1 FROM depreciation_entries WHERE fixed_asset_id = ? AND "
                                                  "period_date = ? AND is_posted = 1 LIMIT 1"),
                                   {assetId, month});
    const bool found = q.next();
    q.finish();
    return found;
}

// An empty optional becomes an invalid QVariant, which QtSql binds as NULL, so an absent value is
// stored as absent and not as 0 or an empty text.
QVariant nullable(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant nullable(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }

}  // namespace

QList<DepreciationEntryModel> LocalDepreciationHelper::calculateAllAssetsDepreciation(const QList<FixedAssetModel>& assets,
                                                                                     const QString& month,
                                                                                     const QSqlDatabase& db,
                                                                                     const QDate& today) {
    QList<AssetRef> held;
    held.reserve(assets.size());
    // The copies are owned by shared pointers, so the records stay valid after the caller's list
    // is gone.
    for (const FixedAssetModel& a : assets) held.append(std::make_shared<const FixedAssetModel>(a));
    return calculateAllAssetsDepreciation(held, month, db, today);
}

QList<DepreciationEntryModel> LocalDepreciationHelper::calculateAllAssetsDepreciation(const QList<AssetRef>& assets,
                                                                                     const QString& month,
                                                                                     const QSqlDatabase& db,
                                                                                     const QDate& today) {
    const QSet<qint64> posted = postedAssetIds(db, month);
    QList<DepreciationEntryModel> out;
    out.reserve(assets.size());
    // One line per skipped asset, written in one go at the end.
    QString skipped;
    for (const AssetRef& held : assets) {
        const FixedAssetModel& asset = *held;
        // Inactive and fully depreciated assets drop out without a word; the log names just those
        // left out for being posted.
        if (!asset.status || *asset.status != QLatin1String("active")) continue;
        if (asset.getRemainingMonths(today) <= 0) continue;
        // An asset without an id cannot be matched with a posted row, so it still gets a record,
        // which postOne then refuses.
        if (asset.id && posted.contains(*asset.id)) {
            if (!skipped.isEmpty()) skipped += u'\n';
            skipped += u"⚠️ تم تخطي ";
            if (asset.nameAr) skipped += *asset.nameAr;
            skipped += u" - مرحّل مسبقاً لفترة ";
            skipped += month;
            continue;
        }
        out.append(calculateMonthlyDepreciation(held, month));
    }
    if (!skipped.isEmpty()) qDebug().noquote() << skipped;
    return out;
}

DepreciationEntryModel LocalDepreciationHelper::calculateMonthlyDepreciation(const FixedAssetModel& asset,
                                                                            const QString& month) {
    return calculateMonthlyDepreciation(std::make_shared<const FixedAssetModel>(asset), month);
}

DepreciationEntryModel LocalDepreciationHelper::calculateMonthlyDepreciation(const AssetRef& held, const QString& month) {
    const FixedAssetModel& asset = *held;
    // The month's charge is fixed in halalas, as it is posted.
    double amount = Money::round(asset.calculateMonthlyDepreciation());
    const double accumulated = asset.accumulatedDepreciation.value_or(0);
    const double cost = asset.purchaseCost.value_or(0);
    const double salvage = asset.salvageValue.value_or(0);
    // With cost 1000, salvage 100, accumulated 880 and a charge of 50, the book value would fall
    // to 70, so the charge is cut to 1000 - 880 - 100 = 20 and the book value ends at 100. With
    // the salvage raised to 150 the cut gives -30, which the next step turns into 0.
    if (cost - (accumulated + amount) < salvage) amount = Money::round(cost - accumulated - salvage);
    // A book value already under the salvage value (a raised salvage) would
    // give a negative charge, which would write the books back up: none.
    if (amount < 0) amount = 0;
    DepreciationEntryModel e;
    e.assetId = asset.id;
    e.periodDate = month;
    e.depreciationAmount = amount;
    // The totals are full figures as they stand after this charge, not increments, worked out from
    // the asset as held here. postOne stores them unchanged, so they hold only while the asset's
    // stored total is still the one they were made from.
    e.accumulatedDepreciation = accumulated + amount;
    e.netBookValue = cost - (accumulated + amount);
    e.isPosted = 0;
    // Kept for postOne, which needs it for the name and the two accounts; a record built elsewhere
    // must carry an asset too.
    e.asset = held;
    return e;
}

QSet<qint64> LocalDepreciationHelper::postedAssetIds(const QSqlDatabase& db, const QString& month) {
    QSet<qint64> out;
    QSqlQuery& q = PostingSql::run(
        db, QStringLiteral("SELECT fixed_asset_id FROM depreciation_entries WHERE period_date = ? AND is_posted = 1"), {month});
    while (q.next()) out.insert(q.value(0).toLongLong());
    q.finish();
    return out;
}

int LocalDepreciationHelper::postDepreciationEntries(const QList<DepreciationEntryModel>& records, const QSqlDatabase& db) {
    int written = 0;
    for (const DepreciationEntryModel& r : records)
        if (postOne(r, db)) ++written;
    return written;
}

bool LocalDepreciationHelper::postOne(const DepreciationEntryModel& record, const QSqlDatabase& db) {
    // Tested before the unit opens, so there is nothing to undo.
    if (!record.assetId) throw PostingError(QStringLiteral("سجل إهلاك بلا أصل"));
    const qint64 assetId = *record.assetId;
    const QString month = record.periodDate.value_or(QString());
    const QString name = record.asset->nameAr.value_or(QString());
    const double amount = record.amountOr0();

    UnitOfWork work(db);
    if (!work.isOpen()) throw PostingError(work.lastError());
    // The record may be older than the latest posting, so its month is asked for again here.
    // Returning leaves the unit uncommitted, with nothing written.
    if (monthPosted(db, assetId, month)) {
        qDebug().noquote() << QStringLiteral("⚠️ تم تخطي ") + name + QStringLiteral(" - مرحّل مسبقاً لفترة ") + month;
        return false;
    }

    QSqlQuery& row = PostingSql::run(
        db,
        QStringLiteral("INSERT INTO depreciation_entries (id, fixed_asset_id, period_date, depreciation_amount, "
                       "accumulated_depreciation, net_book_value, journal_entry_id, is_posted, notes, created_at) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {nullable(record.id), assetId, month, amount, record.accumulatedDepreciation.value_or(0),
         record.netBookValue.value_or(0), nullable(record.journalEntryId), record.isPosted.value_or(0),
         nullable(record.notes), nullable(record.createdAt)});
    // Read while the query is still active, since finish() ends that, and before the journal entry
    // inserts rows of its own, which would move the connection's last row id.
    const qint64 rowId = row.lastInsertId().toLongLong();
    row.finish();
    point("record_row");

    const QString now = PostingSql::nowText();
    // Numbered by the posting core inside this unit, never ahead of it.
    const QString number = LocalJournalEntryHelper::_generateEntryNumber();
    // The entry points back to the row through reference_id, so the row has to be inserted first.
    // The entry is dated the first of the month: "2024-03" becomes "2024-03-01", so periodDate
    // must come in that form.
    const QVariantMap header{{QStringLiteral("entry_number"), number},
                             {QStringLiteral("entry_date"), month + QStringLiteral("-01")},
                             {QStringLiteral("description"), QStringLiteral("إهلاك ") + name + QStringLiteral(" - ") + month},
                             {QStringLiteral("reference_type"), QStringLiteral("depreciation")},
                             {QStringLiteral("reference_id"), rowId},
                             {QStringLiteral("is_posted"), 1},
                             {QStringLiteral("created_at"), now}};
    // The same amount stands on opposite sides, the expense as debit and the accumulated
    // depreciation as credit, so the entry balances. An account that is not set goes in as 0.
    const LocalJournalEntryHelper::Lines lines = {
        PostingSql::line(record.asset->depreciationExpenseAccountId.value_or(0), amount, 0, std::nullopt,
                         QStringLiteral("مصروف إهلاك: ") + name, 1),
        PostingSql::line(record.asset->accumulatedDepreciationAccountId.value_or(0), 0, amount, std::nullopt,
                         QStringLiteral("مجمع إهلاك: ") + name, 2)};
    const qint64 entryId = LocalJournalEntryHelper::_writeJournalEntry(db, header, lines);
    point("entry");

    PostingSql::run(db,
                    QStringLiteral("UPDATE fixed_assets SET accumulated_depreciation = ?, net_book_value = ?, updated_at = ? "
                                   "WHERE id = ?"),
                    {record.accumulatedDepreciation.value_or(0), record.netBookValue.value_or(0), now, assetId})
        .finish();
    point("asset_totals");
    // The row and the entry name each other, so the entry's id can be filled in here at the
    // earliest. This mark is what monthPosted and postedAssetIds look for.
    PostingSql::run(db, QStringLiteral("UPDATE depreciation_entries SET is_posted = 1, journal_entry_id = ? WHERE id = ?"),
                    {entryId, rowId})
        .finish();
    point("posted_mark");
    point("before_commit");
    // The writes above are provisional until this succeeds, so the success line is logged after
    // it.
    if (!work.commit()) throw PostingError(work.lastError());
    qDebug().noquote() << QStringLiteral("✅ تم ترحيل إهلاك ") + name + QStringLiteral(" - القيد: ") + number;
    return true;
}

bool LocalDepreciationHelper::postOneLocked(const DepreciationEntryModel& record, const QSqlDatabase& db) {
    // SQLite has no nested BEGIN, so a caller's transaction is used as it is. A closed connection
    // goes the same way, to be reported by postOne's own isOpen() test.
    if (UnitOfWork::isInsideUnit(db) || !db.isOpen()) return postOne(record, db);
    // Kept outside the try: when the lock cannot be had this throws with no transaction begun, so
    // there is nothing to roll back.
    PostingSql::run(db, QStringLiteral("BEGIN IMMEDIATE")).finish();
    bool written = false;
    try {
        written = postOne(record, db);
        // Also reached when postOne returned false, to end the transaction and release the write
        // lock.
        PostingSql::run(db, QStringLiteral("COMMIT")).finish();
    } catch (...) {
        // Undone whatever failed, the commit included; the connection is
        // left with no transaction for the next record or run.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    return written;
}

LocalDepreciationHelper::WorkerRun LocalDepreciationHelper::postOnWorker(const QList<DepreciationEntryModel>& records,
                                                                         const std::function<void(int)>& afterEach) {
    WorkerRun run;
    // Declared outside the try and before db, so the write connection outlives the handle taken
    // from SqliteService::db().
    const SqliteService::WorkerWrites writes;
    if (!writes.isOpen()) {
        run.error = writes.error();
        return run;
    }
    try {
        const QSqlDatabase db = SqliteService::db();
        for (const DepreciationEntryModel& r : records) {
            // A record that throws adds to neither count. With three records, the second already
            // posted and the third failing, the run ends with done 2, written 1 and error set.
            if (postOneLocked(r, db)) ++run.written;
            ++run.done;
            // Runs once the record is committed; a std::exception thrown from it ends the run as
            // well, and that record stays posted.
            if (afterEach) afterEach(run.done);
        }
    } catch (const std::exception& e) {
        run.error = failureText(e);
    }
    return run;
}

QString LocalDepreciationHelper::failureText(const std::exception& e) {
    // These two error types carry a QString message and are tried first; other exceptions have
    // just what(), read as UTF-8.
    if (const auto* p = dynamic_cast<const PostingError*>(&e)) return p->message();
    if (const auto* s = dynamic_cast<const SqlRunner::Error*>(&e)) return s->message();
    return QString::fromUtf8(e.what());
}

