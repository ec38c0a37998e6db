/*
 * Declares a thin widget around one ClosureReportPage, which page() exposes while the widget keeps
 * it.
 */
#pragma once

#include <QWidget>

class ClosureReportPage;

class OnlineCashierClosureReport : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCashierClosureReport(QWidget* parent = nullptr);
    ClosureReportPage* page() const { return m_page; }

private:
    ClosureReportPage* m_page = nullptr;
};
