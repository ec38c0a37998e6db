#pragma once

#include <QList>

#include <optional>

inline qint64 idValue(qint64 id) { return id; }
inline qint64 idValue(const std::optional<qint64>& id) { return id.value_or(0); }

// The numbers of a register's rows in their order (a list held or read as shown).
template <class Rows>
QList<qint64> idsOf(const Rows& rows) {
    QList<qint64> out;
    for (const auto& r : rows) out.append(idValue(r.id));
    return out;
}
