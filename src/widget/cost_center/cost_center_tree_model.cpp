#include "widget/cost_center/cost_center_tree_model.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"

#include <QBrush>
#include <QFont>

bool CostCenterTreeModel::hasChildren(const QModelIndex& index) const {
    if (!index.isValid()) return !m_roots.isEmpty();
    if (index.column() != 0) return false;
    return !m_nodes[int(index.internalId())].children.isEmpty();
}

QModelIndex CostCenterTreeModel::indexOfCode(const QString& code) const {
    for (int i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].record.code == code) return nodeIndex(i);
    return {};
}

QColor CostCenterTreeModel::depthColor(int depth) {
    static const QColor colours[] = {QColor(0x1F3A6E), QColor(0x2D5AA0), QColor(0x3D6B2A), QColor(0xC9A84C)};
    return colours[depth % 4];
}


QVariant CostCenterTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Node& n = m_nodes[int(index.internalId())];
    const CostCenterModel& c = n.record;
    const bool active = c.is_active.value_or(0) == 1;
    const bool leaf = n.children.isEmpty();
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (col) {
        case Center: {
            QString text = c.code + QStringLiteral("  ") + translateName(c.name_ar, c.name_en.value_or(QString()));
            if (c.manager_name && !c.manager_name->isEmpty())
                text += QStringLiteral("\n") + translateDatabase("المدير", "Manager") + QStringLiteral(": ") + *c.manager_name;
            return text;
        }
        case Status:
            return active ? translateDatabase("نشط", "Active") : translateDatabase("غير نشط", "Inactive");
        default:
            return {};
        }
    case Qt::DecorationRole: {
        const QColor tint = depthColor(n.depth);
        switch (col) {
        case Center:
            return AppIcons::icon(leaf ? AppIcon::Target : AppIcon::AccountTree, tint, 20);
        case Report:
            return AppIcons::icon(AppIcon::BarChart, QColor(0x2D5AA0), 18);
        case Edit:
            return AppIcons::icon(AppIcon::Edit, QColor(0x1F3A6E), 18);
        case Delete:
            return leaf ? QVariant(AppIcons::icon(AppIcon::Delete, QColor(0xC0392B), 18)) : QVariant();
        default:
            return {};
        }
    }
    case Qt::ForegroundRole:
        if (col == Center) return QBrush(depthColor(n.depth));
        if (col == Status) return QBrush(active ? QColor(0x3D6B2A) : QColor(0xC0392B));
        return {};
    case Qt::BackgroundRole:
        if (col == Status) return QBrush(active ? QColor(0xE8F5E0) : QColor(0xFDEDED));
        if (col == Report) return QBrush(QColor(0x2D, 0x5A, 0xA0, 26));
        if (col == Edit) return QBrush(QColor(0x1F, 0x3A, 0x6E, 26));
        if (col == Delete && leaf) return QBrush(QColor(0xC0, 0x39, 0x2B, 26));
        return {};
    case Qt::FontRole:
        if (col == Center && n.depth == 0) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::ToolTipRole:
        if (col == Report) return translateDatabase("تقرير المركز", "Center Report");
        if (col == Edit) return translateDatabase("تعديل", "Edit");
        if (col == Delete && leaf) return translateDatabase("حذف", "Delete");
        return {};
    case Qt::TextAlignmentRole:
        if (col == Center) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeading | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case CenterIdRole:
        return c.id ? QVariant(*c.id) : QVariant();
    case HasChildrenRole:
        return !leaf;
    case DepthRole:
        return n.depth;
    default:
        return {};
    }
}

QVariant CostCenterTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Center:
        return translateDatabase("المركز", "Center");
    case Status:
        return translateDatabase("الحالة", "Status");
    default:
        return QString();
    }
}
