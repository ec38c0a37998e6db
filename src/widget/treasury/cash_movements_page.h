#pragma once

#include <QPointer>
#include <QWidget>

class CashMovementsController;
class CashMovementsTableModel;
class CustomTableViewScreen;
class HandlingDataView;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// The movement screen of a cash box or bank: the record's card with its
// balance and the print button, four statistics cards, the date filter and
// the movement table (read row by row as the view needs them).
class CashMovementsPage : public QWidget {
    Q_OBJECT
public:
    explicit CashMovementsPage(CashMovementsController* controller, QWidget* parent = nullptr);

    CustomTableViewScreen* list() const { return m_list; }
    QToolButton* printButton() const { return m_print; }
    QPushButton* clearButton() const { return m_clear; }
    QLineEdit* fromField() const { return m_fromField; }
    QLineEdit* toField() const { return m_toField; }
    QLabel* balanceLabel() const { return m_balance; }
    // The four statistics values as shown (deposits, withdrawals, net, count); empty before the first load.
    QStringList statisticValues() const;
    QStringList statisticLabels() const;

private:
    QWidget* buildInfoCard();
    QWidget* buildStatistics();
    QWidget* buildFilter();
    QLineEdit* dateField(const QString& label, bool from, QWidget* host);
    void refresh();
    void followPrinting(bool printing);

    QPointer<CashMovementsController> m_c;
    CustomTableViewScreen* m_list = nullptr;
    CashMovementsTableModel* m_model = nullptr;
    HandlingDataView* m_view = nullptr;
    QToolButton* m_print = nullptr;
    QPushButton* m_clear = nullptr;
    QLineEdit* m_fromField = nullptr;
    QLineEdit* m_toField = nullptr;
    QLabel* m_balance = nullptr;
    QWidget* m_statsRow = nullptr;
    QList<QLabel*> m_statLabels;
    QList<QLabel*> m_statValues;
};
