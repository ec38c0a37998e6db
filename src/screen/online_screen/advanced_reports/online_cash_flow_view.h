#pragma once

#include <QWidget>

class CashFlowPage;

class OnlineCashFlowView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCashFlowView(QWidget* parent = nullptr);
    CashFlowPage* page() const { return m_page; }

private:
    CashFlowPage* m_page = nullptr;
};
