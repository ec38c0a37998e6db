#pragma once

#include "data/model/cost_center_model.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The local cost_centers table on the one SqliteService connection. Rows are
// maps of column name to value; every value is bound. Refusals are
// CostCenterRefusal, database errors SqlRunner::Error.
class LocalCostCentersData {
public:
    // Every center, ordered by code (text order).
    QVariantList getData() const;
    // getData's rows read straight into records (the tree's load); a value
    // of an unexpected kind is read by CostCenterModel::fromJson's rules.
    QList<CostCenterModel> getRecords() const;
    // The centers whose is_active is 1, ordered by code.
    QVariantList getActiveCostCenters() const;
    // Refuses a code already in use (compared exactly); the new row's id.
    qint64 addData(const QVariantMap& row) const;
    // `row` holds "id" and the columns to write; stamps updated_at. Refuses a
    // code of another center and a parent that is the center itself or one
    // of its sub-centers. The number of rows changed.
    int editData(const QVariantMap& row) const;
    // Refuses a center with sub-centers or one that journal lines or
    // allocation rows name; a budget line's foreign key refuses it in the
    // database. The number of rows deleted.
    int deleteData(const QString& id) const;

    // The center and everything below it, following parent_id links among
    // the given rows; a loop in the links ends the walk.
    static QSet<qint64> subtreeOf(const QVariantList& rows, qint64 id);

    static QString codeTakenText();
    static QString parentLoopText();
    static QString hasChildrenText();
    static QString inUseText();
};
