#pragma once

#include "data/model/cost_center_model.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QList>
#include <QVector>

// The cost-center tree as rows for a QTreeView: one row per shown center,
// its sub-centers below it; the report, edit and delete actions are cells
// (Delete only on rows without shown sub-rows). Nothing is a widget.
class CostCenterTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { Center = 0, Status, Report, Edit, Delete, ColumnCount };
    enum Role { CenterIdRole = Qt::UserRole + 1, HasChildrenRole, DepthRole };

    explicit CostCenterTreeModel(QObject* parent = nullptr) : QAbstractItemModel(parent) {}

    void setRoots(const QList<CostCenterModel>& roots);
    const CostCenterModel* center(const QModelIndex& index) const;
    bool hasChildren(const QModelIndex& index) const override;
    // The first row showing this code, searched through the whole tree.
    QModelIndex indexOfCode(const QString& code) const;
    int nodeCount() const { return int(m_nodes.size()); }

    // The colour of a depth: #1F3A6E, #2D5AA0, #3D6B2A, #C9A84C, repeating.
    static QColor depthColor(int depth);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Node {
        CostCenterModel center;  // without its children
        int parent = -1;
        int row = 0;
        int depth = 0;
        QVector<int> children;
    };
    void addNode(const CostCenterModel& center, int parent, int row, int depth);

    QVector<Node> m_nodes;
    QVector<int> m_roots;
};
