/*
 * Declares a widget that hands out its TaxReportPage through page(), null until one is set.
 */
#pragma once

#include <QWidget>

class TaxReportPage;

class LocalTaxReportView : public QWidget {
    Q_OBJECT
public:
    explicit LocalTaxReportView(QWidget* parent = nullptr);
    TaxReportPage* page() const { return m_page; }

private:
    TaxReportPage* m_page = nullptr;
};
