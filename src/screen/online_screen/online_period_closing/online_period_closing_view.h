#pragma once

#include <QWidget>

class PeriodClosingPage;

// The accounting periods screen of the online system.
class OnlinePeriodClosingView : public QWidget {
    Q_OBJECT
public:
    explicit OnlinePeriodClosingView(QWidget* parent = nullptr);
    PeriodClosingPage* page() const { return m_page; }

private:
    PeriodClosingPage* m_page = nullptr;
};
