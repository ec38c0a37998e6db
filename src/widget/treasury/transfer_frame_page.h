#pragma once

#include <QPointer>
#include <QWidget>

class TransferControllerImp;
class QComboBox;
class DateField;
class QLabel;
class QLineEdit;
class QPushButton;

// The transfer page: four cards stacked in one form (from / to, amount,
// details), the transfer journal switch and the button. The tabs pick each
// side's kind; the side's list offers the active records of that kind only.
class TransferFramePage : public QWidget {
    Q_OBJECT
public:
    explicit TransferFramePage(TransferControllerImp* controller, QWidget* parent = nullptr);

    QComboBox* fromBox() const { return m_from; }
    QComboBox* toBox() const { return m_to; }
    QLineEdit* amountEdit() const { return m_amount; }
    QLineEdit* descriptionEdit() const { return m_description; }
    QLabel* amountError() const { return m_amountError; }
    QLabel* balanceLabel() const { return m_balance; }
    QLabel* sameAccountWarning() const { return m_same; }
    QPushButton* transferButton() const { return m_button; }
    QPushButton* typeTab(bool fromSide, bool bank) const;
    DateField* dateField() const { return m_date; }

private:
    QWidget* card(const QString& title, QWidget* body);
    QWidget* side(bool fromSide);
    void refresh();
    void press();

    QPointer<TransferControllerImp> m_c;
    QComboBox* m_from = nullptr;
    QComboBox* m_to = nullptr;
    QLineEdit* m_amount = nullptr;
    QLineEdit* m_description = nullptr;
    QLabel* m_amountError = nullptr;
    QLabel* m_balance = nullptr;
    QLabel* m_same = nullptr;
    QPushButton* m_button = nullptr;
    QPushButton* m_tabs[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    DateField* m_date = nullptr;
};
