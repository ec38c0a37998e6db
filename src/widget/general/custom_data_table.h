#pragma once

#include <QStringList>
#include <QTableWidget>

#include <variant>

// One cell of a data table: a text, or an element the page made (buttons,
// icons, a chip). The table takes ownership of the elements.
using TableCell = std::variant<QString, QWidget*>;
using TableRow = QList<TableCell>;

// The kit's table: a navy header row (44 high, white bold text), every
// column as wide as its widest cell with any extra width shared among the
// columns, rows tinted navy and gold by turns, thin row lines, a light
// rounded border. No selection and no row clicks: actions sit in the cells.
// Columns run in the reading direction; the table scrolls sideways when it
// is wider than its place.
//
//   auto* t = new CustomDataTable({txt("37"), txt("38")}, {{name, QString::number(qty)}});
class CustomDataTable : public QTableWidget {
    Q_OBJECT
public:
    explicit CustomDataTable(const QStringList& columns = {}, const QList<TableRow>& rows = {},
                             QWidget* parent = nullptr);

    void setColumns(const QStringList& columns);
    void setRows(const QList<TableRow>& rows);
    QStringList columns() const { return m_columns; }
    // The text of a text cell ("" for an element cell).
    QString cellText(int row, int column) const;
    // The element of an element cell (nullptr for a text cell).
    QWidget* cellElement(int row, int column) const;

    static constexpr int kHeaderHeight = 44;
    static constexpr int kRadius = 10;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    void fitColumns();
    QStringList m_columns;
    bool m_fitting = false;
};
