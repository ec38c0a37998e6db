#pragma once

#include "data/model/cost_center_model.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// One row of the cost-center tree flattened for a picker.
struct FlatCostCenter {
    CostCenterModel center;
    int depth = 0;
};

// Where the pickers of both systems get their active cost centers. Every
// failure comes back as an empty list: a picker then offers "no center"
// only, and the screen keeps whatever id it had stored.
class CostCenterService {
public:
    using Done = std::function<void(const QList<CostCenterModel>& centers)>;
    // A pending list: called once by the picker that shows it, with the
    // object whose life bounds the wait (a late answer is dropped with it).
    using Loader = std::function<void(QObject* receiver, Done done)>;

    // Active rows of the local cost_centers table, by code.
    static QList<CostCenterModel> getLocalActiveCostCenters();
    // A form POST of branch_id, user_type and is_active "1" straight to the
    // address (no connectivity check); only HTTP 200 with "status" "success"
    // gives centers.
    static void getOnlineActiveCostCenters(const QString& endpoint, const std::optional<QString>& branchId,
                                           QObject* receiver, Done done);
    // Roots in list order, each followed depth first by its children; a
    // center whose parent is not in the list is left out.
    static QList<FlatCostCenter> buildFlatList(const QList<CostCenterModel>& centers);

    static Loader localLoader();
    static Loader onlineLoader(const QString& endpoint, const std::optional<QString>& branchId);

    // How long the online list may take before it counts as failed.
    static constexpr int kOnlineTimeoutMs = 30000;
};
