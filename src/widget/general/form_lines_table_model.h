#pragma once

#include <QAbstractTableModel>

// A table whose rows are the lines of an entry form. A subclass tells the
// line count to followLines() whenever its form changes: lines added at the
// end come in as inserted rows, so an editor that is open keeps its place
// while the totals follow each keystroke; fewer lines (only through a line's
// delete cell, with no editor open) reset the rows. Every cell is then told
// it changed, for the texts the form worked out again.
class FormLinesTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;

protected:
    FormLinesTableModel(int columns, int lines, QObject* parent);

    // A line's delete cell: a red bin, centred, with its tooltip.
    static QVariant deleteCellData(int role);

    void followLines(int lines);

private:
    const int m_columns;
    int m_rows = 0;
};
