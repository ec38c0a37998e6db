#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QVector>

// A tree of records as rows for a QTreeView, built once from the roots a
// controller hands over (each record's optional `children` list below it);
// nothing is a widget. A node keeps its record without the children, its
// parent's node, its row under the parent and its depth; an index's
// internal id is its node. The derived model names the columns and says
// what each cell shows.
template <class Record>
class RecordTreeModel : public QAbstractItemModel {
public:
    RecordTreeModel(int columns, QObject* parent) : QAbstractItemModel(parent), m_columns(columns) {}

    void setRoots(const QList<Record>& roots) {
        beginResetModel();
        m_nodes.clear();
        m_roots.clear();
        for (int i = 0; i < roots.size(); ++i) {
            m_roots.append(int(m_nodes.size()));
            addNode(roots[i], -1, i, 0);
        }
        endResetModel();
    }
    int nodeCount() const { return int(m_nodes.size()); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (column < 0 || column >= m_columns || row < 0) return {};
        const QVector<int>& list = parent.isValid() ? m_nodes[int(parent.internalId())].children : m_roots;
        if (row >= list.size()) return {};
        return createIndex(row, column, quintptr(list[row]));
    }
    QModelIndex parent(const QModelIndex& child) const override {
        if (!child.isValid()) return {};
        const int p = m_nodes[int(child.internalId())].parent;
        if (p < 0) return {};
        return nodeIndex(p);
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        if (!parent.isValid()) return int(m_roots.size());
        if (parent.column() != 0) return 0;
        return int(m_nodes[int(parent.internalId())].children.size());
    }
    int columnCount(const QModelIndex& = {}) const override { return m_columns; }

protected:
    struct Node {
        Record record;  // without its children
        int parent = -1;
        int row = 0;
        int depth = 0;
        QVector<int> children;
    };

    const Record* recordAt(const QModelIndex& index) const {
        if (!index.isValid()) return nullptr;
        return &m_nodes[int(index.internalId())].record;
    }
    // The first column's index of a node.
    QModelIndex nodeIndex(int node) const { return createIndex(m_nodes[node].row, 0, quintptr(node)); }

    QVector<Node> m_nodes;
    QVector<int> m_roots;

private:
    void addNode(const Record& record, int parent, int row, int depth) {
        const int me = int(m_nodes.size());
        Node n;
        n.record = record;
        n.record.children.reset();
        n.parent = parent;
        n.row = row;
        n.depth = depth;
        m_nodes.append(std::move(n));
        if (!record.children) return;
        const QList<Record>& kids = *record.children;
        for (int i = 0; i < kids.size(); ++i) {
            m_nodes[me].children.append(int(m_nodes.size()));
            addNode(kids[i], me, i, depth + 1);
        }
    }

    int m_columns;
};
