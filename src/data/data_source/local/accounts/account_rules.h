#pragma once

#include "data/model/account_model.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The rules the account forms of both systems apply to a loaded chart, kept
// free of storage so the local and the online forms share them.
namespace AccountRules {

// The nature a type implies ("asset", "expense" -> "debit"; "liability",
// "equity", "revenue" -> "credit"); nothing for any other value.
std::optional<QString> natureForType(const QString& accountType);

// The level under a parent: 0 without one; the parent's level + 1 (a missing
// level counts 0); 1 when no account has that id.
qint64 levelUnder(std::optional<qint64> parentId, const QList<AccountModel>& accounts);

// The next free code: under a parent (step 100 / 10 / 1 by the parent's
// level 0 / 1 / 2+) after the highest numeric child code, else after the
// parent's own code; without a parent the highest top-level numeric code +
// 1000 (1000 when none). The first of 50 candidates no account uses; nothing
// when all are taken or no numeric base exists.
std::optional<QString> proposeCode(std::optional<qint64> parentId, const QList<AccountModel>& accounts);

// Ids of every account below `id`; stops at an id already seen, so a stored
// cycle cannot make it loop.
QSet<qint64> descendantIds(qint64 id, const QList<AccountModel>& accounts);

// The accounts an edited account may take as parent: every other account
// except its own descendants (which would close a cycle), in list order.
QList<AccountModel> parentCandidatesFor(qint64 editedId, const QList<AccountModel>& accounts);

// The ids met walking up from `parentId` through parent_id; ends at a top
// account, at an id no account has, or at an id already met.
QSet<qint64> ancestorIds(std::optional<qint64> parentId, const QList<AccountModel>& accounts);
// The same over an index built once for a whole chart (parentIndex), for
// callers that walk up from every account.
QHash<qint64, std::optional<qint64>> parentIndex(const QList<AccountModel>& accounts);
QSet<qint64> ancestorIds(std::optional<qint64> parentId, const QHash<qint64, std::optional<qint64>>& parentById);

}  // namespace AccountRules
