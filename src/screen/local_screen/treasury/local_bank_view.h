/*
 * Declares a page widget that keeps and exposes a CashListPage pointer.
 */
#pragma once

#include <QWidget>

class CashListPage;

class LocalBankView : public QWidget {
    Q_OBJECT
public:
    explicit LocalBankView(QWidget* parent = nullptr);
    CashListPage* page() const { return m_page; }

private:
    CashListPage* m_page = nullptr;
};
