/*
 * Declares the widget that holds the supplier edit form and exposes it.
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalSupplierEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalSupplierEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
