/*
 * Keeps the chart of accounts: reads it by code order, and adds, edits and deletes single accounts
 * under the rules that hold the tree together. Adding and editing first refuse unknown keys, then
 * look for another holder of the code, and build their SQL from the fixed column list. Tree
 * questions go through subtreeOf, which editData uses both to refuse a looping parent and to
 * renumber levels, and which getDescendantIds returns without depths. Broken rules are thrown as
 * AccountRefusal, while a code already taken comes back as -1.
 */
#include "core/functions/app_clock.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "data/data_source/local/accounts/local_accounts_sql.h"
#include "data/data_source/local/local_row_columns.h"
#include "core/functions/json_read.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

// The columns a caller's map may write; its keys only choose among them, so
// no outside text ever becomes part of a statement.
const QStringList& accountWritableColumns() {
    // "id" is left out because it picks the row in the WHERE clause and is not a column to be set.
    static const QStringList list = {
        QStringLiteral("code"),           QStringLiteral("name_ar"),         QStringLiteral("name_en"),
        QStringLiteral("parent_id"),      QStringLiteral("level"),           QStringLiteral("account_type"),
        QStringLiteral("account_nature"), QStringLiteral("is_parent"),       QStringLiteral("is_system"),
        QStringLiteral("allow_manual_entry"), QStringLiteral("is_active"),   QStringLiteral("opening_balance"),
        QStringLiteral("current_balance"), QStringLiteral("description"),    QStringLiteral("created_at"),
        QStringLiteral("updated_at"),
    };
    return list;
}

// Throws on the first key that is neither "id" nor a writable column, so a misspelt key stops the
// save instead of being dropped silently.
void refuseUnknownAccountKeys(const QVariantMap& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.key() != QLatin1String("id") && !accountWritableColumns().contains(it.key()))
            throw SqlRunner::Error(QStringLiteral("unknown column of accounts: ") + it.key());
}

// Goes through text, so 12, "12" and " 12 " all give 12. Null and text that is not a whole number
// both give nullopt, which callers read as no parent.
std::optional<qint64> idOrNone(const QVariant& v) {
    if (JsonRead::isNull(v)) return std::nullopt;
    bool ok = false;
    const qint64 id = v.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// parent_id of every account: the chart is a few hundred rows, so walking it
// in memory is cheaper than a recursive statement and cannot loop on a
// cycle an older file may already hold.
QHash<qint64, QList<qint64>> childrenByParent() {
    QHash<qint64, QList<qint64>> out;
    for (const QVariant& r : LocalAccountsSql::rows(QStringLiteral("SELECT id, parent_id FROM accounts ORDER BY code"))) {
        const QVariantMap m = r.toMap();
        // Accounts without a parent get no entry here, so the roots of the chart are not listed
        // under any key.
        if (const auto parent = idOrNone(m.value(QStringLiteral("parent_id"))))
            out[*parent].append(m.value(QStringLiteral("id")).toLongLong());
    }
    return out;
}

// The subtree below `id`, parents before their children, each with its depth
// below `id` (1 for a child).
QList<QPair<qint64, int>> subtreeOf(qint64 id) {
    const QHash<qint64, QList<qint64>> children = childrenByParent();
    QList<QPair<qint64, int>> out;
    // The start counts as seen, so a stored cycle such as 5 -> 8 -> 5 ends after 8 and the account
    // is never reported as its own descendant.
    QSet<qint64> seen{id};
    QList<QPair<qint64, int>> queue{{id, 0}};
    // Breadth first: the list grows while it is walked, so the loop needs an index and a fresh
    // size() each round. With 2 under 1 and 3 under 2, the walk from 1 gives (2, 1) and then (3,
    // 2).
    for (int i = 0; i < queue.size(); ++i) {
        // The pair is copied out, because the appends below may move the list's storage.
        const auto [node, depth] = queue.at(i);
        for (qint64 child : children.value(node)) {
            if (seen.contains(child)) continue;
            seen.insert(child);
            queue.append({child, depth + 1});
            out.append({child, depth + 1});
        }
    }
    return out;
}

QString accountNowText() { return AppClock::now().toString(Qt::ISODateWithMs); }

}  // namespace

QVariantList LocalAccountsData::getData() const {
    return LocalAccountsSql::rows(QStringLiteral("SELECT * FROM accounts ORDER BY code ASC"));
}

std::optional<QVariantMap> LocalAccountsData::getAccountByCode(const QString& code) const {
    return LocalAccountsSql::firstRow(QStringLiteral("SELECT * FROM accounts WHERE code = ? LIMIT 1"), {code});
}

std::optional<QVariantMap> LocalAccountsData::getAccountById(qint64 id) const {
    return LocalAccountsSql::firstRow(QStringLiteral("SELECT * FROM accounts WHERE id = ? LIMIT 1"), {id});
}

// Returns the insert's result, or -1 without writing when the code already belongs to an account.
qint64 LocalAccountsData::addData(const QVariantMap& row) const {
    refuseUnknownAccountKeys(row);
    if (getAccountByCode(row.value(QStringLiteral("code")).toString())) return -1;
    const LocalRowColumns written = LocalRowColumns::of(row, accountWritableColumns());
    return LocalAccountsSql::insert(written.insertOrDefaultSql(QStringLiteral("accounts")), written.values);
}

