#pragma once

#include <QWidget>

class HomeDashboardView;

// The online system's start screen ("/onlineHome"): the dashboard in the
// online frame, with the menu bar and no title bar.
class OnlineHome : public QWidget {
    Q_OBJECT
public:
    explicit OnlineHome(QWidget* parent = nullptr);
    HomeDashboardView* dashboard() const { return m_dashboard; }

private:
    HomeDashboardView* m_dashboard;
};
