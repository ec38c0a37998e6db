#pragma once

#include "data/store/cost_centers_store.h"

// The company server's cost centers: the request fields, the reading of its
// replies and the words of its refusals. Centers belong to branches.
class OnlineCostCentersStore : public CostCentersStore {
public:
    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool searchWithAncestors() const override { return false; }
    bool dropsUnofferedParent() const override { return false; }

    // `branch` as the screen holds it: "all" or nothing asks for every branch.
    void centers(const std::optional<QString>& branch, StoreReply<QList<CostCenterModel>> reply) override;
    // `branch`: any chosen id (even "all") is sent.
    void parents(const std::optional<QString>& branch, std::optional<qint64> editedId,
                 StoreReply<QList<CostCenterModel>> reply) override;
    void add(const CostCenterModel& center, const QString& branch, StoreReply<> reply) override;
    // The edit carries no branch.
    void edit(const CostCenterModel& center, StoreReply<> reply) override;
    void remove(const QString& id, StoreReply<> reply) override;
    // The report is asked with no branch.
    void report(qint64 centerId, const QString& start, const QString& end, StoreReply<CostCenterReport> reply) override;
    // branch_id is sent only when a branch is given; the server's totals are kept.
    void performance(const std::optional<QString>& branch, const QString& start, const QString& end,
                     StoreReply<CostCentersPerformance> reply) override;
};
