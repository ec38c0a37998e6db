#pragma once

#include "data/store/managers_store.h"

// The company server's users: the request fields in the server's order, the
// reading of its replies, and the last-administrator check the server leaves
// to its callers. Users belong to branches.
class OnlineManagersStore : public ManagersStore {
public:
    bool online() const override { return true; }
    bool branches() const override { return true; }
    QStringList flagKeys() const override { return ManagersModel::flagKeys(); }
    bool warnsUnchanged() const override { return true; }
    bool busyAfterAdd() const override { return false; }
    bool successAfterListLoad() const override { return true; }

    void users(StoreReply<QList<ManagersModel>> reply) override;
    void branchList(StoreReply<QList<BranchesModel>> reply) override;
    void add(const ManagersEntry& user, StoreReply<ManagersRefusal> reply) override;
    // Asks the server's list first when an active administrator would lose the role.
    void edit(const ManagersEntry& user, const ManagersModel& before, StoreReply<ManagersRefusal> reply) override;
    // Refuses from `loaded` when the last active administrator would go.
    void remove(const QString& id, const QList<ManagersModel>& loaded, StoreReply<> reply) override;

    // The fields of an add and of an edit, in the server's order.
    static Crud::FormFields addFields(const ManagersEntry& user);
    static Crud::FormFields editFields(const ManagersEntry& user);
    // Whether users holds an active administrator other than the one with exceptId.
    static bool hasOtherActiveAdmin(const QList<ManagersModel>& users, const QString& exceptId);
    // The users of a list reply; throws JsonRead::RecordReadError when "data"
    // is no list of objects.
    static QList<ManagersModel> usersOf(const QJsonObject& reply);
};
