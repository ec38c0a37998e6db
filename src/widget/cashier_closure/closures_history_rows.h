#pragma once

#include "core/table/counted_rows_table_model.h"
#include "core/table/sql_paged_rows.h"

#include <QVariantMap>

// The closures of the history as the table's rows, each row made only when
// the view draws it from the listed closures: a search that matches tens of
// thousands of closures costs what a screenful does.
class ClosuresHistoryRows : public CountedRowsTableModel {
    Q_OBJECT
public:
    // actions: the pair every row shows, each given the row's closure id.
    ClosuresHistoryRows(bool online, QList<TableAction> actions, QObject* parent = nullptr)
        : CountedRowsTableModel(parent), m_online(online), m_actions(std::move(actions)) {}

    // Shows this list (which stays where it is, in the controller);
    // nothing happens when its version is the one shown already.
    void setClosures(const SqlPagedRows<QVariantMap>* closures, quint64 version);

private:
    TableRow build(int row) const;

    bool m_online;
    QList<TableAction> m_actions;
    const SqlPagedRows<QVariantMap>* m_closures = nullptr;
    quint64 m_version = 0;
};
