/*
 * Declares the suppliers' widget around an AgingReportPage; page() reads the pointer without
 * creating anything.
 */
#pragma once

#include <QWidget>

class AgingReportPage;

class LocalSuppliersAgingView : public QWidget {
    Q_OBJECT
public:
    explicit LocalSuppliersAgingView(QWidget* parent = nullptr);
    AgingReportPage* page() const { return m_page; }

private:
    AgingReportPage* m_page = nullptr;
};
