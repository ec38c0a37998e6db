#pragma once

#include <QWidget>

class FinancialReportsPage;

// The local system's financial reports screen over the route's controller.
class LocalFinancialReportsView : public QWidget {
    Q_OBJECT
public:
    explicit LocalFinancialReportsView(QWidget* parent = nullptr);
    FinancialReportsPage* page() const { return m_page; }

private:
    FinancialReportsPage* m_page = nullptr;
};
