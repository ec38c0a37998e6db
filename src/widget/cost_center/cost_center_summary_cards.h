#pragma once

#include <QColor>
#include <QFrame>
#include <QList>

class QLabel;

// Total revenues, total expenses and net income side by side, each card an
// icon square over its value; the net card turns red with an info icon below
// zero. The cost center report and the performance screen both show it, each
// with its own names ("<prefix>SummaryCards", "<prefix>Card<i>",
// "<prefix>Value<i>").
class CostCenterSummaryCards : public QFrame {
public:
    void setTotals(double revenue, double expenses, double net);
    QLabel* valueLabel(int card) const { return m_values.value(card); }
    // The net card's text colour (navy from 0 on, red below).
    QColor netColour() const { return m_netColour; }

protected:
    CostCenterSummaryCards(const QString& namePrefix, const char* revenueEnglish, QWidget* parent);

private:
    QList<QLabel*> m_values;
    QLabel* m_netIcon = nullptr;
    QColor m_netColour;
};
