/*
 * Declares the widget that hosts the cost center form for an existing cost center.
 */
#pragma once

#include <QWidget>

class CostCenterFormPage;

class LocalCostCentersEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalCostCentersEdit(QWidget* parent = nullptr);
    CostCenterFormPage* page() const { return m_page; }

private:
    CostCenterFormPage* m_page = nullptr;
};
