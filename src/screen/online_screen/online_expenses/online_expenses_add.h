/*
 * Declares the page that holds the online form for adding an expense.
 */
#pragma once

#include <QWidget>

class FormScreen;

class OnlineExpensesAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineExpensesAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
