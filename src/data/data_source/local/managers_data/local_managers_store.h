#pragma once

#include "data/store/managers_store.h"

// The local users ("myadmin"): passwords are hashed before they are kept;
// a delete deactivates.
class LocalManagersStore : public ManagersStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    QStringList flagKeys() const override { return ManagersModel::localFlagKeys(); }
    bool warnsUnchanged() const override { return false; }
    bool busyAfterAdd() const override { return true; }
    bool successAfterListLoad() const override { return false; }

    void users(StoreReply<QList<ManagersModel>> reply) override;
    // No branches here: nothing is answered.
    void branchList(StoreReply<QList<BranchesModel>>) override {}
    void add(const ManagersEntry& user, StoreReply<ManagersRefusal> reply) override;
    void edit(const ManagersEntry& user, const ManagersModel& before, StoreReply<ManagersRefusal> reply) override;
    void remove(const QString& id, const QList<ManagersModel>& loaded, StoreReply<> reply) override;
};
