#pragma once

#include <QPointer>

#include "controller/budgets/budget_form_controller.h"
#include "widget/general/form_lines_table_model.h"

// The entry form's budget lines as a table: number, account, center, period,
// amount and the remove cell. Rows are the controller's lines; edits go
// straight into them. The view makes an editor only for the cell being edited.
class BudgetLinesModel : public FormLinesTableModel {
    Q_OBJECT
public:
    enum Column { Number, Account, Center, Period, Amount, Remove, ColumnCount };

    explicit BudgetLinesModel(BudgetFormController* form, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Account and center take an id (null for none), period and amount a text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    BudgetFormController* form() const { return m_form; }

private:
    // Follows the controller: rows added or removed, texts changed.
    void sync();

    QPointer<BudgetFormController> m_form;
};
