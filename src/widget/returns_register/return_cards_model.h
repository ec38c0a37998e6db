#pragma once

#include <QAbstractListModel>
#include <QPointer>

class ReturnsRegisterController;

// The shown returns of a register as a list of cards: one item per row of
// the controller's filtered list, each card's texts and colours as roles, so
// the delegate paints a card without owning a widget.
class ReturnCardsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,  // the return number (qint64)
        DateChipRole,               // created_at's date part
        InvoiceNumberRole,          // the returned invoice's number as text
        PartyRole,                  // customer / supplier name; null: no party line
        ItemsCountRole,
        ReasonRole,                 // empty: no reason line
        AmountRole,                 // final amount, two decimals
        RefundTextRole,
        RefundColorRole,
    };

    explicit ReturnCardsModel(ReturnsRegisterController* controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The date chip: created_at before its first blank or "T".
    static QString dateChip(const QString& createdAt);
    // Re-reads the controller's list when it was replaced since the last read.
    void reload();

private:
    QPointer<ReturnsRegisterController> m_c;
    quint64 m_version = ~quint64(0);
};
