/*
 * Answers the view's questions about each account by turning one record into text, colours, flags
 * and alignment, chosen by column and role. An index carries the position of its node in m_nodes
 * as its internal id, so data() reaches the record directly. displayText() supplies the words and
 * data() adds everything else. The record's fields are optional, and a missing one yields an empty
 * string, a zero or an empty variant.
 */
#include "widget/accounts/account_tree_model.h"

#include "controller/accounts/accounts_tree_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"

#include <QBrush>
#include <QColor>
#include "core/constant/kit_palette.h"
#include "data/model/account_nature.h"

// A linear scan in m_nodes order. An account without a code compares as an empty string, and a
// code that matches nothing gives an invalid index, so callers test isValid().
QModelIndex AccountTreeModel::indexOfCode(const QString& code) const {
    for (int i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].record.code.value_or(QString()) == code) return nodeIndex(i);
    return {};
}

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
        return AccountNature::word(a.accountNature.value_or(QString()));
    case Kind:
        // A missing flag counts as 0 and reads as final, and the Kind colour below follows the
        // same rule.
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
    // There is no range check on the id, so the index must belong to the rows as they stand now,
    // not to rows from before a rebuild.
    const Node& n = m_nodes[int(index.internalId())];
    const AccountModel& a = n.record;
    switch (role) {
    case Qt::DisplayRole:
        return displayText(a, index.column());
    case Qt::ForegroundRole:
        if (index.column() == Type) return QBrush(AccountsTreeController::getAccountTypeColor(a.accountType.value_or(QString())));
        if (index.column() == Nature)
            return QBrush(a.accountNature.value_or(QString()) == QLatin1String("debit") ? KitPalette::navy : KitPalette::gold);
        if (index.column() == Kind) return QBrush(a.isParent.value_or(0) == 1 ? KitPalette::blue : KitPalette::grey);
        // Only a negative balance is red: -80 is red, while 0 and a missing balance are green.
        if (index.column() == Balance) return QBrush(a.currentBalance.value_or(0) < 0 ? KitPalette::red : KitPalette::green);
        return {};
    case Qt::BackgroundRole:
        // The tint follows the children present in the tree, not the isParent flag, so a parent
        // account with no rows below it stays plain.
        if (!n.children.isEmpty()) return QBrush(KitPalette::withAlpha(KitPalette::navy, 10));
        return {};
    case Qt::ToolTipRole:
        if (index.column() == Actions && a.isSystem.value_or(0) == 1)
            return translateDatabase("حساب نظامي محمي", "Protected system account");
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeading | Qt::AlignVCenter));
    case AccountIdRole:
        // A missing id gives an empty variant instead of 0, so it can't be mistaken for a real id.
        return a.id ? QVariant(*a.id) : QVariant();
    case IsSystemRole:
        return a.isSystem.value_or(0) == 1;
    case HasChildrenRole:
        return !n.children.isEmpty();
    case BalanceRole:
        // The raw number is given for parent accounts too, although their Balance cell is blank.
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
