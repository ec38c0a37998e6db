#pragma once

#include "data/model/depreciation_entry_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A month's depreciation records with their total.
struct DepreciationRun {
    QList<DepreciationEntryModel> entries;
    double total = 0;
    // After a posting: the records whose journal entry could not be sent, named.
    QStringList unsent;
};

// The depreciation of one system: the local file (its active assets and
// the posting engine) or the company server. `branch` is the selected
// branch's id ("" for none); the local store has no branches and ignores it.
class DepreciationStore {
public:
    virtual ~DepreciationStore() = default;

    virtual bool online() const = 0;
    // The assets belong to branches: the screen offers a branch.
    virtual bool branches() const = 0;
    // The screen opens on the active assets: their reading sets its first state.
    virtual bool listsAssets() const = 0;
    // A posting counts its records as it goes (progress).
    virtual bool countsPosting() const = 0;

    // Reads the active assets again: done, empty, refused.
    virtual void assets(StoreReply<> reply) = 0;
    // The month's records: done (maybe none), empty with the words of its
    // warning, refused with why (a failed calculation), unreachable (as the
    // screen shows it).
    virtual void calculate(const QString& month, const QString& branch, StoreReply<DepreciationRun> reply) = 0;
    // Posts `run`; `progress` hears the records done. done: posted (with any
    // record whose entry was not sent); otherwise the value holds what is
    // left to post, refused with the words to show, unreachable with none.
    virtual void post(const DepreciationRun& run, const QString& month, const QString& branch,
                      std::function<void(int done)> progress, StoreReply<DepreciationRun> reply) = 0;
};
