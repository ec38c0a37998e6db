/*
 * Declares the widget that holds the customer add form and exposes it.
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalCustomersAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalCustomersAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
