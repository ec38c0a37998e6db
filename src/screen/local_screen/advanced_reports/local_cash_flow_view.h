/*
 * Declares a widget that hands out its CashFlowPage through page(), null until one is set.
 */
#pragma once

#include <QWidget>

class CashFlowPage;

class LocalCashFlowView : public QWidget {
    Q_OBJECT
public:
    explicit LocalCashFlowView(QWidget* parent = nullptr);
    CashFlowPage* page() const { return m_page; }

private:
    CashFlowPage* m_page = nullptr;
};
