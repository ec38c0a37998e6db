/*
 * Declares the widget that hosts the cost center form for a new cost center.
 */
#pragma once

#include <QWidget>

class CostCenterFormPage;

class LocalCostCentersAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalCostCentersAdd(QWidget* parent = nullptr);
    CostCenterFormPage* page() const { return m_page; }

private:
    CostCenterFormPage* m_page = nullptr;
};
