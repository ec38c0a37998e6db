#pragma once

#include <QWidget>

class HomeDashboardView;

// The local system's start screen ("/localHome"): the dashboard in the
// local frame, with the menu bar and no title bar.
class LocalHome : public QWidget {
    Q_OBJECT
public:
    explicit LocalHome(QWidget* parent = nullptr);
    HomeDashboardView* dashboard() const { return m_dashboard; }

private:
    HomeDashboardView* m_dashboard;
};
