/*
 * Answers a tree view's questions about the shown cost centers, looking up each cell's node
 * through the index's internal id. The node's depth sets colour and weight, its active flag sets
 * the status cell, and its list of children decides the icon and whether Delete appears. The
 * action columns carry no text, only icon, ground and tooltip. The custom roles give the same
 * answer in every column, so a click handler can ask any cell of a row.
 */
#include "widget/cost_center/cost_center_tree_model.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"

#include <QBrush>
#include <QFont>
#include "core/constant/kit_palette.h"

bool CostCenterTreeModel::hasChildren(const QModelIndex& index) const {
    // An invalid index stands for the invisible root above the top-level centers.
    if (!index.isValid()) return !m_roots.isEmpty();
    // Children hang on column 0 only, the column in which QTreeView looks for branches.
    if (index.column() != 0) return false;
    return !m_nodes[int(index.internalId())].children.isEmpty();
}

// Walks m_nodes once per call and compares codes exactly. An unknown code gives an invalid index,
// which the caller must test for.
QModelIndex CostCenterTreeModel::indexOfCode(const QString& code) const {
    for (int i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].record.code == code) return nodeIndex(i);
    return {};
}

// Depth must be 0 or more. Depth 5 gives 5 % 4 = 1, so it shares blue with depth 1.
QColor CostCenterTreeModel::depthColor(int depth) {
    static const QColor colours[] = {KitPalette::navy, KitPalette::blue, KitPalette::green, KitPalette::gold};
    return colours[depth % 4];
}


QVariant CostCenterTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Node& n = m_nodes[int(index.internalId())];
    const CostCenterModel& c = n.record;
    // Only the value 1 is active; a missing flag counts as inactive.
    const bool active = c.is_active.value_or(0) == 1;
    // Judged by the nodes held here, so a center whose sub-centers are not shown is a leaf too.
    const bool leaf = n.children.isEmpty();
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (col) {
        case Center: {
            QString text = c.code + QStringLiteral("  ") + translateName(c.name_ar, c.name_en.value_or(QString()));
            // The manager adds a second line, so rows can hold one or two lines of text.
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
            return AppIcons::icon(AppIcon::BarChart, KitPalette::blue, 18);
        case Edit:
            return AppIcons::icon(AppIcon::Edit, KitPalette::navy, 18);
        case Delete:
            // The empty QVariant leaves the cell without an icon. Background and tooltip make the
            // same leaf test, and all three must agree or the cell would look half active.
            return leaf ? QVariant(AppIcons::icon(AppIcon::Delete, KitPalette::red, 18)) : QVariant();
        default:
            return {};
        }
    }
    case Qt::ForegroundRole:
        if (col == Center) return QBrush(depthColor(n.depth));
        if (col == Status) return QBrush(active ? KitPalette::green : KitPalette::red);
        return {};
    case Qt::BackgroundRole:
        if (col == Status) return QBrush(active ? KitPalette::paleGreen : KitPalette::paleRed);
        if (col == Report) return QBrush(KitPalette::withAlpha(KitPalette::blue, 26));
        if (col == Edit) return QBrush(KitPalette::withAlpha(KitPalette::navy, 26));
        if (col == Delete && leaf) return QBrush(KitPalette::withAlpha(KitPalette::red, 26));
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
        // AlignLeading follows the layout direction, so the text starts at the right in a
        // right-to-left layout.
        if (col == Center) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeading | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case CenterIdRole:
        // A center without an id gives an invalid QVariant, which stays distinct from an id of 0.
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
