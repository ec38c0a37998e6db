/*
 * Declares the add widget, which holds one cost center form page behind page().
 */
#pragma once

#include <QWidget>

class CostCenterFormPage;

class OnlineCostCentersAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCostCentersAdd(QWidget* parent = nullptr);
    CostCenterFormPage* page() const { return m_page; }

private:
    CostCenterFormPage* m_page = nullptr;
};
