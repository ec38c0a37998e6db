#pragma once

#include <QAbstractListModel>
#include <QPointer>

class ReturnEntryController;

// The found invoice's lines as rows, read from the entry controller each time
// it changes: the line, whether it is picked, and its return quantity.
class ReturnLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        LineIdRole = Qt::UserRole + 1,
        QuantityRole,
        UnitPriceRole,
        PickedRole,
        ReturnQuantityRole,
    };

    explicit ReturnLinesModel(ReturnEntryController* controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Re-reads the controller (the page calls it on every change).
    void refresh();

private:
    QPointer<ReturnEntryController> m_controller;
};
