/*
 * Declares a widget around one cost center report page, which page() returns.
 */
#pragma once

#include <QWidget>

class CostCenterReportPage;

class OnlineCostCenterReportView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCostCenterReportView(QWidget* parent = nullptr);
    CostCenterReportPage* page() const { return m_page; }

private:
    CostCenterReportPage* m_page = nullptr;
};
