#pragma once

#include <QPointer>
#include <QWidget>

class HandlingDataView;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class TaxReportController;

// The VAT report screen of either system: period chips, From and To, the
// branch filter (online administrators), Refresh and Print over four figure
// cards, the three tabs and the chosen tab's table.
class TaxReportPage : public QWidget {
    Q_OBJECT
public:
    TaxReportPage(TaxReportController* controller, QWidget* parent = nullptr);
    HandlingDataView* view() const { return m_view; }
    QWidget* topBar() const { return m_top; }
    QWidget* body() const { return m_body; }

private:
    void refresh();
    QWidget* buildTopBar();
    QWidget* buildBody();

    QPointer<TaxReportController> m_c;
    QVBoxLayout* m_topPlace = nullptr;
    QWidget* m_top = nullptr;
    HandlingDataView* m_view = nullptr;
    QVBoxLayout* m_bodyPlace = nullptr;
    QWidget* m_body = nullptr;
};
