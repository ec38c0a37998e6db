/*
 * Declares the widget that hosts the shared managers form body in its add role.
 */
#pragma once

#include <QWidget>

class ManagersFormBody;

// The local add-user form ("/localAddManagers").
class LocalManagersAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalManagersAdd(QWidget* parent = nullptr);
    ManagersFormBody* body() const { return m_body; }

private:
    ManagersFormBody* m_body;
};
