/*
 * Declares the edit widget, built around the same form page type as the add widget.
 */
#pragma once

#include <QWidget>

class CostCenterFormPage;

class OnlineCostCentersEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCostCentersEdit(QWidget* parent = nullptr);
    CostCenterFormPage* page() const { return m_page; }

private:
    CostCenterFormPage* m_page = nullptr;
};
