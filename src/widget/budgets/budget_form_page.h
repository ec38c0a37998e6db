#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class BranchSelectorWidget;
class BudgetFormController;
class BudgetLineRow;
class CustomTextForm;
class DateField;
class DropdownField;
class KitForm;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The page of any of the four budget forms. Add: the header card (name,
// fiscal year, type, dates, notes and, online for administrators, the
// branch), the lines card with "Add Line" and one row per line, and the
// save button. Edit: the header's name, dates, type and notes only. A blank
// name, year or date is marked "Required" under its field and nothing is saved.
class BudgetFormPage : public QWidget {
    Q_OBJECT
public:
    explicit BudgetFormPage(BudgetFormController* controller, QWidget* parent = nullptr);

    CustomTextForm* nameField() const { return m_name; }
    CustomTextForm* yearField() const { return m_year; }
    CustomTextForm* notesField() const { return m_notes; }
    DropdownField* typeField() const { return m_type; }
    DateField* startField() const { return m_start; }
    DateField* endField() const { return m_end; }
    QPushButton* addLineButton() const { return m_addLine; }
    QPushButton* saveButton() const { return m_save; }
    QLabel* emptyLines() const { return m_empty; }
    BranchSelectorWidget* branchSelector() const { return m_branch; }
    const QList<BudgetLineRow*>& lineRows() const { return m_rows; }

private:
    QWidget* buildLinesCard();
    void follow();

    QPointer<BudgetFormController> m_c;
    KitForm* m_form = nullptr;
    CustomTextForm* m_name = nullptr;
    CustomTextForm* m_year = nullptr;
    CustomTextForm* m_notes = nullptr;
    DropdownField* m_type = nullptr;
    DateField* m_start = nullptr;
    DateField* m_end = nullptr;
    BranchSelectorWidget* m_branch = nullptr;
    QPushButton* m_addLine = nullptr;
    QPushButton* m_save = nullptr;
    QLabel* m_empty = nullptr;
    QVBoxLayout* m_rowsBox = nullptr;
    QList<BudgetLineRow*> m_rows;
    // What the rows were built from: a change rebuilds them.
    qsizetype m_builtLines = -1, m_builtAccounts = -1, m_builtCenters = -1;
};
