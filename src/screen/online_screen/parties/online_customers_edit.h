#pragma once

#include <QWidget>

class FormScreen;

class OnlineCustomersEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCustomersEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
