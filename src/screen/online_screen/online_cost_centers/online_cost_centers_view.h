/*
 * Declares a widget around one cost centers tree page, exposed by page().
 */
#pragma once

#include <QWidget>

class CostCentersTreePage;

class OnlineCostCentersView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCostCentersView(QWidget* parent = nullptr);
    CostCentersTreePage* page() const { return m_page; }

private:
    CostCentersTreePage* m_page = nullptr;
};
