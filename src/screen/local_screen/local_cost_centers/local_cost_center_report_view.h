/*
 * Declares the widget that hosts the cost center report and exposes it through page().
 */
#pragma once

#include <QWidget>

class CostCenterReportPage;

class LocalCostCenterReportView : public QWidget {
    Q_OBJECT
public:
    explicit LocalCostCenterReportView(QWidget* parent = nullptr);
    CostCenterReportPage* page() const { return m_page; }

private:
    CostCenterReportPage* m_page = nullptr;
};
