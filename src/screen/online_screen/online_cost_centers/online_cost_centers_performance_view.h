/*
 * Declares a widget around one cost centers performance page, which callers reach through page().
 */
#pragma once

#include <QWidget>

class CostCentersPerformancePage;

class OnlineCostCentersPerformanceView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCostCentersPerformanceView(QWidget* parent = nullptr);
    CostCentersPerformancePage* page() const { return m_page; }

private:
    CostCentersPerformancePage* m_page = nullptr;
};
