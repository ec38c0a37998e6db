#pragma once

#include "core/table/kit_table_model.h"
#include "core/table/table_rows_model.h"
#include "widget/general/table_header_view.h"

#include <QImage>
#include <QStringList>
#include <QTableView>

#include <functional>

class TableCellDelegate;

// The kit's table: a navy header row (44 high, white bold text), every
// column as wide as its widest cell with any extra width shared among the
// columns, rows tinted navy and gold by turns, thin row lines, a light
// rounded border. No selection; actions sit in the cells (a click beside
// them opens the row only where a page asks, setRowTapped).
// Columns run in the reading direction; the table scrolls sideways when it
// is wider than its place.
//
// Rows are data (TableRow: a key and TableCells), painted by one delegate,
// so 100,000 rows cost what 20 visible ones do and the table never holds a
// widget per row. Column widths and the row height come from the header and
// a bounded sample of the rows. A page hands it the list it holds, or, for a
// register that grows without end, a SqlPagedTableModel that reads pages as
// the user scrolls:
//
//   auto* t = new CustomDataTable({txt("37"), txt("38"), ""});
//   t->setRows(rows);                                  // QList<TableRow>
//   t->rowsModel()->filterByText(query);               // narrows the held rows in memory
//   t->showModel(new SqlPagedTableModel(db, {...}));   // a register, read lazily
class CustomDataTable : public QTableView {
    Q_OBJECT
public:
    explicit CustomDataTable(const QStringList& columns = {}, QList<TableRow> rows = {},
                             QWidget* parent = nullptr);

    void setColumns(const QStringList& columns);
    QStringList columns() const { return m_columns; }
    // The rows of a list the page holds; shows the held list again when the
    // table showed a register.
    void setRows(QList<TableRow> rows);
    // The held list, for filtering in memory.
    TableRowsModel* rowsModel() const { return m_rows; }
    // Shows the page's own model (a lazily paged register); the table keeps
    // it and gives it its columns.
    void showModel(KitTableModel* model);
    KitTableModel* tableModel() const { return m_model; }
    // Extra width goes to the columns in these proportions (equal shares
    // when not set); no column gets narrower than its content.
    void setColumnWeights(const QList<double>& weights);
    // When the contents are wider than the table, this column gives up the
    // difference (down to kElasticMinWidth; its text is cut with an
    // ellipsis), so the other columns, actions included, stay in view.
    void setElasticColumn(int column);
    static constexpr int kElasticMinWidth = 80;

    int rowCount() const { return m_model->rowCount(); }
    // The kit's no-results state: with no row to show, the table draws a
    // search icon and this text in its middle. Empty (the default): nothing.
    void setNoResultsText(const QString& text);
    QString noResultsText() const { return m_noResultsText; }
    bool showsNoResults() const { return !m_noResultsText.isEmpty() && rowCount() == 0; }
    const TableRow* rowAt(int row) const { return m_model->rowAt(row); }
    // The text of a cell (a badge over actions included; "" for actions alone).
    QString cellText(int row, int column) const;
    // Where an action of a cell sits, in viewport coordinates.
    QRect actionRect(const QModelIndex& index, int action) const;
    // Where actions' pictures (TableAction::picture) come from; the table
    // paints again when one arrives (call pictureArrived()).
    void setPictureSource(std::function<QImage(const QString& name, const QSize& size)> source);
    void pictureArrived();
    // What a click on a row beside its actions does (nothing when not set):
    // gets the row's key.
    void setRowTapped(std::function<void(const QVariant& key)> tapped) { m_rowTapped = std::move(tapped); }

    static constexpr int kHeaderHeight = TableHeaderView::kHeight;
    static constexpr int kRadius = TableHeaderView::kRadius;
    // Rows measured for the column widths and the row height.
    static constexpr int kSampleRows = 80;

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void attach(KitTableModel* model);
    void measureAll();
    void measureRows(const QList<int>& rows);
    void fitColumns();
    int oneLineHeight() const;

    QStringList m_columns;
    TableRowsModel* m_rows;
    KitTableModel* m_model = nullptr;
    TableCellDelegate* m_delegate;
    std::function<void(const QVariant& key)> m_rowTapped;
    QList<double> m_weights;
    int m_elastic = -1;
    QList<int> m_intrinsic;
    int m_rowHeight = 0;
    bool m_fitting = false;
    QString m_noResultsText;
};
