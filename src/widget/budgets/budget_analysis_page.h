#pragma once

#include <QPointer>
#include <QWidget>

class BudgetAnalysisControllerImp;
using BudgetAnalysisController = BudgetAnalysisControllerImp;
class CustomDataTable;
class HandlingDataView;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

// One budget's period, either system: the control bar (the budget's name,
// the period, "Update Actual", print), the four totals, and the lines with
// their variance under the load status. Rows are data.
class BudgetAnalysisPage : public QWidget {
    Q_OBJECT
public:
    explicit BudgetAnalysisPage(BudgetAnalysisController* controller, QWidget* parent = nullptr);

    enum Column { Code, Account, Center, Budgeted, Actual, Variance, Ratio };

    QLabel* nameChip() const { return m_name; }
    QComboBox* periodCombo() const { return m_period; }
    QPushButton* updateButton() const { return m_update; }
    QPushButton* printButton() const { return m_print; }
    QWidget* printSpinner() const { return m_spinner; }
    // The four totals as shown: budgeted, actual, variance, ratio.
    QLabel* totalLabel(int i) const { return m_totals[i]; }
    QLabel* linesBadge() const { return m_badge; }
    QLabel* noLines() const { return m_noLines; }
    CustomDataTable* table() const { return m_table; }
    HandlingDataView* dataView() const { return m_view; }

private:
    void follow();
    void followPrinting(bool printing);

    QPointer<BudgetAnalysisController> m_c;
    QLabel* m_name = nullptr;
    QComboBox* m_period = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_print = nullptr;
    QWidget* m_spinner = nullptr;
    QLabel* m_totals[4] = {};
    QLabel* m_badge = nullptr;
    QLabel* m_noLines = nullptr;
    QStackedWidget* m_stack = nullptr;
    CustomDataTable* m_table = nullptr;
    HandlingDataView* m_view = nullptr;
};
