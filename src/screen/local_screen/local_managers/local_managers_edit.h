/*
 * Declares the widget that hosts the shared managers form body in its edit role.
 */
#pragma once

#include <QWidget>

class ManagersFormBody;

// The local edit-user form ("/localEditManagers").
class LocalManagersEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalManagersEdit(QWidget* parent = nullptr);
    ManagersFormBody* body() const { return m_body; }

private:
    ManagersFormBody* m_body;
};
