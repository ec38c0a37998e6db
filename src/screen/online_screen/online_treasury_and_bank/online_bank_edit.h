/*
 * Declares a widget around a FormScreen, which callers reach through form().
 */
#pragma once

#include <QWidget>

class FormScreen;

class OnlineBankEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineBankEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
