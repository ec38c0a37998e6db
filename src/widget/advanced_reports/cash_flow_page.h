#pragma once

#include <QPointer>
#include <QWidget>

class CashFlowController;
class HandlingDataView;
class QScrollArea;
class QVBoxLayout;
class ReportFilterCard;

// A cash-flow screen of either system: the filter card (branch for
// administrators online, the two dates, Show, Print) over the net income,
// the three sections and the summary, redrawn at each change of its controller.
class CashFlowPage : public QWidget {
    Q_OBJECT
public:
    CashFlowPage(CashFlowController* controller, QWidget* parent = nullptr);
    HandlingDataView* view() const { return m_view; }
    ReportFilterCard* filterCard() const { return m_filter; }
    QWidget* body() const { return m_body; }

private:
    void refresh();

    QPointer<CashFlowController> m_c;
    QVBoxLayout* m_filterPlace = nullptr;
    ReportFilterCard* m_filter = nullptr;
    HandlingDataView* m_view = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_body = nullptr;
};
