#pragma once

#include "controller/journal/journal_entry_form.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class DateField;
class JournalLinesModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The manual entry form of either system: the entry's number, date and
// description; the lines table (model/view, one editor open at a time);
// the totals; the balance bar with "Add Line"; and Save, disabled while a
// save runs. The online form adds its branch picker above the bar.
class JournalEntryFormPage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool online = false;
        // The line removal of the system's controller (its refusal differs).
        std::function<void(int)> removeLine{};
        // Stands between the table and the balance bar (the branch picker).
        QWidget* branchPicker = nullptr;
    };
    JournalEntryFormPage(JournalEntryForm* form, Options options, QWidget* parent = nullptr);

    QLineEdit* numberField() const { return m_number; }
    DateField* dateField() const { return m_date; }
    QLineEdit* descriptionField() const { return m_description; }
    QTableView* linesView() const { return m_lines; }
    JournalLinesModel* linesModel() const { return m_model; }
    QLabel* totalDebitLabel() const { return m_totalDebit; }
    QLabel* totalCreditLabel() const { return m_totalCredit; }
    QLabel* balanceBar() const { return m_balance; }
    QPushButton* addLineButton() const { return m_addLine; }
    QPushButton* saveButton() const { return m_save; }
    // Whether the bar shows the balanced look.
    bool balanceBarIsGreen() const;

private:
    QWidget* buildHeaderCard();
    QWidget* buildLinesTable();
    QWidget* buildTotalsRow();
    void refresh();
    void fitTableHeight();

    QPointer<JournalEntryForm> m_form;
    Options m_o;
    QLineEdit* m_number = nullptr;
    DateField* m_date = nullptr;
    QLineEdit* m_description = nullptr;
    QTableView* m_lines = nullptr;
    JournalLinesModel* m_model = nullptr;
    QLabel* m_totalDebit = nullptr;
    QLabel* m_totalCredit = nullptr;
    QLabel* m_balance = nullptr;
    QWidget* m_balanceCurrency = nullptr;
    QPushButton* m_addLine = nullptr;
    QPushButton* m_save = nullptr;
};
