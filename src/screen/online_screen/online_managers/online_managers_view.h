#pragma once

#include <QPointer>
#include <QWidget>

class ManagersListContent;
class ManagersViewControllerImp;

// The company server's user list ("/onlineViewManagers"), with a branch column.
class OnlineManagersView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineManagersView(QWidget* parent = nullptr);
    ManagersListContent* content() const { return m_content; }

private:
    QPointer<ManagersViewControllerImp> m_controller;
    ManagersListContent* m_content;
};
