#pragma once

#include "data/model/cost_center_figures.h"
#include "data/model/cost_center_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The cost centers of one system: the local cost_centers table or the
// company server. A branch (online) is an id, or nothing for every branch;
// the local store has no branches and ignores it.
class CostCentersStore {
public:
    virtual ~CostCentersStore() = default;

    // The company server's store (the screens' route names, the report's title).
    virtual bool online() const = 0;
    // Centers belong to branches: the screens offer a branch filter and
    // prints name the branch.
    virtual bool branches() const = 0;
    // The tree's search brings in the ancestors of every match and ignores
    // letter case (local); else matches alone, letter case counting.
    virtual bool searchWithAncestors() const = 0;
    // The edit form clears a chosen parent its list no longer offers.
    virtual bool dropsUnofferedParent() const = 0;

    // The tree's centers: done (possibly none), empty, refused (unreadable),
    // unreachable (as the list screen shows it).
    virtual void centers(const std::optional<QString>& branch, StoreReply<QList<CostCenterModel>> reply) = 0;
    // The parents a form offers: the active centers, without `editedId` and
    // everything below it. refused: no list came (the form stops waiting);
    // unreachable: the list could not be read (the form keeps waiting).
    virtual void parents(const std::optional<QString>& branch, std::optional<qint64> editedId,
                         StoreReply<QList<CostCenterModel>> reply) = 0;
    // A new active center (`branch`, "" for none, online); refused with why.
    virtual void add(const CostCenterModel& center, const QString& branch, StoreReply<> reply) = 0;
    // The changed center (its id set).
    virtual void edit(const CostCenterModel& center, StoreReply<> reply) = 0;
    // refused with the store's words; unreachable with the words to show.
    virtual void remove(const QString& id, StoreReply<> reply) = 0;

    // One center's report; empty: the server sent nothing (the figures held
    // stay); refused with the line for the console.
    virtual void report(qint64 centerId, const QString& start, const QString& end,
                        StoreReply<CostCenterReport> reply) = 0;
    // Every center's performance; empty: no centers; refused with the line
    // for the console.
    virtual void performance(const std::optional<QString>& branch, const QString& start, const QString& end,
                             StoreReply<CostCentersPerformance> reply) = 0;
};
