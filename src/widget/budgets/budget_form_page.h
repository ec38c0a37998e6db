#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class BranchSelectorWidget;
class BudgetFormController;
class BudgetLinesModel;
class CustomTextForm;
class DateField;
class DropdownField;
class KitForm;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;

// The page of any of the four budget forms. Add: the header card (name,
// fiscal year, type, dates, notes and, online for administrators, the
// branch), the lines card with "Add Line" over a table of the lines, and the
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
    QTableView* linesTable() const { return m_lines; }
    BudgetLinesModel* linesModel() const { return m_linesModel; }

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
    QTableView* m_lines = nullptr;
    BudgetLinesModel* m_linesModel = nullptr;
};
