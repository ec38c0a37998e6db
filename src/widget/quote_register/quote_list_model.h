#pragma once

#include <QAbstractListModel>
#include <QPointer>

#include "controller/quote_register/quote_register_controller.h"

// The register's shown quotations for a list view: one row per quotation of
// the controller's filtered list, read when drawn. Reset on every change of
// the controller.
class QuoteListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,       // the customer, or "Unknown customer"
        DateRole,       // the date display
        AmountRole,     // the final amount with two decimals
        ConvertedRole,  // bool
        SelectedRole,   // bool: the highlighted tile
    };

    explicit QuoteListModel(QuoteRegisterController* controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void reload();

private:
    QPointer<QuoteRegisterController> m_c;
};
