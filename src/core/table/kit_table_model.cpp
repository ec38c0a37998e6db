/*
 * Answers the view's questions about headers, cell texts, tool tips and keys for any kit table.
 * Subclasses supply rowAt and rowCount; everything else here is built on those two. Cell reads go
 * from data through cellAt and rowOf to rowAt, and a null at any stage ends as an empty answer.
 */
#include "core/table/kit_table_model.h"

void KitTableModel::setColumns(const QStringList& columns) {
    // Setting the same headers again does nothing, which spares the view a reset.
    if (columns == m_columns) return;
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

QList<int> KitTableModel::sampleRows(int most) const {
    // The first rows and an even spread of the rest: enough to size the
    // columns, whatever the number of rows.
    const int n = rowCount();
    QList<int> sample;
    if (n <= most) {
        for (int r = 0; r < n; ++r) sample.append(r);
    } else {
        const int head = most / 2;
        for (int r = 0; r < head; ++r) sample.append(r);
        const int spread = most - head;
        // The spread ends exactly on the last row. With 100 rows and most 10, head is 5 and the
        // picks are 5 + 94 * i / 5: 23, 42, 61, 80, 99. The product is taken in 64 bits so that a
        // large row count cannot overflow it.
        for (int i = 1; i <= spread; ++i) sample.append(head + int(qint64(n - head - 1) * i / spread));
    }
    return sample;
}

// Walks the rows in order and returns the first match, so the cost grows with the row count, and a
// model that builds rows on demand builds them as the scan passes.
int KitTableModel::rowOfKey(const QVariant& key) const {
    for (int r = 0, n = rowCount(); r < n; ++r)
        if (const TableRow* row = rowAt(r); row && row->key == key) return r;
    return -1;
}

const TableRow* KitTableModel::rowOf(const QModelIndex& index) {
    // An index from another kind of model, such as a proxy, fails the cast and gives nullptr.
    const auto* model = qobject_cast<const KitTableModel*>(index.model());
    return model && index.isValid() ? model->rowAt(index.row()) : nullptr;
}

const TableCell* KitTableModel::cellAt(const QModelIndex& index) {
    const TableRow* row = rowOf(index);
    // A row may hold fewer cells than there are columns; the missing ones read as no cell.
    if (!row || index.column() >= row->cells.size()) return nullptr;
    return &row->cells[index.column()];
}

int KitTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant KitTableModel::data(const QModelIndex& index, int role) const {
    const TableCell* cell = cellAt(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        if (!cell) return QString();
        if (!cell->hasActions()) return cell->text;
        QStringList spoken;
        // A cell with actions is read out as their spoken texts, not as its own text.
        for (const TableAction& a : cell->actions) spoken.append(a.spokenText());
        return spoken.join(QStringLiteral(", "));
    }
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole: {
        if (!cell || !cell->hasActions()) return {};
        QStringList tips;
        for (const TableAction& a : cell->actions)
            if (!a.toolTip.isEmpty()) tips.append(a.toolTip);
        // Without any tip the answer is an invalid value rather than an empty text.
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(QStringLiteral(", ")));
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case KeyRole:
        if (const TableRow* row = rowOf(index)) return row->key;
        return {};
    default:
        return {};
    }
}

QVariant KitTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return m_columns[section];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags KitTableModel::flags(const QModelIndex& index) const {
    // Enabled but never selectable: the table has no selection, only a
    // keyboard cursor for its action cells.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
