#pragma once

#include "core/class/crud.h"
#include "data/model/branches_model.h"
#include "data/model/managers_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A user as a form saves it.
struct ManagersEntry {
    // Empty on an add.
    QString id;
    QString userName;
    QString name;
    // As typed; never logged or shown. Empty on an edit keeps the stored one.
    QString password;
    QString userType;
    // The user's branch (a store with branches only).
    std::optional<QString> branchId;
    // The flags as "1"/"0", in the record's flag order.
    Crud::FormFields flags;
    bool active = true;
};

// How a refused save is shown: the words are the answer's message.
struct ManagersRefusal {
    // The dialog's id, when it has one.
    QString dialogId;
    // A warning rather than an error.
    bool warning = false;
};

// The users of one system: the local "myadmin" table or the company server.
class ManagersStore {
public:
    virtual ~ManagersStore() = default;

    // The company server's store (the screens' route names).
    virtual bool online() const = 0;
    // Users belong to branches: the forms hold a branch, needed unless
    // can_view_all_branches is on.
    virtual bool branches() const = 0;
    // The permission flags this system keeps.
    virtual QStringList flagKeys() const = 0;
    // An unchanged edit is answered with a warning (else a success).
    virtual bool warnsUnchanged() const = 0;
    // After a done add the form stays busy until the list opens (no second
    // save meanwhile); else it is free again.
    virtual bool busyAfterAdd() const = 0;
    // After a done edit the success shows once the list has loaded (else at once).
    virtual bool successAfterListLoad() const = 0;

    // Every user: done, refused (unreadable), unreachable (as the list shows it).
    virtual void users(StoreReply<QList<ManagersModel>> reply) = 0;
    // The branches a new user may get; anything but done is ignored.
    virtual void branchList(StoreReply<QList<BranchesModel>> reply) = 0;
    // refused: the words and how to show them; unreachable: the form's status.
    virtual void add(const ManagersEntry& user, StoreReply<ManagersRefusal> reply) = 0;
    // `before` is the record the form started from.
    virtual void edit(const ManagersEntry& user, const ManagersModel& before, StoreReply<ManagersRefusal> reply) = 0;
    // `loaded` is the list as shown; refused with the words to show.
    virtual void remove(const QString& id, const QList<ManagersModel>& loaded, StoreReply<> reply) = 0;
};
