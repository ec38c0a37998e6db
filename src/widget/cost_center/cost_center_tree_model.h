#pragma once

#include "data/model/cost_center_model.h"
#include "widget/general/record_tree_model.h"

#include <QColor>
#include <QList>

// The cost-center tree as rows for a QTreeView: one row per shown center,
// its sub-centers below it; the report, edit and delete actions are cells
// (Delete only on rows without shown sub-rows). Nothing is a widget.
class CostCenterTreeModel : public RecordTreeModel<CostCenterModel> {
    Q_OBJECT
public:
    enum Column { Center = 0, Status, Report, Edit, Delete, ColumnCount };
    enum Role { CenterIdRole = Qt::UserRole + 1, HasChildrenRole, DepthRole };

    explicit CostCenterTreeModel(QObject* parent = nullptr) : RecordTreeModel(ColumnCount, parent) {}

    const CostCenterModel* center(const QModelIndex& index) const { return recordAt(index); }
    bool hasChildren(const QModelIndex& index) const override;
    // The first row showing this code, searched through the whole tree.
    QModelIndex indexOfCode(const QString& code) const;

    // The colour of a depth: #1F3A6E, #2D5AA0, #3D6B2A, #C9A84C, repeating.
    static QColor depthColor(int depth);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
