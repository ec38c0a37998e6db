#pragma once

#include <QWidget>

class FormScreen;

class OnlineSupplierEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineSupplierEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
