/*
 * Declares a page widget that keeps and exposes a CashMovementsPage pointer, null by default.
 */
#pragma once

#include <QWidget>

class CashMovementsPage;

class LocalTreasuryTransactionsView : public QWidget {
    Q_OBJECT
public:
    explicit LocalTreasuryTransactionsView(QWidget* parent = nullptr);
    CashMovementsPage* page() const { return m_page; }

private:
    CashMovementsPage* m_page = nullptr;
};
