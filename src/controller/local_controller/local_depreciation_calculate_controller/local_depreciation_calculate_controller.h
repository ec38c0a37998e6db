#pragma once

#include "controller/depreciation/depreciation_calculate_controller.h"
#include "data/model/fixed_asset_model.h"

#include <QTimer>

#include <memory>

// "/local-depreciation-calculate": the active assets, the month's records
// and their posting. A posting goes record by record (each its own commit)
// on a worker thread with a write connection of its own, so the window
// keeps painting and answering meanwhile; the count of records done is
// looked at on the window's side every kProgressMs. A failure stops it,
// shows why and calculates again, so the list holds what is left.
class LocalDepreciationCalculateControllerImp : public DepreciationCalculateController {
    Q_OBJECT
public:
    using DepreciationCalculateController::DepreciationCalculateController;

    // The active assets, shared with the records calculated from them.
    QList<std::shared_ptr<const FixedAssetModel>> assets;

    void onInit() override;
    void loadActiveAssets();
    void calculateDepreciation() override;
    void postDepreciationEntries() override;
    bool isOnline() const override { return false; }

    // How often the window follows a running posting's count.
    static constexpr int kProgressMs = 50;

protected:
    void printRows(const QList<DepreciationEntryModel>& rows, const QString& period, double total, PrintDone done) override;

private:
    // The assets read again, without touching the screen's status.
    void reloadAssets();
    void startPosting();
    void followPosting();
    void finishPosting(const QString& error);

    // What a running posting shares with its worker.
    struct PostingRun;
    std::shared_ptr<PostingRun> m_run;
    QTimer m_progress;
};

using LocalDepreciationCalculateController = LocalDepreciationCalculateControllerImp;
