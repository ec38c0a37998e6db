#pragma once

#include "data/store/cost_centers_store.h"

#include <utility>

// The cost centers of the local cost_centers table, through
// LocalCostCentersData; the reports read on ReportRead's worker. Refusals
// answer with the store's own words, as the screens show them.
class LocalCostCentersStore : public CostCentersStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool searchWithAncestors() const override { return true; }
    bool dropsUnofferedParent() const override { return true; }

    void centers(const std::optional<QString>& branch, StoreReply<QList<CostCenterModel>> reply) override;
    void parents(const std::optional<QString>& branch, std::optional<qint64> editedId,
                 StoreReply<QList<CostCenterModel>> reply) override;
    void add(const CostCenterModel& center, const QString& branch, StoreReply<> reply) override;
    void edit(const CostCenterModel& center, StoreReply<> reply) override;
    void remove(const QString& id, StoreReply<> reply) override;
    void report(qint64 centerId, const QString& start, const QString& end, StoreReply<CostCenterReport> reply) override;
    void performance(const std::optional<QString>& branch, const QString& start, const QString& end,
                     StoreReply<CostCentersPerformance> reply) override;

    // Sums over the rows whose parent is not listed: after the roll-up every
    // other row is inside an ancestor's figures, so each line counts once.
    static std::pair<double, double> topLevelTotals(const QList<QVariantMap>& rows);
};
