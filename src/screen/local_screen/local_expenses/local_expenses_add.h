/*
 * Declares the widget that holds the expense entry form and exposes it through form().
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalExpensesAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalExpensesAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
