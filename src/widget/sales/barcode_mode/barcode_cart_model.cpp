#include "widget/sales/barcode_mode/barcode_cart_model.h"

#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/barcode_mode/barcode_cart_state.h"

#include <QBrush>
#include <QFont>

BarcodeCartModel::BarcodeCartModel(LocalSalesCartController* cart, const BarcodeCartState* state, QObject* parent)
    : QAbstractTableModel(parent), m_cart(cart), m_state(state) {
    setLayout(true, false);
}

void BarcodeCartModel::setLayout(bool showUnits, bool showOperations) {
    QList<Column> columns{Column::Name, Column::Quantity};
    if (showUnits) columns.append(Column::Unit);
    columns << Column::Price << Column::Total;
    if (showOperations) columns.append(Column::Operations);
    if (columns == m_columns) return;
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

void BarcodeCartModel::reload() {
    beginResetModel();
    endResetModel();
}

QList<int> BarcodeCartModel::shares() const {
    QList<int> out;
    for (Column c : m_columns)
        out.append(c == Column::Name ? 3 : (c == Column::Unit || c == Column::Operations) ? 1 : 2);
    return out;
}

int BarcodeCartModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_cart ? 0 : int(m_cart->cartItems.size());
}

int BarcodeCartModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant BarcodeCartModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns.size()) return {};
    switch (m_columns.at(section)) {
    case Column::Name: return txt("219");
    case Column::Quantity: return txt("59");
    case Column::Unit: return translateDatabase("الوحدة", "Unit");
    case Column::Price: return txt("58");
    case Column::Total: return txt("189");
    case Column::Operations: return txt("252");
    }
    return {};
}

QVariant BarcodeCartModel::data(const QModelIndex& index, int role) const {
    if (!m_cart || !index.isValid() || index.row() >= m_cart->cartItems.size()) return {};
    const CartItemsModel& line = m_cart->cartItems.at(index.row());
    const Column column = m_columns.at(index.column());
    const bool selected = index.row() == m_state->selected();
    const bool edited = selected && ((column == Column::Quantity && m_state->mode() == BarcodeCartState::EditMode::Quantity) ||
                                     (column == Column::Price && m_state->mode() == BarcodeCartState::EditMode::Price));
    switch (role) {
    case Qt::DisplayRole:
        if (edited) return m_state->typed().isEmpty() ? QStringLiteral("...") : m_state->typed();
        switch (column) {
        case Column::Name:
            return translateDatabase(line.items.itemsNameAr.value_or(QString()), line.items.itemsNameEn.value_or(QString()));
        case Column::Quantity: {
            QString q = QString::number(line.quantity);
            if (!q.contains(QLatin1Char('.')) && !q.contains(QLatin1Char('e'))) q += QStringLiteral(".0");
            return q;
        }
        case Column::Unit: return line.unit && !line.unit->isEmpty() ? *line.unit : QStringLiteral("-");
        case Column::Price: return QString::number(line.price, 'f', 2);
        case Column::Total: return QString::number(line.price * line.quantity + line.addonsTotal, 'f', 2);
        case Column::Operations: return QStringLiteral("✎    🗑");
        }
        return {};
    case EditedRole: return edited;
    case Qt::BackgroundRole:
        if (edited) return QBrush(KitPalette::alpha(KitPalette::gold, 0.45));
        if (selected) return QBrush(KitPalette::alpha(KitPalette::gold, 0.25));
        return QBrush(index.row() % 2 ? KitPalette::cream : QColor(Qt::white));
    case Qt::FontRole:
        if (edited || selected) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        return int(column == Column::Name ? (Qt::AlignLeading | Qt::AlignVCenter) : Qt::AlignCenter);
    default:
        return {};
    }
}
