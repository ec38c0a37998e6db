/*
 * Tracks the chosen count through its load: choose() clears the pane and numbers the request, and
 * only the answer bearing the latest number fills it.
 */
#include "controller/warehouse_vouchers/inventory_history_state.h"

#include <QDebug>
#include <QPointer>

#include <exception>

void InventoryHistoryState::setSearch(const QString& text) {
    m_search = text;
    emit changed();
}

void InventoryHistoryState::choose(const InventoryReportModel& report) {
    m_chosen = report;
    m_lines.clear();
    m_search.clear();
    m_loading = true;
    // Choosing A takes number 1, then B number 2; A's late answer carries 1 and is dropped.
    // Choosing the same count twice is told apart too, which its id could not do.
    const quint64 request = ++m_request;
    emit changed();
    if (!m_load) return;
    // Becomes null if this object is destroyed before the answer comes.
    QPointer<InventoryHistoryState> self(this);
    const auto arrive = [self, request](QList<InventoryReportItemModel> lines) {
        if (!self || request != self->m_request) return;  // another count was chosen meanwhile
        self->m_lines = std::move(lines);
        self->m_loading = false;
        emit self->changed();
    };
    try {
        m_load(report.id, arrive);
    } catch (const std::exception& e) {
        // A count whose lines cannot be read shows as one without lines
        // (nothing to print) rather than a spinner that never ends.
        qDebug() << "inventory count lines not read:" << e.what();
        arrive({});
    }
}

// Filters on each call, so new lines or search text need no rebuild.
QList<InventoryReportItemModel> InventoryHistoryState::shownLines() const {
    const QString q = m_search.toLower();
    if (q.isEmpty()) return m_lines;
    QList<InventoryReportItemModel> shown;
    for (const InventoryReportItemModel& l : m_lines)
        if (l.code.toLower().contains(q) || l.nameAr.toLower().contains(q) || l.nameEn.toLower().contains(q))
            shown.append(l);
    return shown;
}
