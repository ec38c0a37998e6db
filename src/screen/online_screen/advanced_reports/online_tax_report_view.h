#pragma once

#include <QWidget>

class TaxReportPage;

class OnlineTaxReportView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineTaxReportView(QWidget* parent = nullptr);
    TaxReportPage* page() const { return m_page; }

private:
    TaxReportPage* m_page = nullptr;
};
