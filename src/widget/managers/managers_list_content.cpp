/*
 * Shows the users in a searchable table inside a status view, using only the calls it was given.
 * refresh() works in three steps: it passes on the status, rebuilds the rows if the loaded records
 * differ from the last ones, and then sets a filter for the records the search keeps. Typing in
 * the search field therefore changes the filter and leaves the rows alone.
 */
#include "widget/managers/managers_list_content.h"

#include "core/localization/my_translation.h"
#include "core/table/table_rows_model.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/managers/managers_table_rows.h"

#include <QSet>
#include <QVBoxLayout>

ManagersListContent::ManagersListContent(bool online, Calls calls, QWidget* parent)
    : QWidget(parent), m_online(online), m_calls(std::move(calls)) {
    m_list = new CustomTableViewScreen({.onSearch = m_calls.search,
                                        .onAdd = m_calls.add,
                                        .addButtonText = txt("26"),
                                        .showSearch = true,
                                        .showAddButton = true,
                                        .columns = ManagersTableRows::columns(online)});
    m_list->setObjectName(QStringLiteral("managersList"));
    m_view = new HandlingDataView(m_list, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    refresh();
}

// Each call may be unset; a default status or an empty list then takes its place.
void ManagersListContent::refresh() {
    m_view->setStatusRequest(m_calls.status ? m_calls.status() : StatusRequest::none);
    const QList<ManagersModel> loaded = m_calls.loaded ? m_calls.loaded() : QList<ManagersModel>{};
    QVariantList records;
    records.reserve(loaded.size());
    for (const ManagersModel& m : loaded) records.append(m.toJson());
    // Records are compared by their toJson() values, so only a difference that shows there
    // rebuilds the rows.
    if (records != m_rowsOf) {
        m_rowsOf = records;
        // The edit action hands over the whole record; the rows only carry its id.
        const auto edit = [loaded, f = m_calls.edit](const QString& id) {
            // The lambda holds its own copy of the list, so it stays valid after refresh()
            // returns. The first record with the id wins, and an unknown id does nothing.
            for (const ManagersModel& m : loaded)
                if (m.id.value_or(QString()) == id) {
                    if (f) f(m);
                    return;
                }
        };
        QList<TableRow> rows;
        rows.reserve(loaded.size());
        for (const ManagersModel& m : loaded) rows.append(ManagersTableRows::row(m, m_online, {edit, m_calls.remove}));
        m_list->setRows(std::move(rows));
    }
    const QList<ManagersModel> shown = m_calls.shown ? m_calls.shown() : QList<ManagersModel>{};
    // The shown records are a part of the loaded ones, so equal counts mean that nothing is left
    // out and the filter can go.
    if (shown.size() == loaded.size()) {
        m_list->table()->rowsModel()->setFilter({});
        return;
    }
    // With five records loaded and two shown, the set holds two ids and the other three rows are
    // hidden. The ids match the row keys that ManagersTableRows::row() sets.
    QSet<QString> keep;
    for (const ManagersModel& m : shown) keep.insert(m.id.value_or(QString()));
    m_list->table()->rowsModel()->setFilter([keep](const TableRow& r) { return keep.contains(r.key.toString()); });
}
