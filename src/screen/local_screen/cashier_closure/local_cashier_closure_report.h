/*
 * Declares the widget around a ClosureReportPage, which its constructor creates and page() hands
 * out.
 */
#pragma once

#include <QWidget>

class ClosureReportPage;

class LocalCashierClosureReport : public QWidget {
    Q_OBJECT
public:
    explicit LocalCashierClosureReport(QWidget* parent = nullptr);
    ClosureReportPage* page() const { return m_page; }

private:
    ClosureReportPage* m_page = nullptr;
};
