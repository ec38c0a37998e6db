/*
 * Declares the treasury list page, which exposes the CashListPage it keeps.
 */
#pragma once

#include <QWidget>

class CashListPage;

class LocalTreasuryView : public QWidget {
    Q_OBJECT
public:
    explicit LocalTreasuryView(QWidget* parent = nullptr);
    CashListPage* page() const { return m_page; }

private:
    CashListPage* m_page = nullptr;
};
