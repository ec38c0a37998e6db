/*
 * Declares the widget that holds the supplier add form and exposes it.
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalSupplierAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalSupplierAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
