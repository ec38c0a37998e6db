/*
 * Declares a thin page widget that hands out the form body built by its constructor.
 */
#pragma once

#include <QWidget>

class ManagersFormBody;

// The online edit-user form ("/onlineEditManagers").
class OnlineManagersEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineManagersEdit(QWidget* parent = nullptr);
    ManagersFormBody* body() const { return m_body; }

private:
    ManagersFormBody* m_body;
};
