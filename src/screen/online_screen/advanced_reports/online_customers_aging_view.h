#pragma once

#include <QWidget>

class AgingReportPage;

class OnlineCustomersAgingView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCustomersAgingView(QWidget* parent = nullptr);
    AgingReportPage* page() const { return m_page; }

private:
    AgingReportPage* m_page = nullptr;
};
