#pragma once

#include <QWidget>

class AgingReportPage;

class OnlineSuppliersAgingView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineSuppliersAgingView(QWidget* parent = nullptr);
    AgingReportPage* page() const { return m_page; }

private:
    AgingReportPage* m_page = nullptr;
};
