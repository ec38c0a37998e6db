/*
 * Declares the widget that hosts the managers list and remembers its controller.
 */
#pragma once

#include <QPointer>
#include <QWidget>

class ManagersViewControllerImp;
class ManagersListContent;

// The local user list ("/localViewManagers").
class LocalManagersView : public QWidget {
    Q_OBJECT
public:
    explicit LocalManagersView(QWidget* parent = nullptr);
    ManagersListContent* content() const { return m_content; }

private:
    // Weak reference: it reads as null once the controller is destroyed.
    QPointer<ManagersViewControllerImp> m_controller;
    ManagersListContent* m_content;
};
