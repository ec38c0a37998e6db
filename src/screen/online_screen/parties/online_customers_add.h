#pragma once

#include <QWidget>

class FormScreen;

class OnlineCustomersAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCustomersAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
