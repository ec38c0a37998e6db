#pragma once

#include "core/table/kit_table_model.h"

#include <functional>
#include <unordered_map>

// A kit table over rows that are counted, not held: the view asks for the
// rows it paints and only those are built (a SqlPagedRows register of a
// million entries shows its first screen after a count and one page). Built
// rows are kept until a few pages' worth are, then built again as asked.
//
//   auto* m = new CountedRowsTableModel;
//   m->setRows(c->shownCount(), [c](int i) { return TableRow{...c->shownAt(i)...}; });
//   table->showModel(m);
class CountedRowsTableModel : public KitTableModel {
    Q_OBJECT
public:
    using Build = std::function<TableRow(int row)>;
    static constexpr int kKeptRows = 1000;

    using KitTableModel::KitTableModel;

    // A new count and builder: the view starts over (a model reset).
    void setRows(int count, Build build);
    // The rows built again as the view asks (what they show was read since):
    // the view keeps its place.
    void rebuild();

    const TableRow* rowAt(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    // The first rows only: a spread over the count would read a page for each.
    QList<int> sampleRows(int most) const override;

private:
    int m_count = 0;
    Build m_build;
    // Node storage: a row handed out stays where it is while others are added.
    mutable std::unordered_map<int, TableRow> m_built;
};
