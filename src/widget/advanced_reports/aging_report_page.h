#pragma once

#include <QPointer>
#include <QWidget>

class AgingReportController;
class HandlingDataView;
class QScrollArea;
class QVBoxLayout;

// An aging screen of either system and party kind: the filter card over the
// chart, the risk card, the customers' summary and the details, redrawn from
// the controller at each of its changes.
class AgingReportPage : public QWidget {
    Q_OBJECT
public:
    AgingReportPage(AgingReportController* controller, bool online, QWidget* parent = nullptr);
    HandlingDataView* view() const { return m_view; }
    QWidget* filterCard() const { return m_filter; }
    QWidget* body() const { return m_body; }

private:
    void refresh();

    QPointer<AgingReportController> m_c;
    bool m_online;
    QVBoxLayout* m_filterPlace = nullptr;
    QWidget* m_filter = nullptr;
    HandlingDataView* m_view = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_body = nullptr;
};
