#pragma once

#include "core/table/kit_table_model.h"

#include <QHash>
#include <QList>
#include <QVariantMap>

// The closures of the history as the table's rows, each row made only when
// the view first draws it: a search that matches tens of thousands of
// closures costs what a screenful does.
class ClosuresHistoryRows : public KitTableModel {
    Q_OBJECT
public:
    // actions: the pair every row shows, each given the row's closure id.
    ClosuresHistoryRows(bool online, QList<TableAction> actions, QObject* parent = nullptr)
        : KitTableModel(parent), m_online(online), m_actions(std::move(actions)) {}

    // Shows this list; nothing happens when it is the list shown already.
    void setClosures(const QList<QVariantMap>& closures);
    // The rows again (the language changed).
    void rebuild();

    const TableRow* rowAt(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;

private:
    TableRow build(int row) const;

    bool m_online;
    QList<TableAction> m_actions;
    QList<QVariantMap> m_closures;
    mutable QHash<int, TableRow> m_built;
};
