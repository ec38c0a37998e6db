/*
 * Declares a thin page widget that keeps a pointer to the form body its constructor creates.
 */
#pragma once

#include <QWidget>

class ManagersFormBody;

// The online add-user form ("/onlineAddManagers").
class OnlineManagersAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineManagersAdd(QWidget* parent = nullptr);
    ManagersFormBody* body() const { return m_body; }

private:
    ManagersFormBody* m_body;
};
