/*
 * Declares the widget that hosts the cost centers performance page and exposes it through page().
 */
#pragma once

#include <QWidget>

class CostCentersPerformancePage;

class LocalCostCentersPerformanceView : public QWidget {
    Q_OBJECT
public:
    explicit LocalCostCentersPerformanceView(QWidget* parent = nullptr);
    CostCentersPerformancePage* page() const { return m_page; }

private:
    CostCentersPerformancePage* m_page = nullptr;
};
