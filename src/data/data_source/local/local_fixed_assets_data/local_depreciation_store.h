#pragma once

#include "data/model/fixed_asset_model.h"
#include "data/store/depreciation_store.h"

#include <QTimer>

#include <memory>

// The local file's depreciation: the active assets, the month's records
// calculated from them, and their posting record by record (each its own
// commit) on a worker thread with a write connection of its own, so the
// window keeps painting and answering meanwhile; the count of records done
// is looked at on the window's side every kProgressMs. A failure stops it
// and calculates again, so what is left is what the answer holds.
class LocalDepreciationStore : public DepreciationStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool listsAssets() const override { return true; }
    bool countsPosting() const override { return true; }

    void assets(StoreReply<> reply) override;
    void calculate(const QString& month, const QString& branch, StoreReply<DepreciationRun> reply) override;
    void post(const DepreciationRun& run, const QString& month, const QString& branch, std::function<void(int done)> progress,
              StoreReply<DepreciationRun> reply) override;

    // The active assets, shared with the records calculated from them.
    const QList<std::shared_ptr<const FixedAssetModel>>& activeAssets() const { return m_assets; }

    // How often the window follows a running posting's count.
    static constexpr int kProgressMs = 50;

private:
    // The assets read again; throws what the read throws.
    void reloadAssets();
    DepreciationRun calculated(const QString& month) const;

    // What a running posting shares with its worker.
    struct PostingRun;
    QList<std::shared_ptr<const FixedAssetModel>> m_assets;
    std::shared_ptr<PostingRun> m_run;
    QTimer m_progress;
};
