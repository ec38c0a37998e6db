#include "widget/barcode_cart/barcode_lines_model.h"

#include "core/localization/my_translation.h"
#include "widget/barcode_cart/barcode_line_editor.h"
#include "widget/general/kit_palette.h"

#include <QBrush>
#include <QFont>

BarcodeLinesModel::BarcodeLinesModel(Lines lines, const BarcodeLineEditor* editor, QObject* parent)
    : QAbstractTableModel(parent),
      m_lines(std::move(lines)),
      m_editor(editor),
      m_look{.selectedBackground = KitPalette::alpha(KitPalette::gold, 0.25),
             .selectedText = std::nullopt,
             .editedBackground = KitPalette::alpha(KitPalette::gold, 0.45),
             .editedText = std::nullopt} {
    setLayout(true, false);
}

void BarcodeLinesModel::setTexts(const Texts& texts) {
    beginResetModel();
    m_texts = texts;
    endResetModel();
    setLayout(m_showUnits, m_showOperations);
}

void BarcodeLinesModel::setLayout(bool showUnits, bool showOperations) {
    m_showUnits = showUnits;
    m_showOperations = showOperations;
    QList<Column> columns;
    if (m_texts.numbered) columns.append(Column::Number);
    columns << Column::Name << Column::Quantity;
    if (showUnits) columns.append(Column::Unit);
    columns << Column::Price << Column::Total;
    if (showOperations) columns.append(Column::Operations);
    if (columns == m_columns) return;
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

void BarcodeLinesModel::reload() {
    beginResetModel();
    endResetModel();
}

void BarcodeLinesModel::repaintRows(int rows) {
    if (rows != rowCount()) {
        reload();
        return;
    }
    if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
}

void BarcodeLinesModel::repaintRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    // Cell by cell: a view repaints a single changed cell's rectangle, but
    // the whole viewport for a range.
    for (int c = 0; c < columnCount(); ++c) {
        const QModelIndex i = index(row, c);
        emit dataChanged(i, i);
    }
}

void BarcodeLinesModel::repaintAmounts(int row) {
    if (row < 0 || row >= rowCount()) return;
    for (Column c : {Column::Quantity, Column::Price, Column::Total}) {
        const int column = columnOf(c);
        if (column < 0) continue;
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i);
    }
}

QList<int> BarcodeLinesModel::shares() const {
    QList<int> out;
    for (Column c : m_columns)
        out.append(c == Column::Name ? 3 : (c == Column::Unit || c == Column::Operations || c == Column::Number) ? 1 : 2);
    return out;
}

QString BarcodeLinesModel::quantityText(double quantity) {
    QString q = QString::number(quantity);
    if (!q.contains(QLatin1Char('.')) && !q.contains(QLatin1Char('e'))) q += QStringLiteral(".0");
    return q;
}

int BarcodeLinesModel::rowCount(const QModelIndex& parent) const {
    const QList<CartItemsModel>* l = lines();
    return parent.isValid() || !l ? 0 : int(l->size());
}

int BarcodeLinesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant BarcodeLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size()) return {};
    const Column column = m_columns.at(section);
    if (role == Qt::TextAlignmentRole)
        return int(column == Column::Name ? (Qt::AlignLeading | Qt::AlignVCenter) : Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    switch (column) {
    case Column::Number: return QStringLiteral("#");
    case Column::Name: return m_texts.nameTitle.isEmpty() ? txt("219") : m_texts.nameTitle;
    case Column::Quantity: return txt("59");
    case Column::Unit: return translateDatabase("الوحدة", "Unit");
    case Column::Price: return txt("58");
    case Column::Total: return txt("189");
    case Column::Operations: return txt("252");
    }
    return {};
}

QVariant BarcodeLinesModel::data(const QModelIndex& index, int role) const {
    const QList<CartItemsModel>* l = lines();
    if (!l || !index.isValid() || index.row() >= l->size()) return {};
    const CartItemsModel& line = l->at(index.row());
    const Column column = m_columns.at(index.column());
    const bool selected = index.row() == m_editor->selected();
    const bool edited =
        selected && ((column == Column::Quantity && m_editor->mode() == BarcodeLineEditor::EditMode::Quantity) ||
                     (column == Column::Price && m_editor->mode() == BarcodeLineEditor::EditMode::Price));
    switch (role) {
    case Qt::DisplayRole:
        if (edited) return m_editor->typed().isEmpty() ? QStringLiteral("...") : m_editor->typed();
        switch (column) {
        case Column::Number: return QString::number(index.row() + 1);
        case Column::Name:
            if (m_texts.name) return m_texts.name(line);
            return translateDatabase(line.items.itemsNameAr.value_or(QString()), line.items.itemsNameEn.value_or(QString()));
        case Column::Quantity: return quantityText(line.quantity);
        case Column::Unit: return line.unit && !line.unit->isEmpty() ? *line.unit : QStringLiteral("-");
        case Column::Price: return QString::number(m_texts.price ? m_texts.price(line) : line.price, 'f', 2);
        case Column::Total:
            return QString::number(m_texts.total ? m_texts.total(line) : line.price * line.quantity + line.addonsTotal,
                                   'f', 2);
        case Column::Operations:
            return m_texts.operations.isEmpty() ? QStringLiteral("✎    🗑") : m_texts.operations;
        }
        return {};
    case EditedRole: return edited;
    case SelectedRole: return selected;
    case Qt::BackgroundRole:
        if (edited) return QBrush(m_look.editedBackground);
        if (selected) return QBrush(m_look.selectedBackground);
        return QBrush(index.row() % 2 ? KitPalette::cream : QColor(Qt::white));
    case Qt::ForegroundRole:
        if (edited && m_look.editedText) return QBrush(*m_look.editedText);
        if (selected && m_look.selectedText) return QBrush(*m_look.selectedText);
        return {};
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
