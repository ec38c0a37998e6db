/*
 * Turns requests for users and branches into server calls and turns the replies into done, refused
 * or unreachable answers. Editing and deleting guard the last active administrator: an edit that
 * would take the role away first fetches a fresh list, while a delete judges by the list its
 * caller already holds. Each operation builds its data object on the spot, and the callbacks
 * capture the reply by value, so nothing is kept between calls.
 */
#include "data/data_source/remote/managers_data/online_managers_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "data/data_source/remote/branches_data/online_branches_data.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/managers_data/online_managers_data.h"
#include "data/model/managers_texts.h"

#include <QJsonArray>

#include <exception>

namespace {

using SaveAnswer = StoreAnswer<ManagersRefusal>;

// A missing active flag counts as active, while a missing role is compared as empty text.
bool isActiveAdmin(const ManagersModel& m) {
    return m.userType.value_or(QString()) == ManagersModel::kAdmin && m.isActive.value_or(true);
}

// The shared last step of edit, reached directly or after the administrator check. An answer that
// is not accepted becomes unreachable with the status ofSave gives; the server's message is not
// passed on.
void sendEdit(const ManagersEntry& user, StoreReply<ManagersRefusal> reply) {
    OnlineManagersData(sharedCrudOr(reply.receiver()))
        .editData(OnlineManagersStore::editFields(user), reply.receiver(), [reply](const CrudResult& r) {
            if (!CrudOutcome::accepted(r)) return reply(SaveAnswer::unreachable(CrudOutcome::ofSave(r)));
            reply(SaveAnswer::done());
        });
}

}  // namespace

QList<ManagersModel> OnlineManagersStore::usersOf(const QJsonObject& reply) {
    return JsonRead::dataRecordsOf<ManagersModel>(reply);
}

// A user without an id is compared as empty text. With active administrators 1 and 2, exceptId 1
// gives true; once 2 is inactive it gives false, because 1 itself is left out.
bool OnlineManagersStore::hasOtherActiveAdmin(const QList<ManagersModel>& users, const QString& exceptId) {
    for (const ManagersModel& m : users)
        if (m.id.value_or(QString()) != exceptId && isActiveAdmin(m)) return true;
    return false;
}

// The password and branch_id are sent even when empty, unlike the password of an edit. The flags
// must stay between branch_id and is_active to keep the order.
Crud::FormFields OnlineManagersStore::addFields(const ManagersEntry& u) {
    Crud::FormFields f{{QStringLiteral("username"), u.userName},
                       {QStringLiteral("name"), u.name},
                       {QStringLiteral("password"), u.password},
                       {QStringLiteral("usertype"), u.userType},
                       {QStringLiteral("branch_id"), u.branchId.value_or(QString())}};
    f += u.flags;
    f.append({QStringLiteral("is_active"), u.active ? QStringLiteral("1") : QStringLiteral("0")});
    return f;
}

Crud::FormFields OnlineManagersStore::editFields(const ManagersEntry& u) {
    Crud::FormFields f{{QStringLiteral("id"), u.id}, {QStringLiteral("username"), u.userName}, {QStringLiteral("name"), u.name}};
    // An empty password leaves the key out altogether instead of sending empty text, so the
    // request carries no new password.
    if (!u.password.isEmpty()) f.append({QStringLiteral("password"), u.password});
    f.append({QStringLiteral("usertype"), u.userType});
    f.append({QStringLiteral("branch_id"), u.branchId.value_or(QString())});
    f += u.flags;
    f.append({QStringLiteral("is_active"), u.active ? QStringLiteral("1") : QStringLiteral("0")});
    return f;
}

void OnlineManagersStore::users(StoreReply<QList<ManagersModel>> reply) {
    using Answer = StoreAnswer<QList<ManagersModel>>;
    OnlineManagersData(sharedCrudOr(reply.receiver())).getData(reply.receiver(), [reply](const CrudResult& r) {
        const StatusRequest s = CrudOutcome::ofSave(r);
        if (s != StatusRequest::success) return reply(Answer::unreachable(s));
        QList<ManagersModel> users;
        try {
            users = usersOf(r.data);
        } catch (const std::exception&) {
            // One unreadable record refuses the whole list, so the caller never gets a shortened
            // list of users.
            return reply(Answer::refused({}));
        }
        reply(Answer::done(std::move(users)));
    });
}

