/*
 * Holds the chosen inventory report and its search text, and fills in the report's lines through a
 * load callback.
 */
#include "controller/local_controller/warehouse_vouchers/inventory_history_state.h"

#include <QPointer>

void InventoryHistoryState::setSearch(const QString& text) {
    m_search = text;
    emit changed();
}

void InventoryHistoryState::choose(const InventoryReportModel& report) {
    m_chosen = report;
    // Emptied before the load, so the previous report's lines do not stand under the new choice.
    m_lines.clear();
    m_search.clear();
    m_loading = true;
    // Choosing A (1) and then B (2) leaves m_request at 2, so A's late answer, still carrying 1,
    // is dropped.
    const quint64 request = ++m_request;
    emit changed();
    if (!m_load) return;
    QPointer<InventoryHistoryState> self(this);
    m_load(report.id, [self, request](QList<InventoryReportItemModel> lines) {
        if (!self || request != self->m_request) return;  // another count was chosen meanwhile
        self->m_lines = std::move(lines);
        self->m_loading = false;
        emit self->changed();
    });
}
