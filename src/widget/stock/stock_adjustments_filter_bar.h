#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QPushButton;
class StockAdjustmentsHistoryController;

// The period, reason and type dropdowns with the refresh and reset buttons of
// an adjustments log (local or online), wired to its controller.
class StockAdjustmentsFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit StockAdjustmentsFilterBar(StockAdjustmentsHistoryController* controller, QWidget* parent = nullptr);

    QComboBox* periodBox() const { return m_period; }
    QComboBox* reasonBox() const { return m_reason; }
    QComboBox* typeBox() const { return m_type; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* resetButton() const { return m_reset; }

    // Shows the controller's current choices without firing the boxes' signals.
    void showChoices();

private:
    QPointer<StockAdjustmentsHistoryController> m_c;
    QComboBox* m_period = nullptr;
    QComboBox* m_reason = nullptr;
    QComboBox* m_type = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_reset = nullptr;
};
