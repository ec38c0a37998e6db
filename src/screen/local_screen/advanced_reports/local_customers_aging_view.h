/*
 * Declares the customers' widget around an AgingReportPage; page() gives callers a pointer they
 * don't own.
 */
#pragma once

#include <QWidget>

class AgingReportPage;

class LocalCustomersAgingView : public QWidget {
    Q_OBJECT
public:
    explicit LocalCustomersAgingView(QWidget* parent = nullptr);
    AgingReportPage* page() const { return m_page; }

private:
    AgingReportPage* m_page = nullptr;
};
