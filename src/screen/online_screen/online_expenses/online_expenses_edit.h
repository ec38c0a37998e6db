/*
 * Declares the page that holds the online form for editing an expense.
 */
#pragma once

#include <QWidget>

class FormScreen;

class OnlineExpensesEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineExpensesEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
