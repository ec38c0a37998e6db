#pragma once

#include "data/model/cart_items_model.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>

#include <functional>
#include <optional>

class BarcodeLineEditor;

// A barcode cart's lines as table rows: name, quantity, unit (when asked
// for), price, total and the operations. The selected row is drawn in the
// cart's own look, and the value being typed shows in its quantity or price
// cell ("..." until a digit comes).
class BarcodeLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Column { Name, Quantity, Unit, Price, Total, Operations, Number };
    using Lines = std::function<const QList<CartItemsModel>*()>;

    struct Look {
        QColor selectedBackground;
        std::optional<QColor> selectedText;
        QColor editedBackground;
        std::optional<QColor> editedText;
    };

    BarcodeLinesModel(Lines lines, const BarcodeLineEditor* editor, QObject* parent = nullptr);

    void setLook(const Look& look) { m_look = look; }
    // How a cart words its rows, where it differs from the till's: the
    // name, the price and total shown (before tax, say), the operations
    // cell, the name column's title and a leading "#" column.
    struct Texts {
        std::function<QString(const CartItemsModel&)> name;
        std::function<double(const CartItemsModel&)> price;
        std::function<double(const CartItemsModel&)> total;
        QString operations;
        QString nameTitle;
        bool numbered = false;
    };
    void setTexts(const Texts& texts);
    // Columns shown from the settings read at this draw.
    void setLayout(bool showUnits, bool showOperations);
    // The cart or the selection changed.
    void reload();
    // Only values changed (the selection, a typed digit, a quantity): the
    // rows are repainted, not laid out again. rows: how many there were.
    void repaintRows(int rows);
    // Only row's values changed: its cells alone are painted again.
    void repaintRow(int row);
    // Only row's amounts or the value typed in it changed (its selection and
    // name did not): its quantity, price and total cells are painted again.
    void repaintAmounts(int row);

    Column columnAt(int column) const { return m_columns.at(column); }
    int columnOf(Column c) const { return int(m_columns.indexOf(c)); }
    // The shares of the row's width, column by column.
    QList<int> shares() const;
    // 1 as "1.0", 2.5 as "2.5": always a decimal point, never trailing zeros.
    static QString quantityText(double quantity);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static constexpr int EditedRole = Qt::UserRole + 1;
    static constexpr int SelectedRole = Qt::UserRole + 2;

private:
    const QList<CartItemsModel>* lines() const { return m_lines ? m_lines() : nullptr; }

    Lines m_lines;
    const BarcodeLineEditor* m_editor;
    QList<Column> m_columns;
    Look m_look;
    Texts m_texts;
    bool m_showUnits = true;
    bool m_showOperations = false;
};
