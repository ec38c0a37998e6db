#pragma once

#include <QWidget>

class PeriodClosingPage;

// The accounting periods screen of the local system.
class LocalPeriodClosingView : public QWidget {
    Q_OBJECT
public:
    explicit LocalPeriodClosingView(QWidget* parent = nullptr);
    PeriodClosingPage* page() const { return m_page; }

private:
    PeriodClosingPage* m_page = nullptr;
};
