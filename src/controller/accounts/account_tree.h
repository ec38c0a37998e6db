#pragma once

#include "data/model/account_model.h"

#include <QList>
#include <QString>

// The four filters of the chart-of-accounts screens.
struct AccountFilters {
    QString selectedType = QStringLiteral("all");
    QString searchQuery;
    bool showActiveOnly = true;
    bool showFinalOnly = false;
};

// Filtering and tree building of the chart of accounts, shared by the local
// and online tree screens. Cycles in stored parent links (older data, or a
// server that allowed one) never hang the walk: it stops at an id already seen.
class AccountTree {
public:
    static bool passes(const AccountModel& a, const AccountFilters& f, const QString& lowerQuery);
    // The accounts that pass every filter, in the given order.
    static QList<AccountModel> applyFilters(const QList<AccountModel>& accounts, const AccountFilters& f);
    // The top nodes with their children filled: the matches first in their
    // order, then the ancestors added to complete a chain, in chart order.
    // In final-only mode the matches themselves, flat.
    static QList<AccountModel> build(const QList<AccountModel>& accounts, const QList<AccountModel>& filtered,
                                     bool finalOnly);
};
