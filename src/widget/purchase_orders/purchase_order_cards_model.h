#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>

class PurchaseOrdersViewController;

// The loaded orders of a purchase-order register as a list of cards: one
// item per order, its texts, colour and actions as roles, so the delegate
// paints a card without owning a widget.
class PurchaseOrderCardsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,  // the order id (qint64)
        NumberRole,                 // order_number, "" when missing
        SupplierRole,               // supplier name or "No Supplier"
        StatusTextRole,             // statusName
        StatusColorRole,            // QColor of the state
        DateRole,                   // order_date, "" when missing
        SecondPlaceRole,            // delivery date (local) or branch name (online); "" for none
        AmountRole,                 // final amount, two decimals
        ActionsRole,                // QStringList of action ids in their order
        SecondIsBranchRole,         // true when SecondPlaceRole names a branch
    };

    explicit PurchaseOrderCardsModel(PurchaseOrdersViewController* controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Re-reads the controller's list when it was replaced since the last read.
    void reload();

    // "print", "edit", "send", "confirm", "convert", "cancel", "delete":
    // those an order in that state offers, in this order.
    static QStringList actionsOf(const QString& status, bool canEdit, bool canConvert, bool canCancel);

private:
    QPointer<PurchaseOrdersViewController> m_c;
    quint64 m_version = ~quint64(0);
};
