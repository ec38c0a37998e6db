#pragma once

#include "data/model/account_model.h"
#include "widget/general/record_tree_model.h"

#include <QList>

// The chart of accounts as a tree of rows for a QTreeView: one row per shown
// account, its sub-accounts below it. Built once per filter change from the
// controller's roots; nothing is a widget.
class AccountTreeModel : public RecordTreeModel<AccountModel> {
    Q_OBJECT
public:
    enum Column { CodeName = 0, Type, Nature, Kind, Balance, Actions, ColumnCount };
    enum Role { AccountIdRole = Qt::UserRole + 1, IsSystemRole, HasChildrenRole, BalanceRole };

    explicit AccountTreeModel(QObject* parent = nullptr) : RecordTreeModel(ColumnCount, parent) {}

    const AccountModel* account(const QModelIndex& index) const { return recordAt(index); }
    // The first row showing this code, searched through the whole tree.
    QModelIndex indexOfCode(const QString& code) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Two decimals, no grouping: "1250.50", "-80.00".
    static QString balanceText(double amount);

private:
    QVariant displayText(const AccountModel& a, int column) const;
};
