/*
 * Declares a plain widget that hosts a CashListPage and exposes it through page().
 */
#pragma once

#include <QWidget>

class CashListPage;

class OnlineBankView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineBankView(QWidget* parent = nullptr);
    CashListPage* page() const { return m_page; }

private:
    CashListPage* m_page = nullptr;
};
