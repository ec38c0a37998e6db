#pragma once

#include <QWidget>

class CashListPage;

class OnlineTreasuryView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineTreasuryView(QWidget* parent = nullptr);
    CashListPage* page() const { return m_page; }

private:
    CashListPage* m_page = nullptr;
};
