/*
 * Declares a plain widget that hosts a CashMovementsPage and exposes it through page().
 */
#pragma once

#include <QWidget>

class CashMovementsPage;

class OnlineBankTransactionsView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineBankTransactionsView(QWidget* parent = nullptr);
    CashMovementsPage* page() const { return m_page; }

private:
    CashMovementsPage* m_page = nullptr;
};
