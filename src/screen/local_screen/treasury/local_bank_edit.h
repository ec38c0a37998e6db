/*
 * Declares the bank edit page, which exposes the form it keeps.
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalBankEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalBankEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