// Returns the number of rows changed, or -1 when another account holds the new code. An id that
// matches no account skips the system and parent checks, and the UPDATE then finds no row to
// change.
int LocalAccountsData::editData(const QVariantMap& given) const {
    refuseUnknownAccountKeys(given);
    QVariantMap values = given;
    const QVariant idValue = values.value(QStringLiteral("id"));
    const auto stored = LocalAccountsSql::firstRow(
        QStringLiteral("SELECT code, account_type, account_nature, is_system, parent_id, level FROM accounts "
                       "WHERE id = ? LIMIT 1"),
        {idValue});

    // On a system account these three fields may be sent back unchanged, as a form that submits
    // every field does. Only a value that differs from the stored one is refused.
    if (stored && JsonRead::parsedIntegerOr(*stored, QStringLiteral("is_system"), 0) == 1) {
        for (const char* key : {"code", "account_type", "account_nature"}) {
            const QString k = QLatin1String(key);
            const QVariant v = values.value(k);
            if (JsonRead::isNull(v)) continue;
            if (v.toString() != stored->value(k).toString())
                throw AccountRefusal(QStringLiteral("لا يمكن تغيير رمز أو نوع أو طبيعة حساب نظامي"));
        }
    }

    if (values.contains(QStringLiteral("code"))) {
        // The account's own code is no conflict. The ids are compared as text, so an id given as 7
        // or as "7" matches the stored 7.
        const auto holder = getAccountByCode(values.value(QStringLiteral("code")).toString());
        if (holder && holder->value(QStringLiteral("id")).toString() != idValue.toString()) return -1;
    }

    // A parent below the account itself would close a loop that no walk up
    // the tree could leave.
    const qint64 id = idValue.toLongLong();
    const bool parentGiven = values.contains(QStringLiteral("parent_id"));
    const auto newParent = idOrNone(values.value(QStringLiteral("parent_id")));
    QList<QPair<qint64, int>> subtree;
    if (stored) {
        // Read before the write and still right after it, since moving the account changes neither
        // its descendants nor their depth below it.
        subtree = subtreeOf(id);
        if (parentGiven && newParent) {
            bool below = *newParent == id;
            for (const auto& node : subtree) below = below || node.first == *newParent;
            if (below) throw AccountRefusal(QStringLiteral("لا يمكن نقل الحساب تحت نفسه أو تحت أحد حساباته الفرعية"));
        }
    }

    // Replaces any updated_at the caller sent, and leaves at least one column to set even when the
    // map holds nothing but the id.
    values.insert(QStringLiteral("updated_at"), accountNowText());
    const LocalRowColumns written = LocalRowColumns::of(values, accountWritableColumns());
    const QStringList sets = written.assignments();
    QVariantList bound = written.values;
    // The id goes last because its placeholder follows those of the SET list.
    bound.append(idValue);

    return LocalAccountsSql::inUnit([&] {
        const int changed =
            LocalAccountsSql::write(QStringLiteral("UPDATE accounts SET %1 WHERE id = ?").arg(sets.join(QStringLiteral(", "))), bound);
        // The sub-accounts' stored levels follow the account's new place.
        if (changed > 0 && !subtree.isEmpty()) {
            // Read back after the update, because the caller may have left the level out. If the
            // account now stands at level 2, its children get 3 and its grandchildren 4.
            const auto level = LocalAccountsSql::firstRow(QStringLiteral("SELECT level FROM accounts WHERE id = ?"), {id});
            const qint64 base = level ? JsonRead::parsedIntegerOr(*level, QStringLiteral("level"), 0) : 0;
            // IS NOT compares null safely: a row with no level yet is filled in, and one already
            // at the right level is not rewritten.
            for (const auto& [node, depth] : subtree)
                LocalAccountsSql::write(QStringLiteral("UPDATE accounts SET level = ? WHERE id = ? AND level IS NOT ?"),
                                        {base + depth, node, base + depth});
        }
        return changed;
    });
}

QList<qint64> LocalAccountsData::getDescendantIds(qint64 id) const {
    QList<qint64> out;
    for (const auto& node : subtreeOf(id)) out.append(node.first);
    return out;
}

// Three refusals come before the delete: a system account, one with sub-accounts, and one that
// journal lines refer to. Deleting either of the last two would leave rows pointing at a missing
// account. Returns the number of rows deleted.
int LocalAccountsData::deleteData(const QString& id) const {
    return LocalAccountsSql::inUnit([&] {
        const auto row = LocalAccountsSql::firstRow(QStringLiteral("SELECT is_system FROM accounts WHERE id = ? LIMIT 1"), {id});
        if (row && JsonRead::parsedIntegerOr(*row, QStringLiteral("is_system"), 0) == 1)
            throw AccountRefusal(translateDatabase(QStringLiteral("لا يمكن حذف حساب نظام"), QStringLiteral("A system account cannot be deleted")));
        if (LocalAccountsSql::firstRow(QStringLiteral("SELECT 1 FROM accounts WHERE parent_id = ? LIMIT 1"), {id.toLongLong()}))
            throw AccountRefusal(translateDatabase(QStringLiteral("لا يمكن حذف حساب يحتوي على حسابات فرعية"), QStringLiteral("An account that has sub-accounts cannot be deleted")));
        if (LocalAccountsSql::firstRow(QStringLiteral("SELECT 1 FROM journal_entry_lines WHERE account_id = ? LIMIT 1"), {id}))
            throw AccountRefusal(translateDatabase(QStringLiteral("لا يمكن حذف حساب مستخدم في قيود يومية"), QStringLiteral("An account used in journal entries cannot be deleted")));
        const int deleted = LocalAccountsSql::write(QStringLiteral("DELETE FROM accounts WHERE id = ?"), {id});
        return deleted;
    });
}
