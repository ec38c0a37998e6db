#pragma once

#include <QWidget>

class FinancialReportsPage;

// The online system's financial reports screen over the route's controller.
class OnlineFinancialReportsView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineFinancialReportsView(QWidget* parent = nullptr);
    FinancialReportsPage* page() const { return m_page; }

private:
    FinancialReportsPage* m_page = nullptr;
};
