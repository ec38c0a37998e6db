/*
 * Declares the widget that holds the customer edit form and exposes it.
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalCustomersEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalCustomersEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
