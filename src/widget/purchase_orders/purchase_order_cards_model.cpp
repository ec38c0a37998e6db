/*
 * Offers the controller's orders as list rows without keeping a copy: rowCount and data read the
 * controller's list on each call. What is remembered is the list version, which reload compares to
 * decide whether views must start over. A replaced list therefore needs a reload call before the
 * views match it again. A destroyed controller leaves an empty model.
 */
#include "widget/purchase_orders/purchase_order_cards_model.h"

#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"

PurchaseOrderCardsModel::PurchaseOrderCardsModel(PurchaseOrdersViewController* controller, QObject* parent)
    : QAbstractListModel(parent), m_c(controller) {}

int PurchaseOrderCardsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_c) return 0;
    return int(m_c->orders.size());
}

void PurchaseOrderCardsModel::reload() {
    // The stored version starts at the largest quint64, so the first call resets unless the
    // controller reports that very number. With the controller gone the test is skipped and the
    // reset empties the views.
    if (m_c && m_c->listVersion() == m_version) return;
    beginResetModel();
    m_version = m_c ? m_c->listVersion() : 0;
    endResetModel();
}

// The order of the tests is the order of the buttons on the card. A draft that can be edited and
// cancelled but not converted gives print, edit, send, cancel, delete.
QStringList PurchaseOrderCardsModel::actionsOf(const QString& status, bool canEdit, bool canConvert, bool canCancel) {
    QStringList out{QStringLiteral("print")};
    if (canEdit) out.append(QStringLiteral("edit"));
    if (status == QLatin1String("draft")) out.append(QStringLiteral("send"));
    if (status == QLatin1String("sent")) out.append(QStringLiteral("confirm"));
    if (canConvert) out.append(QStringLiteral("convert"));
    if (canCancel) out.append(QStringLiteral("cancel"));
    if (status == QLatin1String("draft")) out.append(QStringLiteral("delete"));
    return out;
}

QVariant PurchaseOrderCardsModel::data(const QModelIndex& index, int role) const {
    // The list may have shrunk since the views were last reset, so a stale row gets an empty
    // variant.
    if (!m_c || !index.isValid() || index.row() >= m_c->orders.size()) return {};
    const PurchaseOrderModel& o = m_c->orders.at(index.row());
    switch (role) {
    case IdRole: return o.id ? QVariant(*o.id) : QVariant();
    case NumberRole: return o.orderNumber.value_or(QString());
    case SupplierRole:
        if (o.supplierName && !o.supplierName->isEmpty()) return *o.supplierName;
        return translateDatabase("بدون مورد", "No Supplier");
    case StatusTextRole: return o.statusName();
    case StatusColorRole: return PurchaseOrdersViewController::getStatusColor(o.status);
    case DateRole: return o.orderDate.value_or(QString());
    case SecondPlaceRole:
        if (m_c->isLocal()) return o.expectedDeliveryDate.value_or(QString());
        if (!o.branchId) return QString();
        return translateDatabase(o.branchNameAr.value_or(QString()), o.branchNameEn.value_or(QString()));
    case SecondIsBranchRole: return !m_c->isLocal();
    case AmountRole: return Money::text(o.finalAmount);
    case ActionsRole: return actionsOf(o.status, o.canEdit(), o.canConvertToInvoice(), o.canCancel());
    case Qt::AccessibleTextRole:
    case Qt::DisplayRole: return o.orderNumber.value_or(QString()) + QStringLiteral(" — ") + o.statusName();
    default: return {};
    }
}
