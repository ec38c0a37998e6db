#include "widget/accounts/account_tree_model.h"

#include "controller/local_controller/accounts/accounts_tree_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"

#include <QBrush>
#include <QColor>

void AccountTreeModel::setRoots(const QList<AccountModel>& roots) {
    beginResetModel();
    m_nodes.clear();
    m_roots.clear();
    for (int i = 0; i < roots.size(); ++i) {
        m_roots.append(int(m_nodes.size()));
        addNode(roots[i], -1, i);
    }
    endResetModel();
}

void AccountTreeModel::addNode(const AccountModel& account, int parent, int row) {
    const int me = int(m_nodes.size());
    Node n;
    n.account = account;
    n.account.children.reset();
    n.parent = parent;
    n.row = row;
    m_nodes.append(std::move(n));
    if (!account.children) return;
    const QList<AccountModel>& kids = *account.children;
    for (int i = 0; i < kids.size(); ++i) {
        m_nodes[me].children.append(int(m_nodes.size()));
        addNode(kids[i], me, i);
    }
}

const AccountModel* AccountTreeModel::account(const QModelIndex& index) const {
    if (!index.isValid()) return nullptr;
    return &m_nodes[int(index.internalId())].account;
}

QModelIndex AccountTreeModel::indexOfCode(const QString& code) const {
    for (int i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].account.code.value_or(QString()) == code) return createIndex(m_nodes[i].row, 0, quintptr(i));
    return {};
}

QModelIndex AccountTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column < 0 || column >= ColumnCount || row < 0) return {};
    const QVector<int>& list = parent.isValid() ? m_nodes[int(parent.internalId())].children : m_roots;
    if (row >= list.size()) return {};
    return createIndex(row, column, quintptr(list[row]));
}

QModelIndex AccountTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    const int p = m_nodes[int(child.internalId())].parent;
    if (p < 0) return {};
    return createIndex(m_nodes[p].row, 0, quintptr(p));
}

int AccountTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return int(m_roots.size());
    if (parent.column() != 0) return 0;
    return int(m_nodes[int(parent.internalId())].children.size());
}

int AccountTreeModel::columnCount(const QModelIndex&) const { return ColumnCount; }

QString AccountTreeModel::balanceText(double amount) { return Money::text(amount); }

QVariant AccountTreeModel::displayText(const AccountModel& a, int column) const {
    switch (column) {
    case CodeName: {
        const QString name = translateDatabase(a.nameAr.value_or(QString()), a.nameEn.value_or(QString()));
        return a.code.value_or(QString()) + QStringLiteral("  ") + name;
    }
    case Type:
        return AccountsTreeController::getAccountTypeName(a.accountType.value_or(QString()));
    case Nature:
        return a.accountNature.value_or(QString()) == QLatin1String("debit") ? translateDatabase("مدين", "Debit")
                                                                            : translateDatabase("دائن", "Credit");
    case Kind:
        return a.isParent.value_or(0) == 1 ? translateDatabase("رئيسي", "Parent") : translateDatabase("نهائي", "Final");
    case Balance:
        // Only a final account shows its balance; a missing flag shows none.
        if (!a.isParent || *a.isParent != 0) return QString();
        return balanceText(a.currentBalance.value_or(0));
    case Actions:
        return a.isSystem.value_or(0) == 1 ? QStringLiteral("🔒") : QStringLiteral("⋮");
    default:
        return {};
    }
}

QVariant AccountTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Node& n = m_nodes[int(index.internalId())];
    const AccountModel& a = n.account;
    switch (role) {
    case Qt::DisplayRole:
        return displayText(a, index.column());
    case Qt::ForegroundRole:
        if (index.column() == Type) return QBrush(AccountsTreeController::getAccountTypeColor(a.accountType.value_or(QString())));
        if (index.column() == Nature)
            return QBrush(a.accountNature.value_or(QString()) == QLatin1String("debit") ? QColor(0x1F3A6E) : QColor(0xC9A84C));
        if (index.column() == Kind) return QBrush(a.isParent.value_or(0) == 1 ? QColor(0x2D5AA0) : QColor(0x8A9BB5));
        if (index.column() == Balance) return QBrush(a.currentBalance.value_or(0) < 0 ? QColor(0xC0392B) : QColor(0x3D6B2A));
        return {};
    case Qt::BackgroundRole:
        if (!n.children.isEmpty()) return QBrush(QColor(0x1F, 0x3A, 0x6E, 10));
        return {};
    case Qt::ToolTipRole:
        if (index.column() == Actions && a.isSystem.value_or(0) == 1)
            return translateDatabase("حساب نظامي محمي", "Protected system account");
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeading | Qt::AlignVCenter));
    case AccountIdRole:
        return a.id ? QVariant(*a.id) : QVariant();
    case IsSystemRole:
        return a.isSystem.value_or(0) == 1;
    case HasChildrenRole:
        return !n.children.isEmpty();
    case BalanceRole:
        return a.currentBalance.value_or(0);
    default:
        return {};
    }
}

QVariant AccountTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case CodeName:
        return translateDatabase("الحساب", "Account");
    case Type:
        return translateDatabase("النوع", "Type");
    case Nature:
        return translateDatabase("الطبيعة", "Nature");
    case Kind:
        return translateDatabase("المستوى", "Level");
    case Balance:
        return translateDatabase("الرصيد", "Balance");
    default:
        return QString();
    }
}
