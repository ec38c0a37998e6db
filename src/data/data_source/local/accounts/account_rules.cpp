/*
 * Answers questions about the account tree from a flat list in which each account names its parent
 * by id. Going down, descendantIds turns those links into a map of children, and the parent
 * choices are what it leaves over. Going up, ancestorIds follows an index from id to parent.
 * Nothing is kept between calls, so an answer is only as current as the list passed in.
 */
#include "data/data_source/local/accounts/account_rules.h"

#include <QHash>

namespace AccountRules {

namespace {

// Points into the caller's list, so the result is good only while that list is unchanged.
const AccountModel* accountWithId(qint64 id, const QList<AccountModel>& accounts) {
    for (const AccountModel& a : accounts)
        if (a.id && *a.id == id) return &a;
    return nullptr;
}

// A code such as "11-A" gives nothing: it never counts towards the highest code.
std::optional<qint64> wholeCode(const std::optional<QString>& code) {
    if (!code) return std::nullopt;
    bool ok = false;
    const qint64 v = code->toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

constexpr int kCodeCandidates = 50;

}  // namespace

std::optional<QString> natureForType(const QString& accountType) {
    if (accountType == QLatin1String("asset") || accountType == QLatin1String("expense")) return QStringLiteral("debit");
    if (accountType == QLatin1String("liability") || accountType == QLatin1String("equity") ||
        accountType == QLatin1String("revenue"))
        return QStringLiteral("credit");
    return std::nullopt;
}

qint64 levelUnder(std::optional<qint64> parentId, const QList<AccountModel>& accounts) {
    if (!parentId) return 0;
    const AccountModel* parent = accountWithId(*parentId, accounts);
    if (!parent) return 1;
    return parent->level.value_or(0) + 1;
}

std::optional<QString> proposeCode(std::optional<qint64> parentId, const QList<AccountModel>& accounts) {
    qint64 first = 0;
    qint64 step = 0;
    if (!parentId) {
        step = 1000;
        std::optional<qint64> highest;
        for (const AccountModel& a : accounts) {
            if (a.level.value_or(0) != 0) continue;
            if (const auto v = wholeCode(a.code)) highest = highest ? std::max(*highest, *v) : *v;
        }
        first = highest ? *highest + step : 1000;
    } else {
        const AccountModel* parent = accountWithId(*parentId, accounts);
        const qint64 parentLevel = parent ? parent->level.value_or(0) : 0;
        // Under a level 1 parent coded 1100 the step is 10: with no children the first candidate
        // is 1110, with a highest child of 1130 it is 1140, and if any account already has 1140 it
        // is 1150.
        step = parentLevel <= 0 ? 100 : parentLevel == 1 ? 10 : 1;
        std::optional<qint64> base;
        for (const AccountModel& a : accounts) {
            if (!a.parentId || *a.parentId != *parentId) continue;
            if (const auto v = wholeCode(a.code)) base = base ? std::max(*base, *v) : *v;
        }
        // Numeric child codes win even when the parent itself is not in the list.
        if (!base && parent) base = wholeCode(parent->code);
        if (!base) return std::nullopt;
        first = *base + step;
    }
    QSet<QString> used;
    for (const AccountModel& a : accounts)
        if (a.code) used.insert(*a.code);
    for (int i = 0; i < kCodeCandidates; ++i) {
        const QString candidate = QString::number(first + i * step);
        if (!used.contains(candidate)) return candidate;
    }
    return std::nullopt;
}

QSet<qint64> descendantIds(qint64 id, const QList<AccountModel>& accounts) {
    QHash<qint64, QList<qint64>> children;
    for (const AccountModel& a : accounts)
        if (a.id && a.parentId) children[*a.parentId].append(*a.id);
    QSet<qint64> out;
    QList<qint64> queue{id};
    // Walks by index because the queue grows inside the loop, which would invalidate iterators.
    for (int i = 0; i < queue.size(); ++i)
        for (qint64 child : children.value(queue.at(i)))
            if (child != id && !out.contains(child)) {
                out.insert(child);
                queue.append(child);
            }
    return out;
}

QList<AccountModel> parentCandidatesFor(qint64 editedId, const QList<AccountModel>& accounts) {
    const QSet<qint64> below = descendantIds(editedId, accounts);
    QList<AccountModel> out;
    for (const AccountModel& a : accounts)
        if (a.id && *a.id != editedId && !below.contains(*a.id)) out.append(a);
    return out;
}

QSet<qint64> ancestorIds(std::optional<qint64> parentId, const QList<AccountModel>& accounts) {
    return ancestorIds(parentId, parentIndex(accounts));
}

QHash<qint64, std::optional<qint64>> parentIndex(const QList<AccountModel>& accounts) {
    QHash<qint64, std::optional<qint64>> out;
    out.reserve(accounts.size());
    // The first account with an id wins, as in accountWithId.
    for (const AccountModel& a : accounts)
        if (a.id && !out.contains(*a.id)) out.insert(*a.id, a.parentId);
    return out;
}

QSet<qint64> ancestorIds(std::optional<qint64> parentId, const QHash<qint64, std::optional<qint64>>& parentById) {
    QSet<qint64> out;
    while (parentId && !out.contains(*parentId)) {
        // Added before the lookup, so an id that no account has is still in the result.
        out.insert(*parentId);
        const auto found = parentById.constFind(*parentId);
        if (found == parentById.cend()) break;
        parentId = *found;
    }
    return out;
}

}  // namespace AccountRules
