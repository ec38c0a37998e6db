/*
 * Turns requests about local users into calls on LocalManagersData and its answers into store
 * replies. An entry passes through rowOf(), which makes the column map and hashes the password,
 * and the resulting int through saveAnswer(), which picks the refusal; the delete maps its codes
 * itself. Each call replies before it returns.
 */
#include "data/data_source/local/managers_data/local_managers_store.h"

#include "core/functions/password_hash.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/managers_data/local_managers_data.h"
#include "data/model/managers_texts.h"

namespace {

using SaveAnswer = StoreAnswer<ManagersRefusal>;

QVariantMap rowOf(const ManagersEntry& u) {
    QVariantMap row;
    // Flags go in first, so a flag with the key of a column named below is overwritten by that
    // column's value.
    for (const auto& [key, value] : u.flags) row.insert(key, value);
    if (!u.id.isEmpty()) row.insert(QStringLiteral("id"), u.id);
    row.insert(QStringLiteral("user_name"), u.userName);
    row.insert(QStringLiteral("name"), u.name);
    // An empty password leaves the key out; a hash of the empty text would replace the stored
    // password on an edit.
    if (!u.password.isEmpty()) row.insert(QStringLiteral("password"), PasswordHash::hash(u.password));
    row.insert(QStringLiteral("user_type"), u.userType);
    row.insert(QStringLiteral("is_active"), u.active ? QStringLiteral("1") : QStringLiteral("0"));
    return row;
}

SaveAnswer saveAnswer(int result) {
    if (result == LocalManagersData::kNameTaken) {
        SaveAnswer a = SaveAnswer::refused(txt("380"));
        a.value.dialogId = QStringLiteral("380");
        return a;
    }
    if (result == LocalManagersData::kLastAdmin) return SaveAnswer::refused(ManagersTexts::lastAdminMessage());
    // The two refusals are tested first because their codes are below 1 too; what remains is the
    // database error or an edit that matched no row.
    if (result < 1) return SaveAnswer::unreachable(StatusRequest::failure);
    return SaveAnswer::done();
}

}  // namespace

void LocalManagersStore::users(StoreReply<QList<ManagersModel>> reply) {
    const std::optional<QList<QVariantMap>> rows = LocalManagersData().getData();
    if (!rows) return reply(StoreAnswer<QList<ManagersModel>>::refused({}));
    QList<ManagersModel> out;
    for (const QVariantMap& row : *rows) out.append(ManagersModel::fromJson(row));
    reply(StoreAnswer<QList<ManagersModel>>::done(std::move(out)));
}

void LocalManagersStore::add(const ManagersEntry& user, StoreReply<ManagersRefusal> reply) {
    reply(saveAnswer(LocalManagersData().addData(rowOf(user))));
}

void LocalManagersStore::edit(const ManagersEntry& user, const ManagersModel&, StoreReply<ManagersRefusal> reply) {
    reply(saveAnswer(LocalManagersData().editData(rowOf(user))));
}

void LocalManagersStore::remove(const QString& id, const QList<ManagersModel>&, StoreReply<> reply) {
    const int changedRows = LocalManagersData().deleteData(id);
    if (changedRows == LocalManagersData::kLastAdmin) return reply(StoreAnswer<>::refused(ManagersTexts::lastAdminMessage()));
    if (changedRows < 1) return reply(StoreAnswer<>::refused(ManagersTexts::deleteFailedMessage()));
    reply(StoreAnswer<>::done());
}
