/*
 * Declares the widget that holds the expense edit form and exposes it through form().
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalExpensesEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalExpensesEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
