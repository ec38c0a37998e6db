/*
 * Keeps the row count of a form's table in step with the form's lines and supplies the look of the
 * delete cell. The texts of the cells are left to the subclass, which views ask again after each
 * followLines().
 */
#include "widget/general/form_lines_table_model.h"

#include "core/localization/my_translation.h"

#include <QColor>
#include "core/constant/kit_palette.h"

FormLinesTableModel::FormLinesTableModel(int columns, int lines, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columns), m_rows(lines) {}

int FormLinesTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int FormLinesTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columns; }

void FormLinesTableModel::followLines(int lines) {
    if (lines > m_rows) {
        // The last row is inclusive: going from 3 lines to 5 inserts rows 3 to 4.
        beginInsertRows({}, m_rows, lines - 1);
        m_rows = lines;
        endInsertRows();
    } else if (lines < m_rows) {
        beginResetModel();
        m_rows = lines;
        endResetModel();
    }
    // Without rows there is no valid corner index to report.
    if (m_rows > 0) Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
}

QVariant FormLinesTableModel::deleteCellData(int role) {
    switch (role) {
    case Qt::DisplayRole: return QStringLiteral("🗑");
    case Qt::ForegroundRole: return KitPalette::red;
    case Qt::ToolTipRole: return translateDatabase("حذف", "Delete");
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return {};
    }
}
