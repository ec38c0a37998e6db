#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"

#include "core/services/error_log_service.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "helper/posting/posting_error.h"

#include <QDebug>

namespace {

std::function<void(const QString&)>& savingHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

void savingPoint(const char* name) {
    if (savingHook()) savingHook()(QString::fromLatin1(name));
}

// Runs one posting; its failure is kept, logged and returned as text.
QString postingUnderSavepoint(const QString& kind, qint64 assetId, const std::function<void()>& post) {
    QString failure;
    try {
        post();
    } catch (const PostingError& e) {
        failure = e.message();
    } catch (const SqlRunner::Error& e) {
        failure = e.message();
    }
    if (!failure.isEmpty()) {
        qWarning().noquote() << QStringLiteral("⚠️ ") + kind + QStringLiteral(": ") + failure;
        ErrorLogService::logError(QStringLiteral("fixed_assets.") + kind, failure,
                                  QStringLiteral("asset ") + QString::number(assetId));
    }
    return failure;
}

template <class Work>
AssetSaveOutcome inSavingUnit(Work work) {
    const QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) throw SqlRunner::Error(SqliteService::lastError());
    UnitOfWork unit(db);
    if (!unit.isOpen()) throw SqlRunner::Error(unit.lastError());
    AssetSaveOutcome out = work();
    savingPoint("before_commit");
    if (!unit.commit()) throw SqlRunner::Error(unit.lastError());
    savingPoint("committed");
    return out;
}

}  // namespace

void LocalFixedAssetSaving::setWritePointHookForTesting(std::function<void(const QString&)> hook) {
    savingHook() = hook;
    LocalAssetJournalHelper::setWritePointHookForTesting(std::move(hook));
}

AssetSaveOutcome LocalFixedAssetSaving::add(const QVariantMap& row, std::optional<AssetPurchase> purchase) {
    return inSavingUnit([&] {
        AssetSaveOutcome out;
        out.assetId = LocalFixedAssetsData().addData(row);
        out.changed = 1;
        savingPoint("asset_row");
        if (purchase) {
            purchase->assetId = out.assetId;
            out.entryError = postingUnderSavepoint(QStringLiteral("purchase_entry"), out.assetId,
                                                   [&] { LocalAssetJournalHelper::createPurchaseEntry(*purchase); });
        }
        return out;
    });
}

AssetSaveOutcome LocalFixedAssetSaving::edit(const QVariantMap& row, double oldCost,
                                             std::optional<AssetPurchase> correction, bool postWhenNoneInForce) {
    return inSavingUnit([&] {
        AssetSaveOutcome out;
        out.assetId = row.value(QStringLiteral("id")).toLongLong();
        out.changed = LocalFixedAssetsData().editData(row);
        savingPoint("asset_row");
        if (correction) {
            correction->assetId = out.assetId;
            out.entryError = postingUnderSavepoint(QStringLiteral("purchase_correction"), out.assetId, [&] {
                LocalAssetJournalHelper::updateOnEdit(*correction, oldCost, postWhenNoneInForce);
            });
        }
        return out;
    });
}

AssetSaveOutcome LocalFixedAssetSaving::dispose(qint64 assetId, const QString& date, const QString& type, double amount,
                                                std::optional<AssetDisposal> entry) {
    return inSavingUnit([&] {
        AssetSaveOutcome out;
        out.assetId = assetId;
        LocalFixedAssetsData().disposeAsset(assetId, date, type, amount);
        out.changed = 1;
        savingPoint("asset_row");
        if (entry) {
            entry->assetId = assetId;
            out.entryError = postingUnderSavepoint(QStringLiteral("disposal_entry"), assetId,
                                                   [&] { LocalAssetJournalHelper::createDisposalEntry(*entry); });
        }
        return out;
    });
}
