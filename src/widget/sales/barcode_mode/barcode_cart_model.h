#pragma once

#include <QAbstractTableModel>
#include <QPointer>

class BarcodeCartState;
class LocalSalesCartController;

// The barcode cart's lines as table rows: name, quantity, unit (while units
// are in use), price, total and, outside fixed-price mode, the operations.
// The selected row is highlighted and the value being typed shows in its
// quantity or price cell.
class BarcodeCartModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Column { Name, Quantity, Unit, Price, Total, Operations };

    BarcodeCartModel(LocalSalesCartController* cart, const BarcodeCartState* state, QObject* parent = nullptr);

    // Columns shown from the settings read at this draw.
    void setLayout(bool showUnits, bool showOperations);
    // The cart or the selection changed.
    void reload();

    Column columnAt(int column) const { return m_columns.at(column); }
    int columnOf(Column c) const { return int(m_columns.indexOf(c)); }
    // The shares of the row's width, column by column.
    QList<int> shares() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static constexpr int EditedRole = Qt::UserRole + 1;

private:
    QPointer<LocalSalesCartController> m_cart;
    const BarcodeCartState* m_state;
    QList<Column> m_columns;
};
