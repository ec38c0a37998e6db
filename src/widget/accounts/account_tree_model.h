#pragma once

#include "data/model/account_model.h"

#include <QAbstractItemModel>
#include <QList>
#include <QVector>

// The chart of accounts as a tree of rows for a QTreeView: one row per shown
// account, its sub-accounts below it. Built once per filter change from the
// controller's roots; nothing is a widget.
class AccountTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { CodeName = 0, Type, Nature, Kind, Balance, Actions, ColumnCount };
    enum Role { AccountIdRole = Qt::UserRole + 1, IsSystemRole, HasChildrenRole, BalanceRole };

    explicit AccountTreeModel(QObject* parent = nullptr) : QAbstractItemModel(parent) {}

    void setRoots(const QList<AccountModel>& roots);
    const AccountModel* account(const QModelIndex& index) const;
    // The first row showing this code, searched through the whole tree.
    QModelIndex indexOfCode(const QString& code) const;
    int nodeCount() const { return int(m_nodes.size()); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Two decimals, no grouping: "1250.50", "-80.00".
    static QString balanceText(double amount);

private:
    struct Node {
        AccountModel account;  // without its children
        int parent = -1;
        int row = 0;
        QVector<int> children;
    };
    void addNode(const AccountModel& account, int parent, int row);
    QVariant displayText(const AccountModel& a, int column) const;

    QVector<Node> m_nodes;
    QVector<int> m_roots;
};
