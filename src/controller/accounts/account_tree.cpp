/*
 * Filters a flat list of accounts and nests the matches under their ancestors, so that a hit deep
 * in the chart still shows its path. Take a chart 1 > 11 > 111 where only 111 matches: the climb
 * collects 11 and 1, they join the entries, and the result is the single root 1 holding 11 holding
 * 111.
 */
#include "controller/accounts/account_tree.h"

#include <QHash>
#include <QSet>

#include <functional>

// The query must already be in lower case, as applyFilters prepares it once for the whole list.
bool AccountTree::passes(const AccountModel& a, const AccountFilters& f, const QString& lowerQuery) {
    if (f.selectedType != QLatin1String("all") && a.accountType.value_or(QString()) != f.selectedType) return false;
    if (!lowerQuery.isEmpty()) {
        const bool hit = a.nameAr.value_or(QString()).toLower().contains(lowerQuery) ||
                         a.nameEn.value_or(QString()).toLower().contains(lowerQuery) ||
                         a.code.value_or(QString()).toLower().contains(lowerQuery);
        if (!hit) return false;
    }
    if (f.showActiveOnly && a.isActive.value_or(0) != 1) return false;
    // An account whose parent flag is missing is not taken as final, just as one without an active
    // flag is not taken as active above.
    if (f.showFinalOnly && (!a.isParent || *a.isParent != 0)) return false;
    return true;
}

QList<AccountModel> AccountTree::applyFilters(const QList<AccountModel>& accounts, const AccountFilters& f) {
    const QString q = f.searchQuery.toLower();
    QList<AccountModel> out;
    out.reserve(accounts.size());
    for (const AccountModel& a : accounts)
        if (passes(a, f, q)) out.append(a);
    return out;
}

QList<AccountModel> AccountTree::build(const QList<AccountModel>& accounts, const QList<AccountModel>& filtered,
                                       bool finalOnly) {
    // Final accounts are shown as a flat list, with no ancestors added.
    if (finalOnly) return filtered;

    QHash<qint64, int> chartIndex;
    chartIndex.reserve(accounts.size());
    // If an id occurs twice, the first record decides how the climb goes on.
    for (int i = 0; i < accounts.size(); ++i)
        if (accounts[i].id && !chartIndex.contains(*accounts[i].id)) chartIndex.insert(*accounts[i].id, i);

    QSet<qint64> ancestors;
    for (const AccountModel& a : filtered) {
        std::optional<qint64> p = a.parentId;
        // Stopping at an id already collected saves climbing a shared path twice and ends the loop
        // if parent links form a circle.
        while (p && !ancestors.contains(*p)) {
            ancestors.insert(*p);
            const auto it = chartIndex.constFind(*p);
            if (it == chartIndex.constEnd()) break;
            p = accounts[*it].parentId;
        }
    }

    // Insertion-ordered index: a second put of an id replaces the record in place.
    QList<const AccountModel*> entries;
    QHash<qint64, int> slotOf;
    entries.reserve(filtered.size() + ancestors.size());
    const auto put = [&](const AccountModel& a) {
        // Entries without an id are dropped, which is what allows the id to be read unchecked when
        // nodes are built.
        if (!a.id) return;
        const auto it = slotOf.constFind(*a.id);
        if (it != slotOf.constEnd()) {
            entries[*it] = &a;
            return;
        }
        slotOf.insert(*a.id, int(entries.size()));
        entries.append(&a);
    };
    // Matches go in first and set the order; an ancestor that also matched keeps its slot.
    for (const AccountModel& a : filtered) put(a);
    for (const AccountModel& a : accounts)
        if (a.id && ancestors.contains(*a.id)) put(a);

    QHash<qint64, QList<int>> childrenOf;
    QList<int> roots;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i]->parentId)
            childrenOf[*entries[i]->parentId].append(i);
        else
            roots.append(i);
    }

    QSet<int> placed;
    // Copies the record and fills its children depth first; siblings keep the order of entries.
    std::function<AccountModel(int)> node = [&](int slot) {
        placed.insert(slot);
        AccountModel m = *entries[slot];
        QList<AccountModel> kids;
        const QList<int> childSlots = childrenOf.value(*m.id);
        kids.reserve(childSlots.size());
        for (int c : childSlots)
            if (!placed.contains(c)) kids.append(node(c));
        m.children = std::move(kids);
        return m;
    };
    QList<AccountModel> out;
    out.reserve(roots.size());
    for (int r : roots) out.append(node(r));
    return out;
}
