#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"

#include "core/functions/kill_points.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "data/domain/posting/posting_error.h"

#include <QDebug>

namespace {

void savingPoint(const char* name) {
    KillPoints::pass(KillPoints::Store::FixedAssets, name);
}

void logEntryFailure(const QString& kind, qint64 assetId, const QString& failure) {
    qWarning().noquote() << QStringLiteral("⚠️ ") + kind + QStringLiteral(": ") + failure;
    ErrorLogService::logError(QStringLiteral("fixed_assets.") + kind, failure, QStringLiteral("asset ") + QString::number(assetId));
}

using AssetWrite = std::function<AssetSaveOutcome()>;
using EntryWrite = std::function<void(const QSqlDatabase&, qint64 assetId)>;

// The asset write and its entry in one commit. A refused entry undoes the
// whole unit and the asset write runs again alone, so the asset change is
// kept without any part of the entry (the old purchase stays in force); a
// nested savepoint would cost a sub-journal write for every page the asset
// write already touched, on every save.
AssetSaveOutcome assetWithEntry(const QString& kind, const AssetWrite& asset, const EntryWrite& entry) {
    const QSqlDatabase db = openLocalDatabase();
    QString failure;
    if (entry) {
        UnitOfWork unit(db);
        if (!unit.isOpen()) throw SqlRunner::Error(unit.lastError());
        AssetSaveOutcome out = asset();
        savingPoint("asset_row");
        try {
            entry(db, out.assetId);
        } catch (const PostingError& e) {
            failure = e.message();
        } catch (const SqlRunner::Error& e) {
            failure = e.message();
        }
        if (failure.isEmpty()) {
            savingPoint("before_commit");
            if (!unit.commit()) throw SqlRunner::Error(unit.lastError());
            savingPoint("committed");
            return out;
        }
        unit.rollback();
    }
    UnitOfWork unit(db);
    if (!unit.isOpen()) throw SqlRunner::Error(unit.lastError());
    AssetSaveOutcome out = asset();
    savingPoint("asset_row");
    savingPoint("before_commit");
    if (!unit.commit()) throw SqlRunner::Error(unit.lastError());
    savingPoint("committed");
    if (!failure.isEmpty()) {
        out.entryError = failure;
        logEntryFailure(kind, out.assetId, failure);
    }
    return out;
}

}  // namespace

AssetSaveOutcome LocalFixedAssetSaving::add(const QVariantMap& row, std::optional<AssetPurchase> purchase) {
    EntryWrite entry;
    if (purchase)
        entry = [&purchase](const QSqlDatabase& db, qint64 id) {
            purchase->assetId = id;
            LocalAssetJournalHelper::writePurchaseEntry(db, *purchase);
        };
    return assetWithEntry(QStringLiteral("purchase_entry"),
                          [&row] {
                              AssetSaveOutcome out;
                              out.assetId = LocalFixedAssetsData().addData(row);
                              out.changed = 1;
                              return out;
                          },
                          entry);
}

AssetSaveOutcome LocalFixedAssetSaving::edit(const QVariantMap& row, double oldCost,
                                             std::optional<AssetPurchase> correction, bool postWhenNoneInForce) {
    EntryWrite entry;
    if (correction)
        entry = [&](const QSqlDatabase& db, qint64 id) {
            correction->assetId = id;
            LocalAssetJournalHelper::writeCorrection(db, *correction, oldCost, postWhenNoneInForce);
        };
    return assetWithEntry(QStringLiteral("purchase_correction"),
                          [&row] {
                              AssetSaveOutcome out;
                              out.assetId = row.value(QStringLiteral("id")).toLongLong();
                              out.changed = LocalFixedAssetsData().editData(row);
                              return out;
                          },
                          entry);
}

AssetSaveOutcome LocalFixedAssetSaving::dispose(qint64 assetId, const QString& date, const QString& type, double amount,
                                                std::optional<AssetDisposal> disposal) {
    EntryWrite entry;
    if (disposal)
        entry = [&disposal](const QSqlDatabase& db, qint64 id) {
            disposal->assetId = id;
            LocalAssetJournalHelper::writeDisposalEntry(db, *disposal);
        };
    return assetWithEntry(QStringLiteral("disposal_entry"),
                          [&] {
                              AssetSaveOutcome out;
                              out.assetId = assetId;
                              LocalFixedAssetsData().disposeAsset(assetId, date, type, amount);
                              out.changed = 1;
                              return out;
                          },
                          entry);
}
