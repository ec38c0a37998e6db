/*
 * Declares the widget that hosts the cost centers tree and exposes it through page().
 */
#pragma once

#include <QWidget>

class CostCentersTreePage;

class LocalCostCentersView : public QWidget {
    Q_OBJECT
public:
    explicit LocalCostCentersView(QWidget* parent = nullptr);
    CostCentersTreePage* page() const { return m_page; }

private:
    CostCentersTreePage* m_page = nullptr;
};