void OnlineManagersStore::branchList(StoreReply<QList<BranchesModel>> reply) {
    using Answer = StoreAnswer<QList<BranchesModel>>;
    OnlineBranchesData(sharedCrudOr(reply.receiver())).getData(reply.receiver(), [reply](const CrudResult& r) {
        // The reply is called only with a list that was read; after a failed request, a data field
        // that is no array or a record that throws, it is not called, so a caller must not wait
        // for it.
        if (!CrudOutcome::accepted(r)) return;
        const QJsonValue data = r.data.value(QStringLiteral("data"));
        if (!data.isArray()) return;
        QList<BranchesModel> loaded;
        try {
            // Entries that are not objects are skipped, but an exception from one record drops the
            // whole list.
            for (const QJsonValue& v : data.toArray())
                if (v.isObject()) loaded.append(BranchesModel::fromJson(v.toObject().toVariantMap()));
        } catch (const std::exception&) {
            return;
        }
        reply(Answer::done(std::move(loaded)));
    });
}

void OnlineManagersStore::add(const ManagersEntry& user, StoreReply<ManagersRefusal> reply) {
    OnlineManagersData(sharedCrudOr(reply.receiver())).addData(addFields(user), reply.receiver(), [reply](const CrudResult& r) {
        // A failed request keeps its own status. After that the server's word decides: "fail" is a
        // refusal with the server's message, marked as a warning, and any other word that does not
        // mean success is reported as failure.
        if (!r.isSuccess()) return reply(SaveAnswer::unreachable(r.status));
        const QString status = CrudOutcome::word(r.data);
        if (CrudOutcome::meansSuccess(status)) return reply(SaveAnswer::done());
        if (status == QLatin1String("fail")) {
            SaveAnswer a = SaveAnswer::refused(r.data.value(QStringLiteral("message")).toString());
            a.value.warning = true;
            return reply(a);
        }
        reply(SaveAnswer::unreachable(StatusRequest::failure));
    });
}

void OnlineManagersStore::edit(const ManagersEntry& user, const ManagersModel& before, StoreReply<ManagersRefusal> reply) {
    // Only an active administrator who gets another role or is switched off needs the check.
    // Renaming one, or changing an inactive administrator, goes straight to the server.
    const bool demotes = isActiveAdmin(before) && (user.userType != ManagersModel::kAdmin || !user.active);
    if (!demotes) return sendEdit(user, reply);
    // The server keeps the users: ask it whether another active
    // administrator remains before this one loses the role.
    const QString id = before.id.value_or(QString());
    // The user and id are copied into the callback, because the references given to edit may be
    // gone when the list arrives.
    OnlineManagersData(sharedCrudOr(reply.receiver())).getData(reply.receiver(), [user, id, reply](const CrudResult& r) {
        if (!r.isSuccess()) return reply(SaveAnswer::unreachable(r.status));
        try {
            // The edited user is left out of the count, since the server's list still shows them
            // as an active administrator at this point.
            if (CrudOutcome::succeeded(r.data) && !hasOtherActiveAdmin(usersOf(r.data), id))
                return reply(SaveAnswer::refused(ManagersTexts::lastAdminMessage()));
        } catch (const std::exception&) {
            return reply(SaveAnswer::unreachable(StatusRequest::failure));
        }
        // Sent from inside the callback, so the edit cannot overtake the check.
        sendEdit(user, reply);
    });
}

void OnlineManagersStore::remove(const QString& id, const QList<ManagersModel>& loaded, StoreReply<> reply) {
    // This check runs before any request and knows only the loaded users, so its result is as
    // complete and as fresh as that list.
    for (const ManagersModel& m : loaded)
        if (m.id.value_or(QString()) == id && isActiveAdmin(m) && !hasOtherActiveAdmin(loaded, id))
            return reply(StoreAnswer<>::refused(ManagersTexts::lastAdminMessage()));
    OnlineManagersData(sharedCrudOr(reply.receiver()))
        .deleteData({{QStringLiteral("id"), id}}, reply.receiver(), [reply](const CrudResult& r) {
            if (CrudOutcome::accepted(r)) return reply(StoreAnswer<>::done());
            // The server's message is added on a second line only when the request itself went
            // through; otherwise the fixed text stands alone.
            const QString server = r.isSuccess() ? r.data.value(QStringLiteral("message")).toString() : QString();
            reply(StoreAnswer<>::refused(server.isEmpty() ? ManagersTexts::deleteFailedMessage()
                                                           : ManagersTexts::deleteFailedMessage() + QLatin1Char('\n') + server));
        });
}
