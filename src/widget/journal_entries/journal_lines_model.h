#pragma once

#include "controller/journal/journal_entry_form.h"
#include "widget/general/form_lines_table_model.h"

#include <QPointer>


// The lines of a manual entry form as table rows. The rows are the form's
// lines; every edit goes to the form, and the form's changes come back as
// inserted rows (the automatic new line) or changed cells, so an editor that
// is open keeps its place while the totals follow each keystroke.
class JournalLinesModel : public FormLinesTableModel {
    Q_OBJECT
public:
    enum Column { Number, Account, Debit, Credit, CostCenter, Description, Action, ColumnCount };

    explicit JournalLinesModel(JournalEntryForm* form, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Account and cost center take an id; amounts and the note their text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    JournalEntryForm* form() const { return m_form; }
    // An amount as its field starts: the stored number, or empty for 0.
    static QString amountText(double value);

private:
    void sync();

    QPointer<JournalEntryForm> m_form;
};
