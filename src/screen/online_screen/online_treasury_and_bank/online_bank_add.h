/*
 * Declares a plain widget that holds a FormScreen and exposes it through form().
 */
#pragma once

#include <QWidget>

class FormScreen;

class OnlineBankAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineBankAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
