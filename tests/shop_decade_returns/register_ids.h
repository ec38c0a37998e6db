#pragma once

#include <QList>

// The numbers of a register's rows in their order (a list held or read as shown).
template <class Rows>
QList<qint64> idsOf(const Rows& rows) {
    QList<qint64> out;
    for (const auto& r : rows) out.append(r.id);
    return out;
}
