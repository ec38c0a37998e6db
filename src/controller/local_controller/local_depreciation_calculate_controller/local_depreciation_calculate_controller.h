#pragma once

#include "controller/depreciation/depreciation_calculate_controller.h"
#include "data/model/fixed_asset_model.h"

#include <QElapsedTimer>

#include <memory>

// "/local-depreciation-calculate": the active assets, the month's records
// and their posting. A posting goes record by record (each its own commit)
// in slices between which the window keeps answering; a failure stops it,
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

    // How long one slice of a posting may hold the interface thread.
    static constexpr int kSliceMs = 40;

protected:
    void printRows(const QList<QVariantMap>& rows, const QString& period, double total, PrintDone done) override;

private:
    // The assets read again, without touching the screen's status.
    void reloadAssets();
    void startPosting();
    void postSlice();
    void finishPosting(const QString& error);

    QList<DepreciationEntryModel> m_posting;
    int m_next = 0;
};

using LocalDepreciationCalculateController = LocalDepreciationCalculateControllerImp;
