#pragma once

#include "data/model/inventory_report_item_model.h"
#include "data/model/inventory_report_model.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

// The history dialog's two panes: the chosen count and its lines. Lines are
// fetched asynchronously, so an answer for a count the user has since left
// is dropped rather than shown (or printed) under the new one.
class InventoryHistoryState : public QObject {
    Q_OBJECT
public:
    using LoadFn = std::function<void(qint64 reportId, std::function<void(QList<InventoryReportItemModel>)> done)>;

    explicit InventoryHistoryState(LoadFn load, QObject* parent = nullptr) : QObject(parent), m_load(std::move(load)) {}

    // Choosing a count empties the search and asks for its lines.
    void choose(const InventoryReportModel& report);
    const std::optional<InventoryReportModel>& chosen() const { return m_chosen; }
    const QList<InventoryReportItemModel>& lines() const { return m_lines; }
    bool loadingLines() const { return m_loading; }
    QString search() const { return m_search; }
    void setSearch(const QString& text);
    // The lines whose code or either name holds the search, lower-cased, in
    // the loaded order; the department is not searched.
    QList<InventoryReportItemModel> shownLines() const;

Q_SIGNALS:
    void changed();

private:
    LoadFn m_load;
    std::optional<InventoryReportModel> m_chosen;
    QList<InventoryReportItemModel> m_lines;
    QString m_search;
    quint64 m_request = 0;
    bool m_loading = false;
};
