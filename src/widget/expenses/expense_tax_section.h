#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TextEditingController;

// The tax part of the expense forms: the apply-tax switch, the percent
// field and the tax-inclusive chip, and three cards (before tax, tax,
// total). Read-only it shows only the cards, and nothing when the tax is 0.
// setValues refreshes it in place, so the percent field keeps the cursor.
class ExpenseTaxSection : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onUseTax{};
        std::function<void()> onInclusive{};
        std::function<void(const QString&)> onPercent{};
    };

    ExpenseTaxSection(bool useTax, bool inclusive, TextEditingController* percent, double net, double tax,
                      double total, Callbacks callbacks, bool readOnly, QWidget* parent = nullptr);

    void setValues(bool useTax, bool inclusive, double net, double tax, double total);

    QCheckBox* taxSwitch() const { return m_switch; }
    QPushButton* inclusiveChip() const { return m_chip; }
    QLineEdit* percentField() const { return m_percent; }
    // The three cards' amounts as shown ("100.00").
    QString netText() const;
    QString taxText() const;
    QString totalText() const;

private:
    QWidget* card(const QString& captionKey, const QColor& color, QLabel** value);

    bool m_readOnly;
    QCheckBox* m_switch = nullptr;
    QPushButton* m_chip = nullptr;
    QLineEdit* m_percent = nullptr;
    QWidget* m_percentRow = nullptr;
    QWidget* m_cards = nullptr;
    QLabel* m_net = nullptr;
    QLabel* m_tax = nullptr;
    QLabel* m_total = nullptr;
};
