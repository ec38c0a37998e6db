#pragma once

#include <QWidget>

class CashMovementsPage;

class OnlineTreasuryTransactionsView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineTreasuryTransactionsView(QWidget* parent = nullptr);
    CashMovementsPage* page() const { return m_page; }

private:
    CashMovementsPage* m_page = nullptr;
};
