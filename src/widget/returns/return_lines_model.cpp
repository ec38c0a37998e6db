/*
 * Answers the view straight from the entry controller and keeps no copy of the lines, so refresh()
 * must follow every change there for the view to notice.
 */
#include "widget/returns/return_lines_model.h"

#include "controller/returns/return_entry_controller.h"

ReturnLinesModel::ReturnLinesModel(ReturnEntryController* controller, QObject* parent)
    : QAbstractListModel(parent), m_controller(controller) {}

int ReturnLinesModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_controller) return 0;
    return int(m_controller->invoiceItems().size());
}

QVariant ReturnLinesModel::data(const QModelIndex& index, int role) const {
    // The row is checked against the present list, since an index may date from before it shrank.
    if (!m_controller || !index.isValid() || index.row() >= m_controller->invoiceItems().size()) return {};
    const ReturnInvoiceLine& line = m_controller->invoiceItems().at(index.row());
    // Null while the line is not picked; its return quantity then reads as 0.
    const ReturnInvoiceItemModel* picked = m_controller->returnItem(line.id);
    switch (role) {
    case Qt::DisplayRole: return line.productName;
    case LineIdRole: return line.id;
    case QuantityRole: return line.quantity;
    case UnitPriceRole: return line.unitPrice;
    case PickedRole: return picked != nullptr;
    case ReturnQuantityRole: return picked ? picked->quantity : 0.0;
    default: return {};
    }
}

void ReturnLinesModel::refresh() {
    // Picking changes a card's height, so the view lays the rows out again.
    beginResetModel();
    endResetModel();
}
